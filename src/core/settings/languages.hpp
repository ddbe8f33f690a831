// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The languages of the word texts: one closed table of ids, locales and each language's own
// punctuation.
//
// In code a language is a `Language`; its text form (the id, "english", "german", …) lives only
// in stored records (settings.language in prefs.json, a result's `language` and mode label) and is
// made and read by languageId and languageFromId.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quillow {

enum class Language {
  English, German, French, Spanish, Portuguese, Italian, Dutch, Swedish, Norwegian, Danish,
  Finnish, Polish, Czech, Hungarian, Romanian, Turkish, Russian, Ukrainian, Greek, Indonesian,
};

inline constexpr std::size_t kLanguageCount = 20;

// How a language writes what the punctuation modifier adds, when its own marks are asked for.
struct LanguagePunctuation {
  std::u32string_view openQuote;   // around a quoted word
  std::u32string_view closeQuote;
  std::u32string_view question;    // a question's end
  bool invertedMarks;              // ¿ and ¡ open a question and an exclamation
};

struct LanguageInfo {
  Language language;
  std::string_view id;      // the stored form and the top bar's label
  std::string_view locale;  // ISO 639-1 code, matched against the system locale
  LanguagePunctuation punctuation;
};

// In menu order; the row of each Language stands at its value.
std::span<const LanguageInfo> languages();
const LanguageInfo& languageInfo(Language language);
std::string_view languageId(Language language);
// The language of a stored id, or nothing for an unknown one.
std::optional<Language> languageFromId(std::string_view id);
// The language of a system locale name ("de_DE.UTF-8", "pt-BR", "nb"), or nothing when no list
// is written in it.
std::optional<Language> languageOfLocale(std::string_view locale);

// A label followed by " · " and a language tag ("words 25", "german" → "words 25 · german"),
// unless the label already ends so: word texts carry their language in the label.
std::string labelWithLanguage(std::string_view label, std::string_view language);

// The first character of a word in upper case, as the language writes it (Turkish i → İ).
std::u32string capitalised(std::u32string word, Language language);

}  // namespace quillow
