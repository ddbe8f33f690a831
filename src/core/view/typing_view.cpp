// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/typing_view.hpp"

#include <algorithm>
#include <cmath>

#include "metrics/metrics.hpp"

namespace quillow {

TextKind textKindOf(Mode mode) {
  if (mode == Mode::CodeLab) return TextKind::CodeLab;
  if (mode == Mode::Code || mode == Mode::Custom) return TextKind::Code;
  return TextKind::Prose;
}

TextSizes textSizesFor(Mode mode, int fontSize, int codeFontSize) {
  switch (textKindOf(mode)) {
    case TextKind::CodeLab:
      return {TextKind::CodeLab, codeFontSize, roundHalfUp(codeFontSize * 1.5), 22, 11};
    case TextKind::Code: {
      const int size = std::min(fontSize, 22);
      return {TextKind::Code, size, roundHalfUp(size * 1.5), 10, 5};
    }
    case TextKind::Prose:
      break;
  }
  return {TextKind::Prose, fontSize, roundHalfUp(fontSize * 1.8), 3, 1};
}

WordStarts::WordStarts(std::u32string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] != U' ' && (i == 0 || text[i - 1] == U' ')) starts_.push_back(i);
}

std::size_t WordStarts::begun(std::size_t typedLength) const {
  return static_cast<std::size_t>(std::lower_bound(starts_.begin(), starts_.end(), typedLength) - starts_.begin());
}

std::string counterText(const CounterInput& in) {
  if (in.status == Status::Idle) return {};
  if (in.mode == Mode::Time) return std::to_string(static_cast<long long>(std::ceil(in.secondsLeft)));
  if (in.mode == Mode::Code || in.mode == Mode::Custom || in.mode == Mode::CodeLab) {
    return std::to_string(static_cast<long long>(std::floor(in.elapsedMs / 1000))) + "s \u00b7 " +
           std::to_string(in.typedLength) + "/" + std::to_string(in.targetLength) + " chars";
  }
  if (counterCountsWords(in.mode) && in.words)
    return std::to_string(in.words->begun(in.typedLength)) + "/" + std::to_string(in.words->total());
  return std::to_string(in.typedLength) + "/" + std::to_string(in.targetLength);
}

PaceSteps::PaceSteps(std::u32string_view target, bool codeLike) : length_(target.size()) {
  if (!codeLike) return;
  for (std::size_t i = 0; i < target.size();) {
    std::size_t blanks = 0;
    while (i + blanks < target.size() && target[i + blanks] == U' ') ++blanks;
    if (blanks > 1) {
      const std::size_t step = i - skipped_ + 1;
      skipped_ += blanks - 1;
      jumps_.push_back({step, skipped_});
    }
    const std::size_t lineEnd = target.find(U'\n', i + blanks);
    if (lineEnd == std::u32string_view::npos) break;
    i = lineEnd + 1;
  }
}

std::size_t PaceSteps::positionAfter(std::size_t steps) const {
  steps = std::min(steps, count());
  const auto after = std::upper_bound(jumps_.begin(), jumps_.end(), steps,
                                      [](std::size_t s, const Jump& j) { return s < j.step; });
  return steps + (after == jumps_.begin() ? 0 : std::prev(after)->skipped);
}

double paceStepMs(int targetWpm) { return targetWpm > 0 ? 60000.0 / (targetWpm * 5.0) : 0; }

std::size_t pacePositionAt(const PaceSteps& steps, double paceTimeMs, int targetWpm) {
  if (targetWpm <= 0) return 0;
  const double done = std::floor(paceTimeMs / paceStepMs(targetWpm));
  return steps.positionAfter(static_cast<std::size_t>(std::clamp(done, 0.0, static_cast<double>(steps.count()))));
}

}  // namespace quillow
