// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the typing view shows, computed from the session: sizes, counter, carets and pace.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "settings/modes.hpp"
#include "store/store_types.hpp"

namespace quillow {

// Prose, code (code mode and custom code), a project file in the code lab (drawn smaller).
enum class TextKind { Prose, Code, CodeLab };

struct TextSizes {
  TextKind kind;
  int fontSize;
  int lineHeight;
  int visibleLines;
  int linesAbove;  // lines kept above the caret's line when scrolling
};

TextKind textKindOf(Mode mode);
TextSizes textSizesFor(Mode mode, int fontSize, int codeFontSize);

// Start positions of the blank-separated words of a text, for the words counter.
class WordStarts {
 public:
  explicit WordStarts(std::u32string_view text);
  std::size_t total() const { return starts_.size(); }
  // Words whose first character lies before `typedLength`.
  std::size_t begun(std::size_t typedLength) const;

 private:
  std::vector<std::size_t> starts_;
};

struct CounterInput {
  Mode mode;
  Status status;
  double secondsLeft;
  double elapsedMs;
  std::size_t typedLength;
  std::size_t targetLength;
  const WordStarts* words;  // needed for Mode::Words and Mode::Adaptive
};
std::string counterText(const CounterInput& in);

// Positions the pace caret steps through: 0, then one character a step, except that in code
// text a run of blanks at the start of a line is passed in one step.
std::vector<std::size_t> pacePositions(std::u32string_view target, bool codeLike);
double paceStepMs(int targetWpm);
// The pace position after `paceTimeMs` of pace time.
std::size_t pacePositionAt(const std::vector<std::size_t>& positions, double paceTimeMs, int targetWpm);
// The drawn cell of a target position: positions past the accepted text move past the errors.
inline std::size_t cellOfPosition(std::size_t position, std::size_t typedLength, std::size_t errorsLength) {
  return position <= typedLength ? position : position + errorsLength;
}

}  // namespace quillow
