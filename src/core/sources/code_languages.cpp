// SPDX-License-Identifier: GPL-3.0-or-later
#include "sources/code_languages.hpp"

namespace quillow {

// Hands out one fixed table of code languages, each row an id, a display name and a difficulty
// from 2 to 5. The function-local static is built on the first call, which the language makes
// thread-safe, and later calls return a reference to that same list, so nothing is copied.
const std::vector<CodeLanguageInfo>& codeLanguages() {
  static const std::vector<CodeLanguageInfo> list{
      {"python", "Python", 2},   {"javascript", "JavaScript", 3}, {"typescript", "TypeScript", 4},
      {"java", "Java", 4},       {"c", "C", 4},                   {"cpp", "C++", 5},
      {"csharp", "C#", 4},       {"go", "Go", 3},                 {"rust", "Rust", 5},
      {"ruby", "Ruby", 2},       {"php", "PHP", 3},               {"swift", "Swift", 4},
      {"kotlin", "Kotlin", 3},   {"scala", "Scala", 4},           {"haskell", "Haskell", 5},
      {"lua", "Lua", 2},         {"bash", "Bash", 4},             {"sql", "SQL", 3},
      {"html", "HTML", 3},       {"css", "CSS", 3},               {"r", "R", 3},
      {"perl", "Perl", 5},       {"dart", "Dart", 3},             {"elixir", "Elixir", 4},
      {"clojure", "Clojure", 5}, {"scheme", "Scheme (Lisp)", 4},
  };
  return list;
}

}  // namespace quillow
