/* process_probe: one run of a program on the X display, timed from outside.
 *
 *   process_probe TITLE X Y PROGRAM
 *
 * Starts PROGRAM with its standard output on a pipe and prints one line of
 * four figures:
 *   map      ms from exec to the MapNotify of the window titled TITLE
 *   first    ms from exec to the first time line hh:mm:ss on its output
 *   counter  ms from the button release of a click at (X, Y) in that
 *            window, sent through XTest, to the line "10000" on its output
 *            (a click that brings no line "1" within RetryMs is sent again:
 *            GTK 4 maps its window before it takes input there)
 *   peak     peak resident memory in KiB (VmHWM), read after that line
 * then ends the program.  Nothing here waits blindly: one poll() watches the
 * X connection and the pipe, so each figure is taken when the event arrives.
 * With PROBE_SMAPS=FILE set, /proc/PID/smaps is copied there before the end. */
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

enum { DeadlineMs = 20000, RetryMs = 200 };

static double now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static pid_t start(const char* program, int* out) {
  int fds[2];
  pid_t pid;
  if (pipe(fds) != 0) return -1;
  pid = fork();
  if (pid == 0) {
    dup2(fds[1], 1);
    close(fds[0]);
    close(fds[1]);
    execl(program, program, (char*)NULL);
    _exit(127);
  }
  close(fds[1]);
  *out = fds[0];
  return pid;
}

static int is_time_line(const char* line, size_t length) {
  static const char shape[] = "99:99:99";
  size_t i;
  if (length != 8) return 0;
  for (i = 0; i < 8; i++)
    if (shape[i] == ':' ? line[i] != ':' : (line[i] < '0' || line[i] > '9')) return 0;
  return 1;
}

static int has_title(Display* x, Window w, const char* title) {
  char* name = NULL;
  int same = XFetchName(x, w, &name) && name && strcmp(name, title) == 0;
  if (name) XFree(name);
  return same;
}

static long peak_kib(pid_t pid) {
  char path[64], line[256];
  long kib = -1;
  FILE* status;
  snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
  if (!(status = fopen(path, "r"))) return -1;
  while (fgets(line, sizeof line, status))
    if (sscanf(line, "VmHWM: %ld", &kib) == 1) break;
  fclose(status);
  return kib;
}

static void copy_smaps(pid_t pid, const char* target) {
  char path[64], block[4096];
  size_t n;
  FILE *in, *out;
  snprintf(path, sizeof path, "/proc/%d/smaps", (int)pid);
  if (!(in = fopen(path, "r"))) return;
  if ((out = fopen(target, "w"))) {
    while ((n = fread(block, 1, sizeof block, in)) > 0) fwrite(block, 1, n, out);
    fclose(out);
  }
  fclose(in);
}

/* Press and release at (x, y) of window w; returns the time of the release. */
static double click(Display* x, Window w, int at_x, int at_y) {
  int root_x, root_y;
  Window child;
  double released;
  XTranslateCoordinates(x, w, DefaultRootWindow(x), at_x, at_y, &root_x, &root_y, &child);
  XTestFakeMotionEvent(x, -1, root_x, root_y, CurrentTime);
  XTestFakeButtonEvent(x, 1, True, CurrentTime);
  XSync(x, False);
  released = now_ms();
  XTestFakeButtonEvent(x, 1, False, CurrentTime);
  XFlush(x);
  return released;
}

int main(int argc, char** argv) {
  Display* x;
  Window window = 0;
  pid_t pid;
  int out, at_x, at_y;
  char* text = NULL;
  size_t size = 0, capacity = 0, scanned = 0;
  double start_ms, map = -1, first = -1, released = -1, counted = -1;
  int counting = 0; /* the line "1" of the counter has come */
  long peak;

  if (argc != 5) {
    fprintf(stderr, "usage: %s TITLE X Y PROGRAM\n", argv[0]);
    return 2;
  }
  at_x = atoi(argv[2]);
  at_y = atoi(argv[3]);
  if (!(x = XOpenDisplay(NULL))) {
    fprintf(stderr, "process_probe: no display\n");
    return 1;
  }
  XSelectInput(x, DefaultRootWindow(x), SubstructureNotifyMask);
  XSync(x, False);

  start_ms = now_ms();
  if ((pid = start(argv[4], &out)) < 0) return 1;

  while (counted < 0 && now_ms() - start_ms < DeadlineMs) {
    struct pollfd watched[2] = {{ConnectionNumber(x), POLLIN, 0}, {out, POLLIN, 0}};
    if (!XPending(x) && poll(watched, 2, 100) < 0 && errno != EINTR) break;
    while (XPending(x)) {
      XEvent event;
      XNextEvent(x, &event);
      if (event.type == MapNotify && !window && has_title(x, event.xmap.window, argv[1])) {
        map = now_ms() - start_ms;
        window = event.xmap.window;
      }
    }
    if (watched[1].revents) {
      ssize_t n;
      if (capacity - size < 65536) text = realloc(text, capacity += 1 << 20);
      n = read(out, text + size, capacity - size);
      if (n <= 0) break; /* the program ended */
      size += n;
      for (char* end; (end = memchr(text + scanned, '\n', size - scanned));
           scanned = end + 1 - text) {
        size_t length = end - (text + scanned);
        if (first < 0 && is_time_line(text + scanned, length)) first = now_ms() - start_ms;
        if (released >= 0 && length == 1 && text[scanned] == '1') counting = 1;
        if (released >= 0 && length == 5 && memcmp(text + scanned, "10000", 5) == 0)
          counted = now_ms() - released;
      }
    }
    if (window && first >= 0 &&
        (released < 0 || (!counting && now_ms() - released > RetryMs)))
      released = click(x, window, at_x, at_y);
  }

  peak = peak_kib(pid);
  if (getenv("PROBE_SMAPS")) copy_smaps(pid, getenv("PROBE_SMAPS"));
  kill(pid, SIGTERM);
  waitpid(pid, NULL, 0);
  if (counted < 0) {
    fprintf(stderr, "process_probe: %s did not get through (map %.1f, first %.1f)\n", argv[4], map,
            first);
    return 1;
  }
  printf("%.1f %.1f %.1f %ld\n", map, first, counted, peak);
  return 0;
}
