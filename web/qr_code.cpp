// The one file that uses libqrencode.
#include "web/qr_code.h"

#include <qrencode.h>

#include <memory>

namespace zelko::web {
namespace {

constexpr int kQuietZone = 2;

struct FreeCode {
  void operator()(QRcode* code) const { QRcode_free(code); }
};

}  // namespace

std::vector<std::string> qr_lines(std::string_view text) {
  const std::string input(text);
  const std::unique_ptr<QRcode, FreeCode> code(
      QRcode_encodeString(input.c_str(), 0, QR_ECLEVEL_L, QR_MODE_8, 1));
  if (!code) return {};
  const int width = code->width;
  const int size = width + 2 * kQuietZone;
  auto light = [&](int row, int col) {
    const int x = col - kQuietZone;
    const int y = row - kQuietZone;
    if (x < 0 || y < 0 || x >= width || y >= width) return true;
    return (code->data[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                       static_cast<std::size_t>(x)] &
            1) == 0;
  };
  std::vector<std::string> lines;
  for (int row = 0; row < size; row += 2) {
    std::string line;
    for (int col = 0; col < size; ++col) {
      const bool top = light(row, col);
      const bool bottom = row + 1 < size ? light(row + 1, col) : false;
      if (top && bottom)
        line += "\xE2\x96\x88";  // █
      else if (top)
        line += "\xE2\x96\x80";  // ▀
      else if (bottom)
        line += "\xE2\x96\x84";  // ▄
      else
        line += ' ';
    }
    lines.push_back(line);
  }
  return lines;
}

}  // namespace zelko::web
