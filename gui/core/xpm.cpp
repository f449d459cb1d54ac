// XPM lines from callers, checked before GdkPixbuf reads them: its decoder
// trusts the header and would read past the end of a short list.  The last
// picture decoded is kept with its lines: a program passes its icon's lines
// for its window and again for every picture button.
#include "gui/core/internal.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

struct XpmHeader {
  int width = 0, height = 0, colours = 0, charsPerPixel = 0;
};

// A decimal number within int's range after optional white space, as the
// decoder's sscanf reads it; at moves behind it.  strtol rather than a string
// stream: that would set up C++'s locales at start-up for four numbers.
bool ReadNumber(const char*& at, int& value) {
  char* end;
  errno = 0;
  long number = std::strtol(at, &end, 10);
  if (end == at || errno == ERANGE || number < G_MININT || number > G_MAXINT) return false;
  value = int(number);
  at = end;
  return true;
}

const char* SkipSpace(const char* at) {
  while (std::isspace(static_cast<unsigned char>(*at))) ++at;
  return at;
}

// After the four numbers: a hot spot of two numbers or none, then XPMEXT or
// nothing.  The decoder reads the header with sscanf as four numbers or six
// and fails on five, so a lone fifth number must not pass.
bool ValidTail(const char* at) {
  int x, y;
  if (ReadNumber(at, x) && !ReadNumber(at, y)) return false;
  at = SkipSpace(at);
  if (std::strncmp(at, "XPMEXT", 6) == 0) at = SkipSpace(at + 6);
  return *at == '\0';
}

// "width height colours chars-per-pixel [x-hotspot y-hotspot] [XPMEXT]",
// read like the decoder up to the first NUL, within the limits it accepts.
bool ParseHeader(const std::string& line, XpmHeader& h) {
  const char* at = line.c_str();
  if (!(ReadNumber(at, h.width) && ReadNumber(at, h.height) && ReadNumber(at, h.colours) &&
        ReadNumber(at, h.charsPerPixel) && ValidTail(at)))
    return false;
  return h.width > 0 && h.height > 0 && h.charsPerPixel > 0 && h.charsPerPixel < 32 &&
         h.colours > 0 && h.colours < G_MAXINT / (h.charsPerPixel + 1) &&
         h.width < G_MAXINT / h.charsPerPixel;
}

// The header's numbers are ints, counted here in size_t: no sum overflows.
bool WellFormed(const std::vector<std::string>& lines) {
  XpmHeader h;
  if (lines.empty() || !ParseHeader(lines[0], h)) return false;
  size_t firstRow = 1 + size_t(h.colours);
  if (lines.size() < firstRow || lines.size() - firstRow < size_t(h.height)) return false;
  for (size_t c = 1; c < firstRow; ++c)
    if (std::strlen(lines[c].c_str()) < size_t(h.charsPerPixel)) return false;
  size_t rowBytes = size_t(h.width) * size_t(h.charsPerPixel);
  for (size_t r = firstRow; r < firstRow + h.height; ++r)
    if (std::strlen(lines[r].c_str()) < rowBytes) return false;
  return true;
}

GdkPixbuf* Decoded(const std::vector<std::string>& lines) {
  if (!WellFormed(lines)) return nullptr;
  std::vector<const char*> data;
  data.reserve(lines.size());
  for (const std::string& line : lines) data.push_back(line.c_str());
  return gdk_pixbuf_new_from_xpm_data(const_cast<const char**>(data.data()));
}

// The last lines that gave a picture, and a reference to it.
struct {
  std::vector<std::string> lines;
  GdkPixbuf* picture = nullptr;
} last;

}  // namespace

GdkPixbuf* PixbufFromXpm(const std::vector<std::string>& lines) {
  if (last.picture && lines == last.lines) return GDK_PIXBUF(g_object_ref(last.picture));
  GdkPixbuf* picture = Decoded(lines);
  if (!picture) return nullptr;
  if (last.picture) g_object_unref(last.picture);
  last.lines = lines;
  last.picture = GDK_PIXBUF(g_object_ref(picture));
  return picture;
}
