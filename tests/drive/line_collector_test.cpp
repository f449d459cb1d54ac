// The one collector of a program's output, the kit's and the tests': lines
// as they arrive in pieces, waits that end when the pipe does, and an end
// that does not wait for the writer.
#include "drive/line_collector.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using fenster::drive::LineCollector;
using fenster::drive::Mark;
using Clock = std::chrono::steady_clock;

// A pipe whose read end a collector takes; the test writes and closes the
// other end.
struct Pipe {
  Pipe() { EXPECT_EQ(pipe2(fds, O_CLOEXEC), 0); }
  ~Pipe() { CloseWriter(); }
  void Write(const std::string& bytes) {
    ASSERT_EQ(write(fds[1], bytes.data(), bytes.size()), ssize_t(bytes.size()));
  }
  void CloseWriter() {
    if (fds[1] >= 0) close(fds[1]);
    fds[1] = -1;
  }
  int fds[2] = {-1, -1};
};

long MsSince(Clock::time_point start) {
  return long(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

TEST(LineCollector, JoinsPiecesIntoLinesAndKeepsAnUnendedLastLineOnceClosed) {
  Pipe pipe;
  LineCollector lines(pipe.fds[0]);
  pipe.Write("eins\nzw");
  ASSERT_TRUE(lines.WaitForLineCount(1, 5000));
  pipe.Write("ei\n\ndrei");
  ASSERT_TRUE(lines.WaitForLineCount(3, 5000));
  EXPECT_EQ(lines.Lines(), (std::vector<std::string>{"eins", "zwei", ""}));  // "drei" waits
  pipe.CloseWriter();
  ASSERT_TRUE(lines.WaitForLineCount(4, 5000));
  EXPECT_EQ(lines.Lines(), (std::vector<std::string>{"eins", "zwei", "", "drei"}));
  EXPECT_EQ(lines.Text(), "eins\nzwei\n\ndrei");
}

TEST(LineCollector, FindsALineFromAnIndexOn) {
  Pipe pipe;
  LineCollector lines(pipe.fds[0]);
  pipe.Write("a\nb\na\n");
  EXPECT_EQ(lines.WaitForLine("a", 0, 5000), 0);
  EXPECT_EQ(lines.WaitForLine("a", 1, 5000), 2);
  EXPECT_EQ(lines.WaitForLine("b", 0, 5000), 1);
}

// A wait for what does not come ends with the pipe, not with its bound.
TEST(LineCollector, WaitsEndWhenThePipeCloses) {
  Pipe pipe;
  LineCollector lines(pipe.fds[0]);
  pipe.Write("a\n");
  pipe.CloseWriter();
  Clock::time_point start = Clock::now();
  EXPECT_EQ(lines.WaitForLine("b", 0, 20000), -1);
  EXPECT_FALSE(lines.WaitForLineCount(2, 20000));
  EXPECT_LT(MsSince(start), 5000);
}

// A writer that keeps its end open (a daemon the program left behind, say)
// does not hold up the collector's end.
TEST(LineCollector, EndsAtOnceWhileTheWriterStillHoldsThePipe) {
  Pipe pipe;
  Clock::time_point start;
  {
    LineCollector lines(pipe.fds[0]);
    pipe.Write("a\n");
    ASSERT_TRUE(lines.WaitForLineCount(1, 5000));
    start = Clock::now();
  }
  EXPECT_LT(MsSince(start), 1000);
}

TEST(LineCollector, EchoesWhatItReadsAsItComes) {
  Pipe pipe, echo;
  LineCollector lines(pipe.fds[0], echo.fds[1]);
  pipe.Write("Warnung\n");
  ASSERT_TRUE(lines.WaitForLineCount(1, 5000));
  char echoed[16] = {};
  EXPECT_EQ(read(echo.fds[0], echoed, sizeof echoed), 8);
  EXPECT_STREQ(echoed, "Warnung\n");
  close(echo.fds[0]);
}

// The marks of a recording come out of the output whole, wherever a read
// cuts them, each with the number of lines before it; the program's own
// escapes and marks of another token stay in its text.
TEST(LineCollector, TakesTheRecordingsMarksOut) {
  Pipe pipe;
  LineCollector lines(pipe.fds[0]);
  lines.TakeMarks("t1");
  const std::string begin = "\x1b_fenster-drive:t1 begin 9:click 1 5\x1b\\";
  const std::string other = "\x1b_fenster-drive:t2 end 0:\x1b\\";
  pipe.Write("vorher\n" + begin.substr(0, 12));
  ASSERT_TRUE(lines.WaitForLineCount(1, 5000));
  pipe.Write(begin.substr(12) + "Hal");
  pipe.Write("lo\n\x1b[1mfett\n" + other + "\n\x1b_fenster-drive:t1 end 0:\x1b\\");
  pipe.Write("\x1b_fenster-drive:t1 st");  // cut off by the end: no mark, as none ends it
  pipe.CloseWriter();
  ASSERT_TRUE(lines.WaitForLineCount(5, 5000));
  EXPECT_EQ(lines.Lines(), (std::vector<std::string>{"vorher", "Hallo", "\x1b[1mfett", other,
                                                     "\x1b_fenster-drive:t1 st"}));
  std::vector<Mark> marks = lines.Marks();
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(marks[0].line, 1u);
  EXPECT_EQ(marks[0].kind, "begin");
  EXPECT_EQ(marks[0].text, "click 1 5");
  EXPECT_EQ(marks[1].line, 4u);
  EXPECT_EQ(marks[1].kind, "end");
  EXPECT_EQ(marks[1].text, "");
}

}  // namespace
