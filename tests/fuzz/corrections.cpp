// SPDX-License-Identifier: GPL-3.0-or-later
// The readers of a recording's deletions on any bytes: the packed form of the results database and
// the export's JSON columns (an input starting with '{'). What either reads writes back to what
// reads the same again, through both forms.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "formats/corrections.hpp"
#include "formats/record_checks.hpp"
#include "fuzz_check.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillow;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::optional<std::vector<Correction>> read;
  if (!input.empty() && input.front() == '{') {
    const Json value = Json::parse(input, nullptr, false);
    if (value.is_discarded()) return 0;
    read = correctionsFromJson(value);
  } else {
    read = unpackCorrections(input);
    if (read) QUILLOW_FUZZ_CHECK(packCorrections(*read) == input);
  }
  if (!read) return 0;
  const auto unpacked = unpackCorrections(packCorrections(*read));
  QUILLOW_FUZZ_CHECK(unpacked && *unpacked == *read);
  const auto fromJson = correctionsFromJson(Json::parse(correctionsToJson(*read).dump()));
  QUILLOW_FUZZ_CHECK(fromJson && *fromJson == *read);
  TestRecording recording;
  recording.corrections = std::move(read);
  (void)isPlausibleRecording(recording);
  return 0;
}
