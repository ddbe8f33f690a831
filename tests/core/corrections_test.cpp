// SPDX-License-Identifier: GPL-3.0-or-later
// A recording's deletions: the packed form reads back exactly, and a damaged one is refused.
#include <gtest/gtest.h>

#include "formats/corrections.hpp"

namespace quillow {
namespace {

// Round-trips deletions through packed bytes and through JSON text, then feeds damaged forms to
// the same two readers, which must answer with no value. The sample repeats a time, so equal times
// must be accepted, and its 4,000,000,000 fits 32 bits only when unsigned.
const std::vector<Correction> kSample{{0, 1}, {180.125, 1}, {9'876'543.25, 7}, {9'876'543.25, 4'000'000'000u}};

TEST(Corrections, PackedAndJsonFormsReadBackExactly) {
  EXPECT_EQ(unpackCorrections(packCorrections(kSample)), kSample);
  EXPECT_EQ(unpackCorrections(packCorrections({})), std::vector<Correction>{}) << "none is not the same as not kept";
  // One leading byte, then 12 per deletion: the four samples take 49 bytes.
  EXPECT_EQ(packCorrections(kSample).size(), 1 + 12 * kSample.size());
  EXPECT_EQ(correctionsFromJson(Json::parse(correctionsToJson(kSample).dump())), kSample);
}

TEST(Corrections, DamagedFormsAreRefused) {
  const std::string good = packCorrections(kSample);
  // With one deletion, bytes 1 to 8 hold the time and 9 to 12 the count, low byte first, so
  // clearing byte 9 turns 1 into 0.
  std::string zero = packCorrections({{5, 1}});
  zero[9] = 0;  // removed 0
  std::string far = packCorrections({{5, 1}});
  far[8] = char(0x7F);  // a time ~9e18 us
  for (const std::string& bad : {std::string(), good.substr(0, good.size() - 1), std::string("\x02"), zero, far})
    EXPECT_FALSE(unpackCorrections(bad).has_value()) << bad.size();

  for (const char* bad : {R"({"t": [1], "removed": []})", R"({"t": [-1], "removed": [1]})",
                          R"({"t": [1], "removed": [0]})", R"({"t": [1], "removed": [-2]})",
                          R"({"t": ["1"], "removed": [1]})", R"({"t": [1]})", R"([1, 2])",
                          R"({"t": [1], "removed": [1.5]})", R"({"t": [1], "removed": [5000000000]})"})
    EXPECT_FALSE(correctionsFromJson(Json::parse(bad)).has_value()) << bad;
}

}  // namespace
}  // namespace quillow
