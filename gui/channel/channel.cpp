// The driver channel: the one end of a socket pair that the test kit hands a
// program it starts, named in FENSTER_DRIVE_FD.  Nothing else opens it: no
// path, no port, and without the variable no channel at all.
//
// As the main loop starts, the layer takes the descriptor (a Unix stream
// socket, else it is left alone), makes it close-on-exec and removes the
// variable, so that the program's own children neither inherit nor see it.
// From then on a watch in GTK's loop (dialogs' nested loops too) reads
// request lines and answers each with one reply line, in order: a request
// that must wait (for the program to settle, say) holds back the next one.
// A malformed request gets an error reply and changes nothing; a closed
// channel ends the serving, never the program.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "gui/channel/channel.h"

namespace {

using fenster::channel::ErrorReply;
using fenster::channel::MaxRequestLength;
using fenster::channel::ParseRequest;

constexpr char Variable[] = "FENSTER_DRIVE_FD";

int Channel = -1;
std::string Incoming;   // bytes read, up to an incomplete last line
bool Overlong = false;  // dropping the rest of an overlong line
std::string Outgoing;   // replies not yet written
bool Busy = false;      // a request is being polled
guint ReadWatch = 0, WriteWatch = 0;
AccessibleTrees Trees;  // lent by StartDriverChannel

// ---- The descriptor -----------------------------------------------------------

// The variable's value as a descriptor above the standard three, or -1.
int DescriptorNamed(const char* value) {
  if (!value || !*value) return -1;
  long fd = 0;
  for (const char* c = value; *c; ++c) {
    if (*c < '0' || *c > '9' || fd > 1000000) return -1;
    fd = fd * 10 + (*c - '0');
  }
  return fd > 2 ? int(fd) : -1;
}

bool IsUnixStreamSocket(int fd) {
  struct stat status;
  if (fstat(fd, &status) != 0 || !S_ISSOCK(status.st_mode)) return false;
  int domain = 0, type = 0;
  socklen_t size = sizeof domain;
  if (getsockopt(fd, SOL_SOCKET, SO_DOMAIN, &domain, &size) != 0 || domain != AF_UNIX) return false;
  size = sizeof type;
  return getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &size) == 0 && type == SOCK_STREAM;
}

void CloseChannel() {
  if (ReadWatch) g_source_remove(ReadWatch);
  if (WriteWatch) g_source_remove(WriteWatch);
  ReadWatch = WriteWatch = 0;
  close(Channel);
  Channel = -1;
  Incoming.clear();
  Outgoing.clear();
}

// ---- Replies ------------------------------------------------------------------

gboolean OnWritable(GIOChannel*, GIOCondition, gpointer);

// Writes what the socket takes now; the rest waits for it to take more.
void Flush() {
  while (!Outgoing.empty()) {
    ssize_t n = send(Channel, Outgoing.data(), Outgoing.size(), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    if (n <= 0) {
      CloseChannel();  // the kit has gone
      return;
    }
    Outgoing.erase(0, size_t(n));
  }
  if (!Outgoing.empty() && !WriteWatch) {
    GIOChannel* io = g_io_channel_unix_new(Channel);
    WriteWatch = g_io_add_watch(io, G_IO_OUT, OnWritable, nullptr);
    g_io_channel_unref(io);
  }
}

gboolean OnWritable(GIOChannel*, GIOCondition, gpointer) {
  WriteWatch = 0;
  Flush();
  return FALSE;
}

void SendReply(const std::string& reply) {
  if (Channel < 0) return;
  Outgoing += reply;
  Outgoing += '\n';
  Flush();
}

// ---- Requests -------------------------------------------------------------------

void ServeWaitingLines();

// A request being polled, with its bound.
struct Polled {
  Outcome outcome;
  gint64 deadline = 0;
};
Polled Current;

gboolean PollCurrent(gpointer);

void SchedulePoll(Poll how) {
  if (how == Poll::Again)
    g_idle_add_full(G_PRIORITY_LOW, PollCurrent, nullptr, nullptr);
  else
    g_timeout_add_full(G_PRIORITY_LOW, 1, PollCurrent, nullptr, nullptr);
}

// The reply by value: it may be the finished poll's own, which goes with it.
void Finish(std::string reply) {
  Busy = false;
  Current = Polled();
  SendReply(reply);
  ServeWaitingLines();
}

// Polled below everything GTK does, so that a poll sees what the events
// before it have done.
gboolean PollCurrent(gpointer) {
  if (!Busy) return FALSE;
  std::string reply;
  Poll next = Current.outcome.poll(&reply);
  if (next == Poll::Done)
    Finish(reply);
  else if (g_get_monotonic_time() >= Current.deadline)
    Finish(Current.outcome.timeoutReply);
  else
    SchedulePoll(next);
  return FALSE;
}

void ServeLine(const std::string& line) {
  fenster::channel::ParsedRequest parsed = ParseRequest(line);
  if (!parsed.ok) {
    SendReply(ErrorReply(parsed.error));
    return;
  }
  Outcome outcome = Serve(parsed.request);
  if (!outcome.poll) {
    SendReply(outcome.reply);
    return;
  }
  Busy = true;
  Current.outcome = std::move(outcome);
  Current.deadline = g_get_monotonic_time() + gint64(Current.outcome.timeoutMs) * 1000;
  SchedulePoll(Poll::Again);
}

// Serves the complete lines read so far, one after the other, until one has
// to be polled.  A line longer than the limit is refused once, and dropped up
// to its end.
void ServeWaitingLines() {
  while (!Busy && Channel >= 0) {
    size_t end = Incoming.find('\n');
    if (end == std::string::npos) {
      if (Incoming.size() > MaxRequestLength && !Overlong) {
        SendReply(ErrorReply("request longer than " + std::to_string(MaxRequestLength) + " bytes"));
        Overlong = true;
      }
      if (Overlong) Incoming.clear();
      return;
    }
    std::string line = Incoming.substr(0, end);
    Incoming.erase(0, end + 1);
    if (Overlong) {
      Overlong = false;  // the end of the refused line
      continue;
    }
    ServeLine(line);
  }
}

gboolean OnReadable(GIOChannel*, GIOCondition, gpointer) {
  char block[65536];
  ssize_t n = recv(Channel, block, sizeof block, 0);
  if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) return TRUE;
  if (n <= 0) {
    ReadWatch = 0;
    CloseChannel();  // the kit has gone: the program goes on without it
    return FALSE;
  }
  Incoming.append(block, size_t(n));
  ServeWaitingLines();
  return TRUE;
}

}  // namespace

void StartDriverChannel(const AccessibleTrees& trees) {
  const char* value = std::getenv(Variable);
  if (!value || Channel >= 0) return;
  std::string named = value;
  unsetenv(Variable);
  int fd = DescriptorNamed(named.c_str());
  if (fd < 0 || !IsUnixStreamSocket(fd)) {
    ReportRefusal("RunMainLoop", std::string(Variable) + "=" + named +
                                     " names no Unix stream socket: no driver channel");
    return;
  }
  fcntl(fd, F_SETFD, fcntl(fd, F_GETFD) | FD_CLOEXEC);
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  Channel = fd;
  Trees = trees;
  ListenForDialogs(OfferDialogToDriver);
  GIOChannel* io = g_io_channel_unix_new(fd);
  ReadWatch = g_io_add_watch(io, GIOCondition(G_IO_IN | G_IO_HUP | G_IO_ERR), OnReadable, nullptr);
  g_io_channel_unref(io);
}

bool DriverChannelOpen() { return Channel >= 0; }

const AccessibleTrees& TreesLent() { return Trees; }
