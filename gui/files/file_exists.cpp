// Existence tests over the file system: FileExists for names and wildcard
// patterns, DirectoryExists for the paths the file dialog confirms.
//
// Both judge an entry by an attribute set computed from its status (stat,
// which follows symbolic links) and from its name as written.  An entry
// qualifies for a mask when its set holds no bit outside the mask.  A path
// or pattern holding a NUL byte names nothing.
#include "gui/core/internal.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include "gui/files/wildcard.h"

namespace {

enum Attribute {
  ReadOnly = 1,
  Hidden = 2,
  System = 4,
  Directory = 16,
  Archive = 32,
};

constexpr int DirectoryMask = Directory;
constexpr int AnyEntryMask = ReadOnly | Hidden | System | Directory | Archive;  // 55

// Read-only when any write permission that could apply is missing: the
// owner's for the owner, the group's for a member, and always the others'.
bool IsReadOnly(const struct stat& status) {
  return (status.st_uid == geteuid() && !(status.st_mode & S_IWUSR)) ||
         (status.st_gid == getegid() && !(status.st_mode & S_IWGRP)) || !(status.st_mode & S_IWOTH);
}

int AttributesOf(const struct stat& status, const std::string& name) {
  mode_t mode = status.st_mode;
  int set = 0;
  if (IsReadOnly(status)) set |= ReadOnly;
  if (!name.empty() && name[0] == '.') set |= Hidden;
  if (S_ISCHR(mode) || S_ISBLK(mode) || S_ISFIFO(mode) || S_ISSOCK(mode)) set |= System;
  set |= S_ISDIR(mode) ? Directory : Archive;
  return set;
}

bool Qualifies(int attributes, int mask) { return (attributes & ~mask) == 0; }

bool EndsInSlash(const std::string& path) { return !path.empty() && path.back() == '/'; }

bool IsPattern(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }

// Lists the directory named by the pattern's part up to its last "/" (the
// working directory without one) and looks for an entry whose name matches
// the rest and that qualifies for the mask.  "." and ".." are entries too.
bool SomeEntryMatches(const std::string& pattern, int mask) {
  size_t slash = pattern.rfind('/');
  std::string directory = slash == std::string::npos ? "" : pattern.substr(0, slash + 1);
  std::string entryPattern = pattern.substr(directory.size());

  DIR* listing = opendir(directory.empty() ? "." : directory.c_str());
  if (!listing) return false;
  bool found = false;
  while (dirent* entry = readdir(listing)) {
    std::string name = entry->d_name;
    struct stat status;
    if (!WildcardMatches(entryPattern, name) || stat((directory + name).c_str(), &status) != 0)
      continue;
    if (Qualifies(AttributesOf(status, name), mask)) {
      found = true;
      break;
    }
  }
  closedir(listing);
  return found;
}

}  // namespace

// Holds only for a directory that is writable for everyone who could write
// it and whose path neither begins with "." nor ends in "/": /tmp (mode 1777)
// does, /tmp/ and a 0755 directory do not.
int DirectoryExists(const std::string& path) {
  if (path.empty() || HoldsNul(path)) return 0;
  if (IsPattern(path)) return SomeEntryMatches(path, DirectoryMask) ? -1 : 0;
  struct stat status;
  if (stat(path.c_str(), &status) != 0) return 0;
  if (AttributesOf(status, path) != Directory || EndsInSlash(path)) return 0;
  return -1;
}

// Any entry qualifies for the mask 55, so a plain name only has to exist
// (a dangling symbolic link does not) and must not end in "/".
int FileExists(const std::string& name) {
  if (name.empty() || HoldsNul(name)) return 0;
  if (IsPattern(name)) return SomeEntryMatches(name, AnyEntryMask) ? -1 : 0;
  struct stat status;
  return stat(name.c_str(), &status) == 0 && !EndsInSlash(name) ? -1 : 0;
}
