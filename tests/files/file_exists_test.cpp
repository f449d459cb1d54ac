// FileExists and DirectoryExists on a small tree of every kind of entry.
#include <glib.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "gui/gui.h"

namespace {

// <root>/open      directory 1777       <root>/file.txt        regular file
// <root>/closed    directory 0755       <root>/report-2024.txt regular file
// <root>/all       directory 0777       <root>/dangling        symlink to nothing
// <root>/nowrite   directory 0577       <root>/fifo            FIFO
// <root>/strange   0757, foreign group  <root>/.hidden         regular file
// <root>/foreign   0577, foreign owner  <root>/.hiddendir      directory 1777
// <root>/link      symlink to open
// <root>/only/open directory 1777, the only entry of <root>/only
// <root>/stars/a*b regular file, the only entry of <root>/stars
class ExistenceTests : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    char name[] = "/tmp/fenster-exists-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    root = name;
    MakeDirectory("open", 01777);
    MakeDirectory("closed", 0755);
    MakeDirectory("all", 0777);
    MakeDirectory("nowrite", 0577);
    MakeDirectory("strange", 0757);
    MakeDirectory("foreign", 0577);
    MakeDirectory(".hiddendir", 01777);
    MakeDirectory("only", 0755);
    MakeDirectory("only/open", 01777);
    MakeDirectory("stars", 0755);
    // Only root can give these an owner or group that is surely not ours.
    if (geteuid() == 0) {
      ASSERT_EQ(chown(Path("strange").c_str(), geteuid(), getegid() + 4711), 0);
      ASSERT_EQ(chown(Path("foreign").c_str(), geteuid() + 4711, getegid()), 0);
    }
    for (const char* file : {"file.txt", "report-2024.txt", ".hidden", "stars/a*b"})
      ASSERT_TRUE(g_file_set_contents(Path(file).c_str(), "x", 1, nullptr));
    ASSERT_EQ(symlink(Path("nothing-here").c_str(), Path("dangling").c_str()), 0);
    ASSERT_EQ(symlink("open", Path("link").c_str()), 0);
    ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0644), 0);
  }
  static void TearDownTestSuite() { ASSERT_EQ(std::system(("rm -rf '" + root + "'").c_str()), 0); }

  static void MakeDirectory(const std::string& name, mode_t mode) {
    ASSERT_EQ(mkdir(Path(name).c_str(), 0700), 0) << name;
    ASSERT_EQ(chmod(Path(name).c_str(), mode), 0) << name;  // past the umask
  }
  static std::string Path(const std::string& name) { return root + "/" + name; }

  // Runs the check with the tree's root as the working directory.
  template <typename F>
  static void InRoot(F check) {
    gchar* before = g_get_current_dir();
    ASSERT_EQ(chdir(root.c_str()), 0);
    check();
    ASSERT_EQ(chdir(before), 0);
    g_free(before);
  }

  static std::string root;
};
std::string ExistenceTests::root;

struct Case {
  std::string name;
  int expected;
};

// The path with a NUL byte and more after it: the C library would read only
// the part before the NUL.
std::string CutByNul(const std::string& path, const std::string& after = "nonexistent") {
  return path + '\0' + after;
}

TEST_F(ExistenceTests, FileExistsForNames) {
  std::vector<Case> cases = {
      {Path("file.txt"), -1},
      {Path("closed"), -1},
      {Path("open"), -1},
      {Path("fifo"), -1},
      {"/dev/null", -1},
      {Path(".hidden"), -1},
      {Path("dangling"), 0},
      {Path("missing"), 0},
      {Path("closed/"), 0},
      {"/", 0},
      {"", 0},
      {CutByNul("/tmp"), 0},
      {CutByNul(Path("file.txt")), 0},
      {CutByNul(Path("file.txt"), ""), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(FileExists(c.name), c.expected) << c.name;
}

TEST_F(ExistenceTests, FileExistsForPatterns) {
  std::vector<Case> cases = {
      {Path("*.txt"), -1},
      {Path("*.conf"), 0},
      {Path("f?le.txt"), -1},
      {Path("F*"), 0},  // case counts
      {Path("re*2?24.t*"), -1},
      {Path("r*t"), -1},  // "*" takes the later "t"
      {Path("*4.txt"), -1},
      {Path("*.tx"), 0},
      {Path("*-*-*"), 0},
      {Path("?????????????????"), 0},  // no name of 17 bytes
      {Path("dang*"), 0},              // a dangling link has no status
      {Path("fi?o"), -1},
      {Path(".hid*"), -1},    // hidden entries qualify
      {Path("clo*"), -1},     // and read-only ones
      {Path("lin?"), -1},     // a link to a directory
      {Path("only/??"), -1},  // ".." is an entry
      {"/nonexistent-directory/*", 0},
      {Path("stars/a*"), -1},  // "*" is a wildcard, also against "*"
      {Path("stars/a**"), -1},
      {Path("stars/*b"), -1},
      {Path("stars/a?b"), -1},
      {Path("stars/a*c"), 0},
      {CutByNul("/", "nonexistent/*"), 0},
      {CutByNul(Path("stars"), "/../*"), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(FileExists(c.name), c.expected) << c.name;
  InRoot([] {
    EXPECT_EQ(FileExists("*"), -1);
    EXPECT_EQ(FileExists("*.txt"), -1);
    EXPECT_EQ(FileExists("nothing*"), 0);
  });
}

// Only a directory writable for everyone who could write it, named without
// a leading "." or a trailing "/", passes.
TEST_F(ExistenceTests, DirectoryExistsOnlyForFullyWritableDirectories) {
  std::vector<Case> cases = {
      {Path("open"), -1},          {Path("all"), -1}, {Path("open/"), 0},
      {Path("closed"), 0},       // group and others may not write
      {Path("nowrite"), 0},      // the owner may not write
      {Path("strange"), -1},     // group write missing, but not our group
      {Path("foreign"), -1},     // owner write missing, but not our entry
      {Path(".hiddendir"), -1},  // the path begins with "/", not "."
      {Path("file.txt"), 0},       {Path("fifo"), 0}, {Path("dangling"), 0},
      {Path("link"), -1},          {"/", 0},          {"", 0},
      {CutByNul(Path("open")), 0},
  };
  if (geteuid() != 0) cases.erase(cases.begin() + 5, cases.begin() + 7);  // strange, foreign
  for (const Case& c : cases) EXPECT_EQ(DirectoryExists(c.name), c.expected) << c.name;
  struct stat tmp;
  if (stat("/tmp", &tmp) == 0 && (tmp.st_mode & 07777) == 01777) {
    EXPECT_EQ(DirectoryExists("/tmp"), -1);
    EXPECT_EQ(DirectoryExists("/tmp/"), 0);
    EXPECT_EQ(DirectoryExists(CutByNul("/tmp")), 0);
  }
  InRoot([] {
    EXPECT_EQ(DirectoryExists("open"), -1);
    EXPECT_EQ(DirectoryExists("./open"), 0);  // hidden: begins with "."
    EXPECT_EQ(DirectoryExists(".hiddendir"), 0);
  });
}

// A pattern needs a matching entry that passes as a directory; "." and ".."
// are hidden, and "*.*" stands for "*".
TEST_F(ExistenceTests, DirectoryExistsForPatterns) {
  EXPECT_EQ(DirectoryExists(Path("op*")), -1);
  EXPECT_EQ(DirectoryExists(Path("clo*")), 0);
  EXPECT_EQ(DirectoryExists(Path("lin?")), -1);       // judged by where it leads
  EXPECT_EQ(DirectoryExists(Path("*hiddendir")), 0);  // the entry's name begins with "."
  EXPECT_EQ(DirectoryExists(Path("only/*.*")), -1);
  EXPECT_EQ(DirectoryExists(Path("only/*.")), -1);
  EXPECT_EQ(DirectoryExists(Path("only/?.*")), 0);
  EXPECT_EQ(DirectoryExists(Path("file*")), 0);
  EXPECT_EQ(DirectoryExists(CutByNul(Path("only"), "/*")), 0);
}

}  // namespace
