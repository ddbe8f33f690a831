// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/languages.hpp"

#include <array>

#include "text/unicode.hpp"

namespace quillow {

namespace {

using L = Language;
// The marks shared by several languages; a language whose combination occurs once spells it out in
// its own row below.
constexpr LanguagePunctuation kPlain{U"\"", U"\"", U"?", false};
constexpr LanguagePunctuation kGuillemets{U"«", U"»", U"?", false};
constexpr LanguagePunctuation kLowHigh{U"„", U"“", U"?", false};
constexpr LanguagePunctuation kLowRight{U"„", U"”", U"?", false};
constexpr LanguagePunctuation kRight{U"”", U"”", U"?", false};

// languageInfo indexes this table by enum value, so a new language needs its row at the same
// position as in Language. Greek ends a question with a semicolon, hence its own marks.
constexpr std::array kLanguages{
    LanguageInfo{L::English, "english", "en", kPlain},
    LanguageInfo{L::German, "german", "de", kLowHigh},
    LanguageInfo{L::French, "french", "fr", kGuillemets},
    LanguageInfo{L::Spanish, "spanish", "es", {U"«", U"»", U"?", true}},
    LanguageInfo{L::Portuguese, "portuguese", "pt", kGuillemets},
    LanguageInfo{L::Italian, "italian", "it", kGuillemets},
    LanguageInfo{L::Dutch, "dutch", "nl", kPlain},
    LanguageInfo{L::Swedish, "swedish", "sv", kRight},
    LanguageInfo{L::Norwegian, "norwegian", "nb", kGuillemets},
    LanguageInfo{L::Danish, "danish", "da", {U"»", U"«", U"?", false}},
    LanguageInfo{L::Finnish, "finnish", "fi", kRight},
    LanguageInfo{L::Polish, "polish", "pl", kLowRight},
    LanguageInfo{L::Czech, "czech", "cs", kLowHigh},
    LanguageInfo{L::Hungarian, "hungarian", "hu", kLowRight},
    LanguageInfo{L::Romanian, "romanian", "ro", kLowRight},
    LanguageInfo{L::Turkish, "turkish", "tr", kPlain},
    LanguageInfo{L::Russian, "russian", "ru", kGuillemets},
    LanguageInfo{L::Ukrainian, "ukrainian", "uk", kGuillemets},
    LanguageInfo{L::Greek, "greek", "el", {U"«", U"»", U";", false}},
    LanguageInfo{L::Indonesian, "indonesian", "id", kPlain},
};

// Runs at compile time, so a misplaced row stops the build instead of returning another language's
// data.
constexpr bool inEnumOrder() {
  for (std::size_t i = 0; i < kLanguages.size(); ++i)
    if (static_cast<std::size_t>(kLanguages[i].language) != i) return false;
  return true;
}
static_assert(inEnumOrder(), "each language's row stands at its value");
// The order check walks only the rows present and would pass with the last one missing; comparing
// the size catches that.
static_assert(kLanguages.size() == kLanguageCount);

}  // namespace

std::span<const LanguageInfo> languages() { return kLanguages; }

// There is no range check: the argument must be one of the enumerators, for which the assertions
// above guarantee a row.
const LanguageInfo& languageInfo(Language language) { return kLanguages[static_cast<std::size_t>(language)]; }

std::string_view languageId(Language language) { return languageInfo(language).id; }

// The comparison is exact and case-sensitive, so "German" finds nothing.
std::optional<Language> languageFromId(std::string_view id) {
  for (const LanguageInfo& l : kLanguages)
    if (l.id == id) return l.language;
  return std::nullopt;
}

std::optional<Language> languageOfLocale(std::string_view locale) {
  // Cuts off region, encoding and variant: "pt-BR" leaves "pt". Without a separator end is npos
  // and substr takes the whole name.
  const std::size_t end = locale.find_first_of("_-.@");
  std::string code(locale.substr(0, end));
  // Lowers ASCII letters only, which keeps the result independent of the process locale.
  for (char& c : code) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  if (code == "no" || code == "nn") code = "nb";  // one Norwegian list, in Bokmål
  for (const LanguageInfo& l : kLanguages)
    if (l.locale == code) return l.language;
  return std::nullopt;
}

// The separator is part of the compared tag, so a label that merely ends in the language's name,
// such as "my german", still gets " · german" added.
std::string labelWithLanguage(std::string_view label, std::string_view language) {
  const std::string tag = std::string(" \u00b7 ").append(language);
  std::string out(label);
  if (!out.ends_with(tag)) out += tag;
  return out;
}

std::u32string capitalised(std::u32string word, Language language) {
  if (word.empty()) return word;
  if (language == Language::Turkish && word[0] == U'i') word[0] = 0x130;
  else word[0] = toUpper(word[0]);
  return word;
}

}  // namespace quillow
