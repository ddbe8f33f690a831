// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/lessons.hpp"

#include <algorithm>
#include <array>

#include "text/unicode.hpp"

namespace quillow {

namespace {

// Turns a table of course steps into lessons and draws the practice texts for them. The keys
// accumulate from row to row, so a lesson's text can use all that earlier rows introduced.
// practiceText sends a request to character drills or to word texts. Word draws come from the list
// words that the lesson's letters can spell, and pseudoWords fills in when these are too few. All
// chance comes from the Random passed in, so the number and order of draws decide the text, and a
// scripted source depends on both.
struct LessonDef {
  const char* title;
  const char32_t* added;
  const char* stage;
};

// Row order is the course order: a row's index becomes the lesson id, and its keys stay available
// to all later rows. Moving or inserting a row therefore shifts ids and the numbers lessonLabel
// writes. An empty second column marks a row that adds no keys.
constexpr std::array<LessonDef, kLessonCount> kDefs{{
    {"Home keys \u00b7 F J", U"fj", "letters"},
    {"Home keys \u00b7 D K", U"dk", "letters"},
    {"Home keys \u00b7 S L", U"sl", "letters"},
    {"Home keys \u00b7 A ;", U"a;", "letters"},
    {"Index reaches \u00b7 G H", U"gh", "letters"},
    {"Home row review", U"", "letters"},
    {"Top row \u00b7 E I", U"ei", "letters"},
    {"Top row \u00b7 R U", U"ru", "letters"},
    {"Top row \u00b7 T Y", U"ty", "letters"},
    {"Top row \u00b7 W O", U"wo", "letters"},
    {"Top row \u00b7 Q P", U"qp", "letters"},
    {"Top + home review", U"", "letters"},
    {"Bottom row \u00b7 V N", U"vn", "letters"},
    {"Bottom row \u00b7 C M", U"cm", "letters"},
    {"Bottom row \u00b7 X ,", U"x,", "letters"},
    {"Bottom row \u00b7 Z .", U"z.", "letters"},
    {"Bottom row \u00b7 B /", U"b/", "letters"},
    {"All letters review", U"", "letters"},
    {"Capitals & Shift", U"", "caps"},
    {"Numbers \u00b7 1\u20130", U"1234567890", "numbers"},
    {"Punctuation \u00b7 . , ? !", U"?!-", "punct"},
    {"Symbols \u00b7 @ # $ %", U"@#$%&*()", "symbols"},
    {"Everything, mixed", U"", "mixed"},
}};

bool isLetter(char32_t c) { return c >= U'a' && c <= U'z'; }

std::vector<Lesson> buildLessons() {
  std::vector<Lesson> out;
  std::u32string keys;
  for (std::size_t i = 0; i < kDefs.size(); ++i) {
    const LessonDef& def = kDefs[i];
    const std::u32string added = def.added;
    // A key that an earlier row already added is not appended again, since a repeat would make it
    // likelier in random draws.
    for (char32_t c : added)
      if (keys.find(c) == std::u32string::npos) keys.push_back(c);
    Lesson lesson;
    lesson.id = static_cast<int>(i);
    lesson.title = def.title;
    // A row without keys of its own gets all keys so far as its focus, so pseudoWords still has
    // something to favour. Row 5 gets the ten keys f j d k s l a ; g h.
    lesson.newKeys = added.empty() ? keys : added;
    lesson.keys = keys;
    std::copy_if(keys.begin(), keys.end(), std::back_inserter(lesson.letters), isLetter);
    lesson.stage = def.stage;
    out.push_back(std::move(lesson));
  }
  return out;
}

std::u32string number(std::size_t n) {
  const std::string digits = std::to_string(n);
  return std::u32string(digits.begin(), digits.end());
}

std::u32string capitalised(std::u32string word) {
  if (!word.empty()) word[0] = toUpper(word[0]);
  return word;
}

// The blank depends on the output so far being non-empty, so the text never starts with one.
std::u32string joined(const std::vector<std::u32string>& items) {
  std::u32string out;
  for (const auto& item : items) {
    if (!out.empty()) out += U' ';
    out += item;
  }
  return out;
}

char32_t pickChar(Random& random, std::u32string_view from) { return from[randomInt(random, from.size())]; }

// The drill pool of the letter stages: the lesson's keys that are letters or ; , . /
std::u32string drillPool(const Lesson& lesson) {
  // Digits and symbols stay out of the pool. In the "mixed" stage they reach a character drill
  // only through the focus keys.
  std::u32string pool;
  for (char32_t c : lesson.keys)
    if (isLetter(c) || c == U';' || c == U',' || c == U'.' || c == U'/') pool.push_back(c);
  return pool;
}

std::u32string keysText(const WordList& list, const Lesson& lesson, Random& random, std::size_t count) {
  if (lesson.stage == "numbers") {
    std::vector<std::u32string> numbers;
    // Gives numbers from 10 to 909, so no single digits.
    for (std::size_t i = 0; i < count; ++i) numbers.push_back(number(randomInt(random, 900) + 10));
    return joined(numbers);
  }
  if (lesson.stage == "punct" || lesson.stage == "symbols") {
    // The argument of value_or is built even when lessonWords succeeds, so its draws are always
    // used up after those of lessonWords. In the fallback the whole drill is one item and gets at
    // most one added key below.
    std::vector<std::u32string> items = lessonWords(list, lesson.letters, count, random)
                                            .value_or(std::vector<std::u32string>{
                                                pseudoWords(lesson.letters, lesson.letters, count, random)});
    for (auto& item : items)
      if (random.next() < 0.6) item += pickChar(random, lesson.newKeys);
    return joined(items);
  }
  return pseudoWords(drillPool(lesson), lesson.newKeys, count, random);
}

std::u32string wordsText(const WordList& list, const Lesson& lesson, Random& random, std::size_t count) {
  auto drawn = lessonWords(list, lesson.letters, count, random);
  // The early lessons have few letters, so fewer than 12 words may fit; the drill then uses all
  // the lesson's keys, not just its letters.
  if (!drawn) return pseudoWords(lesson.keys, lesson.newKeys, count, random);
  std::vector<std::u32string> words = std::move(*drawn);
  const std::string& stage = lesson.stage;
  if (stage == "caps") {
    for (auto& w : words)
      if (random.next() < 0.4) w = capitalised(std::move(w));
  } else if (stage == "numbers") {
    for (auto& w : words)
      if (random.next() < 0.25) w = number(randomInt(random, 9000) + 10);
  } else if (stage == "punct") {
    words.front() = capitalised(std::move(words.front()));
    static constexpr std::u32string_view kEnds = U"..?!";
    // One draw decides each word but the last: below 0.06 adds a comma, from 0.06 to 0.14 an end
    // mark, and the rest nothing. A draw of 0.10 ends the sentence and capitalises the next word.
    // The full stop stands twice in kEnds, so it makes up half of the end marks.
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
      const double r = random.next();
      if (r < 0.06) {
        words[i] += U',';
      } else if (r < 0.14) {
        words[i] += pickChar(random, kEnds);
        words[i + 1] = capitalised(std::move(words[i + 1]));
      }
    }
  } else if (stage == "symbols") {
    static constexpr std::u32string_view kSymbols = U"@#$%&*()";
    for (auto& w : words)
      if (random.next() < 0.3) w.insert(w.begin(), pickChar(random, kSymbols));
  } else if (stage == "mixed") {
    static constexpr std::u32string_view kMarks = U",.;!?";
    bool capitaliseNext = true;
    for (std::size_t i = 0; i < words.size(); ++i) {
      if (capitaliseNext) {
        words[i] = capitalised(std::move(words[i]));
        capitaliseNext = false;
      }
      // The number replaces a word that may just have been capitalised, and the capital is not
      // carried over to the next word.
      if (random.next() < 0.15) words[i] = number(randomInt(random, 900) + 1);
      // The position is tested first, so the last word takes no draw here and gets no mark. A
      // comma or semicolon leaves the next word in lower case.
      if (i + 1 < words.size() && random.next() < 0.12) {
        const char32_t mark = pickChar(random, kMarks);
        words[i] += mark;
        capitaliseNext = mark == U'.' || mark == U'!' || mark == U'?';
      }
    }
  }
  return joined(words);
}

}  // namespace

const std::vector<Lesson>& lessons() {
  // Built on the first call and kept until the program ends, so references from lessonAt stay
  // valid.
  static const std::vector<Lesson> all = buildLessons();
  return all;
}

const Lesson& lessonAt(int id) { return lessons()[static_cast<std::size_t>(std::clamp(id, 0, kLessonCount - 1))]; }

// lessonOfLabel reads this form back, so the "L", the number counted from 1 and the blank after it
// must stay in step with it.
std::string lessonLabel(int lessonId, std::string_view kind) {
  return "practice L" + std::to_string(lessonId + 1) + " " + std::string(kind);
}

std::u32string pseudoWords(std::u32string_view pool, std::u32string_view focus, std::size_t count,
                           Random& random) {
  std::u32string out;
  // Drawing from two empty sets would index past the end, so this case gives an empty text.
  if (pool.empty() && focus.empty()) return out;
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) out += U' ';
    const std::size_t length = 2 + randomInt(random, 4);
    for (std::size_t j = 0; j < length; ++j) {
      // With focus keys, each character takes one draw to choose the set and another to choose the
      // character; without them only the second is taken. An empty pool sends everything to the
      // focus.
      const bool fromFocus = !focus.empty() && (random.next() < 0.55 || pool.empty());
      out += pickChar(random, fromFocus ? focus : pool);
    }
  }
  return out;
}

std::vector<std::u32string> lessonWordCandidates(const WordList& list, std::u32string_view letters) {
  std::vector<std::u32string> out;
  for (const auto& word : list.words()) {
    if (word.size() < 2) continue;
    // The match is exact, so a word with a capital or an apostrophe drops out when `letters` holds
    // only a to z.
    if (std::all_of(word.begin(), word.end(), [&](char32_t c) { return letters.find(c) != letters.npos; }))
      out.push_back(word);
  }
  return out;
}

std::optional<std::vector<std::u32string>> lessonWords(const WordList& list, std::u32string_view letters,
                                                       std::size_t count, Random& random) {
  const std::vector<std::u32string> candidates = lessonWordCandidates(list, letters);
  // With so few candidates the text would repeat the same words over and over, so the caller is
  // left to choose another source.
  if (candidates.size() < 12) return std::nullopt;
  std::vector<std::u32string> out;
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i) out.push_back(pick(random, candidates));
  return out;
}

std::u32string practiceText(const WordList& list, int lessonId, std::string_view kind, Random& random,
                            std::size_t count) {
  const Lesson& lesson = lessonAt(lessonId);
  return kind == "keys" ? keysText(list, lesson, random, count) : wordsText(list, lesson, random, count);
}

std::u32string weakKeyDrill(const std::vector<char32_t>& chars, Random& random, std::size_t count) {
  std::u32string focus;
  for (char32_t c : chars) focus.push_back(toLower(c));
  if (focus.empty()) focus = U"fj";
  // The focus keys are in the pool too, so they also turn up in the remaining 45% of draws. For q
  // alone the pool has 8 characters, and q comes up with probability 0.55 + 0.45 / 8, about 0.61.
  const std::u32string pool = focus + U"asdfjkl";
  return pseudoWords(pool, focus, count, random);
}

}  // namespace quillow
