// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/corrections.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "formats/keystroke_codec.hpp"

namespace quillow {

namespace {

// Converts corrections to and from two forms, a compact byte string and a JSON object. The bytes
// are this format number followed by entries of 12 bytes: the time in whole microseconds (8
// bytes), then the removed count (4 bytes), both low byte first. Both readers pass each entry
// through plausible() and return nothing at all if one fails.
constexpr unsigned char kFormat = 1;
constexpr std::size_t kEntryBytes = 12;
// Longer than any test: a time past it is damage, and stays exact in a double's microseconds.
constexpr double kMaxMs = 1e12;

void putLe(std::string& out, std::uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
}

// Does no bounds check: the caller must have made sure that the bytes exist. The cast to unsigned
// char stops bytes from 0x80 up from being sign-extended into the higher ones.
std::uint64_t getLe(std::string_view in, std::size_t at, int bytes) {
  std::uint64_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= std::uint64_t(static_cast<unsigned char>(in[at + i])) << (8 * i);
  return v;
}

// The upper bound on removed makes the later narrowing to 32 bits lossless.
bool plausible(double ms, std::uint64_t removed) {
  return std::isfinite(ms) && ms >= 0 && ms <= kMaxMs && removed >= 1 && removed <= UINT32_MAX;
}

}  // namespace

std::string packCorrections(const std::vector<Correction>& corrections) {
  std::string out;
  out.reserve(1 + corrections.size() * kEntryBytes);
  out.push_back(char(kFormat));
  for (const Correction& c : corrections) {
    // Clamping keeps the product at 1e15 or less, well within what llround can return; a time that
    // is not finite is stored as 0.
    const double ms = std::isfinite(c.t) ? std::clamp(c.t, 0.0, kMaxMs) : 0.0;
    // Times are rounded to the microsecond: 12.3456 ms is stored as 12346 and read back as 12.346.
    putLe(out, std::uint64_t(std::llround(ms * 1000.0)), 8);
    putLe(out, c.removed, 4);
  }
  return out;
}

std::optional<std::vector<Correction>> unpackCorrections(std::string_view bytes) {
  // The empty test comes first because bytes[0] and size - 1 rely on it. A lone format byte is a
  // valid empty list; 25 bytes hold two entries, 20 are refused.
  if (bytes.empty() || static_cast<unsigned char>(bytes[0]) != kFormat || (bytes.size() - 1) % kEntryBytes != 0)
    return std::nullopt;
  std::vector<Correction> out;
  out.reserve((bytes.size() - 1) / kEntryBytes);
  for (std::size_t at = 1; at < bytes.size(); at += kEntryBytes) {
    const std::uint64_t micros = getLe(bytes, at, 8);
    const std::uint64_t removed = getLe(bytes, at + 8, 4);
    // An oversized time becomes -1, which plausible() refuses.
    const double ms = micros > std::uint64_t(kMaxMs * 1000.0) ? -1.0 : double(micros) / 1000.0;
    if (!plausible(ms, removed)) return std::nullopt;
    out.push_back({ms, std::uint32_t(removed)});
  }
  return out;
}

// Writes two parallel arrays, so index i in both describes the same correction.
Json correctionsToJson(const std::vector<Correction>& corrections) {
  Json t = Json::array(), removed = Json::array();
  for (const Correction& c : corrections) {
    t.push_back(c.t);
    removed.push_back(c.removed);
  }
  return Json{{"t", std::move(t)}, {"removed", std::move(removed)}};
}

std::optional<std::vector<Correction>> correctionsFromJson(const Json& value) {
  if (!value.is_object()) return std::nullopt;
  const auto t = value.find("t"), removed = value.find("removed");
  if (t == value.end() || removed == value.end() || !t->is_array() || !removed->is_array() ||
      t->size() != removed->size())
    return std::nullopt;
  std::vector<Correction> out;
  out.reserve(t->size());
  for (std::size_t i = 0; i < t->size(); ++i) {
    const Json& ms = (*t)[i];
    const Json& n = (*removed)[i];
    // Fractional and negative counts are refused here, before the conversion to an unsigned number
    // could alter them.
    if (!ms.is_number() || !n.is_number_unsigned()) return std::nullopt;
    // The range check and the result use the time returned here, not the number as it stood in the
    // JSON.
    const double at = keptKeystrokeTime(ms.get<double>());
    const std::uint64_t count = n.get<std::uint64_t>();
    if (!plausible(at, count)) return std::nullopt;
    out.push_back({at, std::uint32_t(count)});
  }
  return out;
}

}  // namespace quillow
