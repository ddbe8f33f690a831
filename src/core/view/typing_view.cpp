// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/typing_view.hpp"

#include <algorithm>
#include <cmath>

#include "metrics/metrics.hpp"

namespace quillow {

// Turns a mode, sizes and typing progress into what the view shows: text sizes, the counter's text
// and the place of the pace caret. The functions keep no state of their own. For the pace, the
// list of positions is built once from the target, and elapsed pace time divided by the step
// length then gives an index into it.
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
      // Code text stops growing at 22: a font size of 30 gives size 22 and line height 33.
      const int size = std::min(fontSize, 22);
      return {TextKind::Code, size, roundHalfUp(size * 1.5), 10, 5};
    }
    case TextKind::Prose:
      break;
  }
  return {TextKind::Prose, fontSize, roundHalfUp(fontSize * 1.8), 3, 1};
}

WordStarts::WordStarts(std::u32string_view text) {
  // Only a blank separates words, and a run of blanks counts once: "ab  cd" starts words at 0 and
  // 4.
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] != U' ' && (i == 0 || text[i - 1] == U' ')) starts_.push_back(i);
}

std::size_t WordStarts::begun(std::size_t typedLength) const {
  // The number of starts below typedLength: with starts 0 and 4, a length of 4 gives 1 and a
  // length of 5 gives 2.
  return static_cast<std::size_t>(std::lower_bound(starts_.begin(), starts_.end(), typedLength) - starts_.begin());
}

std::string counterText(const CounterInput& in) {
  if (in.status == Status::Idle) return {};
  // Rounded up, so 0.2 seconds left still shows 1.
  if (in.mode == Mode::Time) return std::to_string(static_cast<long long>(std::ceil(in.secondsLeft)));
  if (in.mode == Mode::Code || in.mode == Mode::Custom || in.mode == Mode::CodeLab) {
    return std::to_string(static_cast<long long>(std::floor(in.elapsedMs / 1000))) + "s \u00b7 " +
           std::to_string(in.typedLength) + "/" + std::to_string(in.targetLength) + " chars";
  }
  // Without words, these modes fall through to the character count below.
  if ((in.mode == Mode::Words || in.mode == Mode::Adaptive) && in.words)
    return std::to_string(in.words->begun(in.typedLength)) + "/" + std::to_string(in.words->total());
  return std::to_string(in.typedLength) + "/" + std::to_string(in.targetLength);
}

std::vector<std::size_t> pacePositions(std::u32string_view target, bool codeLike) {
  std::vector<std::size_t> positions{0};
  std::size_t i = 0;
  while (i < target.size()) {
    const bool lineStart = i == 0 || target[i - 1] == U'\n';
    // In code text, "a\n  b" gives 0, 1, 2, 4, 5: the two leading blanks take one step.
    if (codeLike && lineStart && target[i] == U' ') {
      while (i < target.size() && target[i] == U' ') ++i;
    } else {
      ++i;
    }
    positions.push_back(i);
  }
  return positions;
}

// Five characters count as a word, so 60 words a minute give 200 ms a step.
double paceStepMs(int targetWpm) { return targetWpm > 0 ? 60000.0 / (targetWpm * 5.0) : 0; }

std::size_t pacePositionAt(const std::vector<std::size_t>& positions, double paceTimeMs, int targetWpm) {
  if (positions.empty() || targetWpm <= 0) return 0;
  const double steps = std::floor(paceTimeMs / paceStepMs(targetWpm));
  const double last = static_cast<double>(positions.size() - 1);
  // Clamped before the cast, since a negative double has no valid unsigned value; late times stay
  // on the last position.
  return positions[static_cast<std::size_t>(std::clamp(steps, 0.0, last))];
}

}  // namespace quillow
