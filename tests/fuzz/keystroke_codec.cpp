// SPDX-License-Identifier: GPL-3.0-or-later
// The keystroke codec on any bytes: the first line is the text, the rest the packed keys.
// Whatever unpacks packs again to the same keys; no sum or difference overflows on the way.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "formats/keystroke_codec.hpp"
#include "formats/record_checks.hpp"
#include "fuzz_check.hpp"
#include "text/unicode.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillow;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t cut = input.find('\n');
  const std::u32string text = fromUtf8(input.substr(0, cut == std::string_view::npos ? 0 : cut));
  const std::string_view packed = cut == std::string_view::npos ? input : input.substr(cut + 1);
  const auto keys = unpackKeystrokes(packed, text);
  if (!keys) return 0;
  const TestRecording recording{text, *keys};
  const auto again = unpackKeystrokes(packKeystrokes(recording), text);
  QUILLOW_FUZZ_CHECK(again && *again == *keys);
  (void)isPlausibleRecording(recording);
  return 0;
}
