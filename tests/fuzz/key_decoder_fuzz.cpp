// Any bytes from the terminal, in any pieces, with the sequence wait ending anywhere.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "terminal/terminal_keys.h"

namespace {

// The keys of `bytes` fed whole, with the wait ending only at the end.
std::vector<zelko::Key> keys_of_whole(std::string_view bytes) {
  zelko::KeyDecoder decoder;
  std::vector<zelko::Key> keys;
  decoder.feed(bytes, keys);
  decoder.take_held(keys);
  return keys;
}

}  // namespace

// The first byte picks the size of the pieces; the bytes after it are the input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t piece = 1 + data[0] % 8;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

  zelko::KeyDecoder decoder;
  std::vector<zelko::Key> keys;
  for (std::size_t at = 0; at < bytes.size(); at += piece)
    decoder.feed(bytes.substr(at, piece), keys);
  decoder.take_held(keys);
  if (decoder.holds_bytes()) std::abort();
  for (const zelko::Key key : keys) {
    if (key.empty()) std::abort();  // a dropped byte never becomes a key
  }
  // However the bytes are cut into pieces, they give the same keys.
  if (keys != keys_of_whole(bytes)) std::abort();

  // The wait may also end after any piece: the decoder stays usable.
  zelko::KeyDecoder hurried;
  std::vector<zelko::Key> hurried_keys;
  for (std::size_t at = 0; at < bytes.size(); at += piece) {
    hurried.feed(bytes.substr(at, piece), hurried_keys);
    hurried.take_held(hurried_keys);
    if (hurried.holds_bytes()) std::abort();
  }
  return 0;
}
