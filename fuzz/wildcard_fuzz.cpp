// FileExists and DirectoryExists, names and wildcard patterns alike, against
// a reference built on fnmatch, on a fixture directory made at start-up.
// The input is a name relative to the fixture.
//
// Intended differences from fnmatch(pattern, name, 0), which the reference
// bridges:
// - Only "*" and "?" are special.  "[", "]" and "\" match themselves, so the
//   reference hands fnmatch every other byte escaped with a backslash.
// - "*.*" and "*." stand for "*": any name, with or without a dot.
// - "." and ".." are entries like any other, and a leading "." needs no
//   explicit match (no FNM_PERIOD): "*" matches them.
// - A name holding a NUL byte names nothing: no file name can contain one.
#include <dirent.h>
#include <fnmatch.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "fuzz/fuzz_support.h"
#include "gui/gui.h"

namespace {

// ---- The fixture ----------------------------------------------------------------

void MakeFile(const std::string& name, mode_t mode = 0666) {
  if (FILE* f = std::fopen(name.c_str(), "w")) std::fclose(f);
  chmod(name.c_str(), mode);
}

void MakeDirectory(const std::string& name, mode_t mode = 0777) {
  mkdir(name.c_str(), mode);
  chmod(name.c_str(), mode);
}

std::string FixturePath;

int RemoveEntry(const char* path, const struct stat*, int, struct FTW*) { return remove(path); }

void RemoveFixture() {
  if (chdir("/") == 0) nftw(FixturePath.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

// Files, directories writable for all and not, hidden entries, a read-only
// file, a FIFO, links that resolve and one that dangles, and a directory
// whose names hold the wildcard characters themselves.  In $TMPDIR (or
// /tmp); removed when the run ends normally.
void MakeFixture() {
  const char* tmp = std::getenv("TMPDIR");
  FixturePath = std::string(tmp && *tmp ? tmp : "/tmp") + "/fenster-wildcard-XXXXXX";
  if (!mkdtemp(FixturePath.data()) || chdir(FixturePath.c_str()) != 0) {
    std::perror("wildcard fuzz target: fixture");
    std::exit(1);
  }
  std::atexit(RemoveFixture);
  umask(0);
  for (const char* name : {"a", "ab", "abc", "b.txt", "c.conf", "x.y.z", "README", "readme", "[ab]",
                           "a\\b", "-", "\xE4rger", "with blank", "dot.", ".hidden"})
    MakeFile(name);
  MakeFile("ro", 0444);
  mkfifo("fifo", 0666);
  MakeDirectory("d");
  MakeDirectory("d755", 0755);
  MakeDirectory(".hd");
  MakeFile("d/a");
  MakeFile("d/.x");
  MakeDirectory("d/e");
  symlink("d", "link-to-d");
  symlink("nowhere", "dangling");
  MakeDirectory("stars");
  for (const char* name : {"stars/a*b", "stars/*", "stars/?", "stars/x?y", "stars/**z"})
    MakeFile(name);
}

// ---- The reference ---------------------------------------------------------------

enum { ReadOnly = 1, Hidden = 2, System = 4, Directory = 16, Archive = 32 };
constexpr int AnyEntry = ReadOnly | Hidden | System | Directory | Archive;

int Attributes(const struct stat& status, const std::string& name) {
  mode_t mode = status.st_mode;
  bool readOnly = (status.st_uid == geteuid() && !(mode & S_IWUSR)) ||
                  (status.st_gid == getegid() && !(mode & S_IWGRP)) || !(mode & S_IWOTH);
  bool system = S_ISCHR(mode) || S_ISBLK(mode) || S_ISFIFO(mode) || S_ISSOCK(mode);
  return (readOnly ? ReadOnly : 0) | (name[0] == '.' ? Hidden : 0) | (system ? System : 0) |
         (S_ISDIR(mode) ? Directory : Archive);
}

bool IsPattern(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }

bool SomeEntryMatches(const std::string& pattern, int mask) {
  size_t slash = pattern.rfind('/');
  std::string directory = slash == std::string::npos ? "" : pattern.substr(0, slash + 1);
  std::string entries = pattern.substr(directory.size());
  if (entries == "*.*" || entries == "*.") entries = "*";
  std::string escaped;
  for (char c : entries) {
    if (c != '*' && c != '?') escaped += '\\';
    escaped += c;
  }
  DIR* listing = opendir(directory.empty() ? "." : directory.c_str());
  if (!listing) return false;
  bool found = false;
  while (dirent* entry = readdir(listing)) {
    struct stat status;
    if (fnmatch(escaped.c_str(), entry->d_name, 0) == 0 &&
        stat((directory + entry->d_name).c_str(), &status) == 0 &&
        (Attributes(status, entry->d_name) & ~mask) == 0)
      found = true;
  }
  closedir(listing);
  return found;
}

bool NamesNothing(const std::string& name) {
  return name.empty() || name.find('\0') != std::string::npos;
}

int FileExistsReference(const std::string& name) {
  if (NamesNothing(name)) return 0;
  if (IsPattern(name)) return SomeEntryMatches(name, AnyEntry) ? -1 : 0;
  struct stat status;
  return stat(name.c_str(), &status) == 0 && name.back() != '/' ? -1 : 0;
}

int DirectoryExistsReference(const std::string& path) {
  if (NamesNothing(path)) return 0;
  if (IsPattern(path)) return SomeEntryMatches(path, Directory) ? -1 : 0;
  struct stat status;
  return stat(path.c_str(), &status) == 0 && Attributes(status, path) == Directory &&
                 path.back() != '/'
             ? -1
             : 0;
}

// Names stay inside the fixture: no absolute paths, no ".." on the way to
// the last component.
bool InsideFixture(const std::string& name) {
  if (!name.empty() && name[0] == '/') return false;
  std::string directories = name.substr(0, name.rfind('/') + 1);
  for (size_t at = 0; (at = directories.find("..", at)) != std::string::npos; ++at)
    if ((at == 0 || directories[at - 1] == '/') && directories[at + 2] == '/') return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  MakeFixture();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string name(reinterpret_cast<const char*>(data), size);
  if (!InsideFixture(name)) return 0;
  int file = FileExists(name), fileExpected = FileExistsReference(name);
  if (file != fileExpected)
    Finding("FileExists(%s) gave %d, expected %d", Quoted(name).c_str(), file, fileExpected);
  int directory = DirectoryExists(name), directoryExpected = DirectoryExistsReference(name);
  if (directory != directoryExpected)
    Finding("DirectoryExists(%s) gave %d, expected %d", Quoted(name).c_str(), directory,
            directoryExpected);
  return 0;
}
