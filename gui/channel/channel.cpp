// The driver channel: the one end of a socket pair that the test kit hands a
// program it starts, named in FENSTER_DRIVE_FD.  Nothing else opens it: no
// path, no port, and without the variable no channel at all.
//
// As the main loop starts, the layer takes the descriptor (one end of an
// unnamed Unix stream socket pair, else it is left alone), makes it
// close-on-exec and removes the variable, so that the program's own children
// neither inherit nor see it.  From then on a watch in GTK's loop (dialogs'
// nested loops too) reads request lines and answers each with one reply
// line, in order: a request that must wait (for the program to settle, say)
// holds back the next one, and gets its reply by its deadline whatever the
// program's loop is busy with.  What the channel holds is bounded: it reads
// no further while the requests held behind a waiting one, or the replies
// the kit has not taken, reach their bound, so that the kit's writes wait
// instead.  A malformed request gets an error reply and changes nothing.
// When the kit shuts its end for writing, what it asked before is still
// answered, then the channel closes; a closed channel ends the serving,
// never the program.
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "gui/channel/channel.h"

namespace {

using fenster::channel::ErrorReply;
using fenster::channel::MaxRequestLength;
using fenster::channel::ParseRequest;

constexpr char Variable[] = "FENSTER_DRIVE_FD";

// Held behind a waiting request: requests up to this many bytes (and the
// rest of one read), then none is read until they are served.
constexpr size_t MaxHeldRequests = MaxRequestLength;
// Replies the kit has not taken: up to this many bytes (and the last reply),
// then no request is served or read until the kit takes them.
constexpr size_t MaxHeldReplies = 1 << 20;
// A waiting request whose poll got no turn of the loop for this long when
// its deadline comes was kept waiting by a busy program.
constexpr gint64 StarvedUs = 100 * 1000;

int Channel = -1;
std::string Incoming;   // bytes read, up to an incomplete last line
bool Overlong = false;  // dropping the rest of an overlong line
std::string Outgoing;   // replies not yet written
bool KitDone = false;   // the kit shut its end for writing: no more requests
guint ReadWatch = 0, WriteWatch = 0;
AccessibleTrees Trees;  // lent by StartDriverChannel

// A request being polled, with its bound.
struct Polled {
  Outcome outcome;
  guint poll = 0, deadline = 0;  // their sources, while they are attached
  gint64 lastTurn = 0;           // when it was read or last polled
};
bool Busy = false;  // a request is being polled
Polled Current;

// ---- The descriptor -------------------------------------------------------------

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

// An address of no name: what both ends of a socket pair have.
bool Unnamed(int (*address)(int, sockaddr*, socklen_t*), int fd) {
  sockaddr_un name{};
  socklen_t size = sizeof name;
  return address(fd, reinterpret_cast<sockaddr*>(&name), &size) == 0 && size == sizeof(sa_family_t);
}

// The kit's end of its socket pair: connected, its own address and its
// peer's unnamed.  The X connection, and any other connection of the
// program's, reaches a server at a path or an abstract name; a listening or
// an unconnected socket has no peer.
bool IsSocketPairEnd(int fd) { return Unnamed(getsockname, fd) && Unnamed(getpeername, fd); }

// ---- Reading and writing ----------------------------------------------------------

GIOChannel* IoChannel() { return g_io_channel_unix_new(Channel); }

guint Watch(GIOCondition condition, GIOFunc callback) {
  GIOChannel* io = IoChannel();
  guint source = g_io_add_watch(io, condition, callback, nullptr);
  g_io_channel_unref(io);
  return source;
}

void Unattach(guint* source) {
  if (*source) g_source_remove(*source);
  *source = 0;
}

void CancelPoll() {
  Unattach(&Current.poll);
  Unattach(&Current.deadline);
  Current = Polled();
  Busy = false;
}

void CloseChannel() {
  CancelPoll();
  Unattach(&ReadWatch);
  Unattach(&WriteWatch);
  close(Channel);
  Channel = -1;
  Incoming.clear();
  Outgoing.clear();
  Overlong = KitDone = false;
}

gboolean OnReadable(GIOChannel*, GIOCondition, gpointer);
gboolean OnWritable(GIOChannel*, GIOCondition, gpointer);

// Requests are read while there is room for them and their replies.
void WatchForRequests() {
  bool room = !(Busy && Incoming.size() >= MaxHeldRequests) && Outgoing.size() < MaxHeldReplies;
  if (Channel >= 0 && !KitDone && room) {
    if (!ReadWatch) ReadWatch = Watch(GIOCondition(G_IO_IN | G_IO_HUP | G_IO_ERR), OnReadable);
  } else {
    Unattach(&ReadWatch);
  }
}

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
  if (!Outgoing.empty() && !WriteWatch) WriteWatch = Watch(G_IO_OUT, OnWritable);
}

void SendReply(const std::string& reply) {
  if (Channel < 0) return;
  Outgoing += reply;
  Outgoing += '\n';
  Flush();
}

// ---- Requests -------------------------------------------------------------------

void ServeWaitingLines();

gboolean PollCurrent(gpointer);

// Polled below everything GTK does, so that a poll sees what the events
// before it have done.
void SchedulePoll(Poll how) {
  Current.poll = how == Poll::Again
                     ? g_idle_add_full(G_PRIORITY_LOW, PollCurrent, nullptr, nullptr)
                     : g_timeout_add_full(G_PRIORITY_LOW, 1, PollCurrent, nullptr, nullptr);
}

// The reply by value: it may be the finished poll's own, which goes with it.
void Finish(std::string reply) {
  CancelPoll();
  SendReply(reply);
  ServeWaitingLines();
}

gboolean PollCurrent(gpointer) {
  Current.poll = 0;  // this source ends with this call
  Current.lastTurn = g_get_monotonic_time();
  std::string reply;
  Poll next = Current.outcome.poll(&reply);
  if (next == Poll::Done)
    Finish(reply);
  else
    SchedulePoll(next);
  return FALSE;
}

// Above everything the program does, so that a busy loop (a timer always
// due, posted events without end) still gets the reply out in time.  A poll
// that the loop left waiting says so.
gboolean OnDeadline(gpointer) {
  Current.deadline = 0;
  bool starved = g_get_monotonic_time() - Current.lastTurn >= StarvedUs;
  Finish(starved ? ErrorReply("the program is busy: its main loop did not come round to the "
                              "request within " +
                              std::to_string(Current.outcome.timeoutMs) + " ms")
                 : Current.outcome.timeoutReply);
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
  Current.lastTurn = g_get_monotonic_time();
  Current.deadline = g_timeout_add_full(G_PRIORITY_HIGH, guint(Current.outcome.timeoutMs),
                                        OnDeadline, nullptr, nullptr);
  SchedulePoll(Poll::Again);
}

// What is left once the kit shut its end: bytes after the last line feed,
// which end no request.
void ServeRestAfterEnd() {
  if (!Incoming.empty() && !Overlong) SendReply(ErrorReply("the request ends without a line feed"));
  Incoming.clear();
  Overlong = false;
}

// Serves the complete lines read so far, one after the other, until one has
// to be polled or the replies reach their bound.  A line longer than the
// limit is refused once, and dropped up to its end.  Once the kit shut its
// end and everything is answered and written, the channel closes.
void ServeWaitingLines() {
  while (!Busy && Channel >= 0 && Outgoing.size() < MaxHeldReplies) {
    size_t end = Incoming.find('\n');
    if (end == std::string::npos) {
      if (Incoming.size() > MaxRequestLength && !Overlong) {
        SendReply(ErrorReply("request longer than " + std::to_string(MaxRequestLength) + " bytes"));
        Overlong = true;
      }
      if (Overlong) Incoming.clear();
      if (KitDone) ServeRestAfterEnd();
      break;
    }
    std::string line = Incoming.substr(0, end);
    Incoming.erase(0, end + 1);
    if (Overlong) {
      Overlong = false;  // the end of the refused line
      continue;
    }
    ServeLine(line);
  }
  if (Channel < 0) return;
  if (KitDone && !Busy && Incoming.empty() && Outgoing.empty()) return CloseChannel();
  WatchForRequests();
}

gboolean OnWritable(GIOChannel*, GIOCondition, gpointer) {
  WriteWatch = 0;
  Flush();
  ServeWaitingLines();
  return FALSE;
}

// The kit's end is gone for good when nobody can read a reply either.
bool KitGone() {
  pollfd hangUp{Channel, POLLOUT, 0};
  return poll(&hangUp, 1, 0) == 1 && (hangUp.revents & (POLLHUP | POLLERR));
}

// Kept attached while there is room (WatchForRequests).
gboolean OnReadable(GIOChannel*, GIOCondition, gpointer) {
  char block[65536];
  ssize_t n = recv(Channel, block, sizeof block, 0);
  if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) return TRUE;
  if (n < 0 || (n == 0 && KitGone())) {
    CloseChannel();  // the kit has gone: the program goes on without it
    return FALSE;
  }
  if (n == 0)
    KitDone = true;
  else
    Incoming.append(block, size_t(n));
  ServeWaitingLines();
  return ReadWatch != 0;
}

}  // namespace

void StartDriverChannel(const AccessibleTrees& trees) {
  const char* value = std::getenv(Variable);
  if (!value || Channel >= 0) return;
  std::string named = value;
  unsetenv(Variable);
  int fd = DescriptorNamed(named.c_str());
  std::string given = std::string(Variable) + "=" + InQuotes(named);
  if (fd < 0 || !IsUnixStreamSocket(fd))
    return ReportRefusal("RunMainLoop", given + " names no Unix stream socket: no driver channel");
  if (!IsSocketPairEnd(fd))
    return ReportRefusal("RunMainLoop", given +
                                            " names a socket with an address or without a peer, "
                                            "not one end of a socket pair: no driver channel");
  fcntl(fd, F_SETFD, fcntl(fd, F_GETFD) | FD_CLOEXEC);
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  Channel = fd;
  Trees = trees;
  ListenForDialogs(OfferDialogToDriver);
  WatchForRequests();
}

bool DriverChannelOpen() { return Channel >= 0; }

const AccessibleTrees& TreesLent() { return Trees; }
