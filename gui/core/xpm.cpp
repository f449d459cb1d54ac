// XPM lines from callers, checked before GdkPixbuf reads them: its decoder
// trusts the header and would read past the end of a short list.
#include "gui/core/internal.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

struct XpmHeader {
  long width = 0, height = 0, colours = 0, charsPerPixel = 0;
};

// A decimal number after optional white space; at moves behind it.  strtol
// rather than a string stream: that would set up C++'s locales at start-up
// for four numbers.
bool ReadNumber(const char*& at, long& value) {
  char* end;
  errno = 0;
  value = std::strtol(at, &end, 10);
  if (end == at || errno == ERANGE) return false;
  at = end;
  return true;
}

// "width height colours chars-per-pixel", optionally followed by a hot spot
// and XPMEXT, within the limits the decoder accepts.
bool ParseHeader(const std::string& line, XpmHeader& h) {
  const char* at = line.c_str();
  if (!(ReadNumber(at, h.width) && ReadNumber(at, h.height) && ReadNumber(at, h.colours) &&
        ReadNumber(at, h.charsPerPixel)))
    return false;
  return h.width > 0 && h.height > 0 && h.charsPerPixel > 0 && h.charsPerPixel < 32 &&
         h.colours > 0 && h.colours < G_MAXINT / (h.charsPerPixel + 1) &&
         h.width < G_MAXINT / h.charsPerPixel;
}

bool WellFormed(const std::vector<std::string>& lines) {
  XpmHeader h;
  if (lines.empty() || !ParseHeader(lines[0], h)) return false;
  if (lines.size() < size_t(1 + h.colours + h.height)) return false;
  for (long c = 1; c <= h.colours; ++c)
    if (std::strlen(lines[c].c_str()) < size_t(h.charsPerPixel)) return false;
  size_t rowBytes = size_t(h.width * h.charsPerPixel);
  for (long r = 0; r < h.height; ++r)
    if (std::strlen(lines[1 + h.colours + r].c_str()) < rowBytes) return false;
  return true;
}

}  // namespace

GdkPixbuf* PixbufFromXpm(const std::vector<std::string>& lines) {
  if (!WellFormed(lines)) return nullptr;
  std::vector<const char*> data;
  data.reserve(lines.size());
  for (const std::string& line : lines) data.push_back(line.c_str());
  return gdk_pixbuf_new_from_xpm_data(const_cast<const char**>(data.data()));
}
