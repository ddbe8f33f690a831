// SPDX-License-Identifier: GPL-3.0-or-later
// The export reader on any bytes: no memory error or undefined behaviour; every test it takes
// passes the checks, keeps its recording through the database's packing, and the contents it
// takes are written and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "formats/data_export.hpp"
#include "formats/export_reader.hpp"
#include "formats/keystroke_codec.hpp"
#include "formats/record_checks.hpp"
#include "fuzz_check.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillow;
  const std::string_view document(reinterpret_cast<const char*>(data), size);
  const ImportReading reading = readExportJson(document);
  if (!reading.contents) return 0;
  QUILLOW_FUZZ_CHECK(reading.taken == reading.contents->tests.size());
  for (const StoredTest& test : reading.contents->tests) {
    QUILLOW_FUZZ_CHECK(isPlausibleTest(test));
    if (test.recording) {
      const auto back = unpackKeystrokes(packKeystrokes(*test.recording), test.recording->text);
      QUILLOW_FUZZ_CHECK(back && *back == test.recording->keystrokes);
    }
  }
  for (const auto& [ch, stats] : reading.contents->keyStats.entries()) QUILLOW_FUZZ_CHECK(isPlausibleKeyStats(stats));
  const ImportReading again = readExportJson(exportJson(*reading.contents, 0));
  QUILLOW_FUZZ_CHECK(again.contents && again.skipped == 0 && *again.contents == *reading.contents);
  return 0;
}
