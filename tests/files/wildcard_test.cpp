// The existence tests' wildcard matching of one entry name: where it differs
// from the shell's, and the backtracking over several "*".
#include <gtest/gtest.h>

#include "gui/files/wildcard.h"

namespace {

TEST(Wildcard, OnlyStarAndQuestionMarkAreSpecial) {
  const struct {
    const char *pattern, *name;
    bool matches;
  } cases[] = {
      {"[ab]", "[ab]", true},
      {"[ab]", "a", false},
      {"a\\b", "a\\b", true},
      {"a\\b", "ab", false},
      {"a\\*", "a\\xyz", true},
      {"*", ".", true},
      {"*", "..", true},
      {"?", ".", true},
      {"*", ".hidden", true},
      {"*.*", "README", true},
      {"*.", "x.y.z", true},
      {"*.*x", "abx", false},
      {"*.*x", "a.bx", true},
      {"R*", "readme", false},
      {"a*", "a*b", true},
      {"a?b", "a*b", true},
      {"*ab*c", "xabyabzabc", true},
      {"*ab*c", "xabyabzab", false},
      {"abc**", "abc", true},
      {"", "", true},
      {"", "a", false},
      {"?", "", false},
      {"\xE4*", "\xE4rger", true},
      {"\xE4*", "\xC4rger", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WildcardMatches(c.pattern, c.name), c.matches) << c.pattern << " ~ " << c.name;
}

}  // namespace
