// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the source lexer knows of one language family: comments, strings and text blocks.
#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace quillow {

struct QuoteRule {
  std::u32string_view open;
  std::u32string_view close;
  bool escapes = true;     // a backslash escapes the next character
  bool multiline = false;  // runs on over line ends (else only after a final backslash)
};

enum class Heredocs : unsigned char {
  None,
  Shell,      // <<EOF, << 'EOF', <<-EOF
  UpperBare,  // Perl and Ruby: <<"EOF", <<~EOS; unquoted only with an upper-case first letter
  Php,        // <<<EOT
};

struct LexRules {
  std::vector<std::u32string_view> lineMarkers;
  std::vector<std::pair<std::u32string_view, std::u32string_view>> blocks;
  bool nestedBlocks = false;
  std::vector<QuoteRule> quotes;  // longest opener first
  bool charLiterals = false;      // ' opens a literal only when it closes just after ('x', '\n')
  bool hashAtWordStart = false;   // # comments only where a word starts (shell, YAML)
  bool dashOperators = false;     // "-->" and the like are operators, not comments (Haskell)
  bool continuedLineComments = false;  // a line comment ending in \ goes on (C, C++)
  bool cppRaw = false;            // R"delim( … )delim"
  bool rustRaw = false;           // r"…", r#"…"#, br"…"
  bool longBrackets = false;      // [[ … ]], [==[ … ]==]
  std::u32string_view longComments;  // "--" (Lua) or "#" (CMake) before a long bracket: a comment
  Heredocs heredoc = Heredocs::None;
  std::pair<std::u32string_view, std::u32string_view> columnBlock;  // =begin … =end, =pod … =cut
  std::vector<std::u32string_view> dataMarkers;  // __END__: the rest is data
  bool fences = false;            // Markdown ``` and ~~~ blocks
  bool indentedBlocks = false;    // YAML "key: |" scalars
  bool backslashChars = false;    // Clojure \a
  bool hashBackslashChars = false;  // Scheme #\a
  bool dollarChars = false;       // Erlang $a
  std::array<bool, 128> interesting{};  // first characters of every form above
};

// The rules for a language id; unknown ids get "#", "//", "/* */" and double-quoted strings.
const LexRules& lexRules(std::string_view languageId);

}  // namespace quillow
