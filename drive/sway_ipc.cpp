/*
 * Sends sway one framed message over a Unix socket opened for that call alone, then reads the
 * reply's 14-byte header and the body whose length it gives. A failure at any step ends in an
 * empty answer.
 */
#include "drive/sway_ipc.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace fenster::drive {

namespace {

bool SendAll(int fd, const std::string& bytes) {
  for (size_t sent = 0; sent < bytes.size();) {
    ssize_t n = write(fd, bytes.data() + sent, bytes.size() - sent);
    if (n <= 0) return false;
    sent += size_t(n);
  }
  return true;
}

// Leaves bytes at its full count even when the data falls short, so the caller must drop it on
// false.
bool ReceiveAll(int fd, std::string& bytes, size_t count) {
  bytes.resize(count);
  for (size_t got = 0; got < count;) {
    ssize_t n = read(fd, &bytes[got], count - got);
    if (n <= 0) return false;
    got += size_t(n);
  }
  return true;
}

}  // namespace

std::string AskSway(const std::string& socketPath, SwayMessage type, const std::string& payload) {
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return "";
  timeval bound{5, 0};
  // Without a limit a silent sway would block read for good; after 5 s without data read fails and
  // ReceiveAll gives up.
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
  // "i3-ipc", the payload's length and the type, in the machine's byte order.
  std::string message = "i3-ipc";
  uint32_t header[2] = {static_cast<uint32_t>(payload.size()), static_cast<uint32_t>(type)};
  message.append(reinterpret_cast<const char*>(header), sizeof header);
  message += payload;
  std::string reply, answer;
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      SendAll(fd, message) && ReceiveAll(fd, reply, 6 + sizeof header)) {
    // From here header holds the reply's length and type, not the request's.
    std::memcpy(header, reply.data() + 6, sizeof header);
    if (!ReceiveAll(fd, answer, header[0])) answer.clear();
  }
  close(fd);
  return answer;
}

}  // namespace fenster::drive
