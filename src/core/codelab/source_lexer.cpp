// SPDX-License-Identifier: GPL-3.0-or-later
#include "codelab/source_lexer.hpp"

#include <string>

#include "codelab/lexer_rules.hpp"
#include "text/lines.hpp"

namespace quillow {

namespace {

using View = std::u32string_view;

// Everything above ASCII counts as a word character, so an accented letter before a marker or a
// quote prefix joins the word just as a plain letter does.
bool isWordChar(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') || c == U'_' || c > 0x7F;
}

// What the lexer is inside of between characters, and across line ends.
struct Scan {
  // Block covers inline and column comments, LineContinued a line comment carried over by a final
  // backslash. The other fields are left stale on return to Code, so they mean something only for
  // the kind that set them.
  enum Kind : unsigned char { Code, Block, LineContinued, String, Heredoc, Fence, Indented, Data } kind = Code;
  std::u32string close;  // of a block or string; a heredoc's terminator; a fence's run
  bool escapes = false;
  bool multiline = false;
  int depth = 0;                       // nested block comments
  std::size_t indent = 0;              // an indented block's parent indentation
  std::vector<std::u32string> heredocs;  // terminators waiting for the end of the line
};

// A finished line comment leaves the kind at Code, so Comment is reported only for block comments
// and continued line comments.
LineState stateOf(const Scan& s) {
  switch (s.kind) {
    case Scan::Code: return LineState::Code;
    case Scan::Block:
    case Scan::LineContinued: return LineState::Comment;
    default: return LineState::Text;
  }
}

std::size_t indentation(View line) { return line.size() - trimStart(line).size(); }

// Runs as a state machine fed one line at a time. line() first offers the line to lineStart(),
// which settles forms that are recognised by whole lines; what remains goes to scan(), which steps
// through the characters with code(), block() or string(). Each step returns the index to go on
// from, and s_ carries the state over to the next line, so lines must arrive in file order.
class Lexer {
 public:
  explicit Lexer(const LexRules& rules) : r_(rules) {}

  LineStates line(View raw) {
    // With trailing blanks gone, a backslash followed by spaces still counts as the last character
    // for continuations.
    const View line = trimEnd(raw);
    LineStates states{stateOf(s_), LineState::Code};
    const Scan before = s_;
    if (!lineStart(line)) scan(line);
    // A heredoc body starts only after its opening line has been scanned to the end, since code
    // may follow the <<EOF. The first queued terminator becomes active and the others wait their
    // turn.
    if (s_.kind == Scan::Code && !s_.heredocs.empty()) {
      s_.kind = Scan::Heredoc;
      s_.close = s_.heredocs.front();
      s_.heredocs.erase(s_.heredocs.begin());
    }
    states.end = stateOf(s_);
    states.same = s_.kind == before.kind && s_.heredocs == before.heredocs &&
                  (s_.kind == Scan::Code || (s_.depth == before.depth && s_.close == before.close && s_.indent == before.indent));
    return states;
  }

 private:
  // Whole-line forms; true when the line is fully handled.
  bool lineStart(View line) {
    const View text = trimStart(line);
    switch (s_.kind) {
      case Scan::Data: return true;
      case Scan::Heredoc:
        // For PHP the terminator may be followed by more code: "EOT;" closes, "EOTX" does not. The
        // index is in range because an exact match was already accepted by the first test.
        if (text == s_.close || (r_.heredoc == Heredocs::Php && text.starts_with(s_.close) &&
                                 !isWordChar(text[s_.close.size()]))) {
          s_.kind = Scan::Code;
          if (!s_.heredocs.empty()) {
            s_.kind = Scan::Heredoc;
            s_.close = s_.heredocs.front();
            s_.heredocs.erase(s_.heredocs.begin());
          }
        }
        return true;
      case Scan::Fence:
        // The closing run must consist of the fence character alone and be at least as long as the
        // opening one: "````" closes "```", while "```cpp" does not.
        if (indentation(line) < 4 && text.starts_with(s_.close) &&
            text.find_first_not_of(s_.close.front()) == View::npos)
          s_.kind = Scan::Code;
        return true;
      case Scan::Indented:
        // Blank lines stay inside the scalar whatever their indentation. The first line that is
        // not deeper than the parent leaves it and falls through to the checks below, as it may
        // open another block itself.
        if (text.empty() || indentation(line) > s_.indent) return true;
        s_.kind = Scan::Code;
        break;
      case Scan::Block:
        // Column blocks never set close; their end marker is matched here and must stand at column
        // 0. The whole closing line belongs to the comment, so nothing after the marker is
        // scanned.
        if (!r_.columnBlock.first.empty()) {
          if (line.starts_with(r_.columnBlock.second)) s_.kind = Scan::Code;
          return true;
        }
        return false;
      default: break;
    }
    if (s_.kind != Scan::Code) return false;
    // Compared with the untrimmed start, so an indented marker is ignored. Testing the first and
    // last entries covers a list of one or two markers. Once in Data, no later line leaves it.
    if (!r_.dataMarkers.empty() && (line == r_.dataMarkers[0] || line == r_.dataMarkers.back())) {
      s_.kind = Scan::Data;
      return true;
    }
    // An opener of one character, "=", needs a lower-case letter after it: "=head1" opens a block,
    // "= 5" does not. A longer one must end as a word, so "=begin" opens and "=beginner" does not.
    if (!r_.columnBlock.first.empty() && line.starts_with(r_.columnBlock.first) &&
        (line.size() == r_.columnBlock.first.size() || r_.columnBlock.first.size() == 1 ||
         !isWordChar(line[r_.columnBlock.first.size()]))) {
      // "=begin" … "=end" (Ruby) or "=head1" … "=cut" (Perl documentation)
      if (r_.columnBlock.first.size() > 1 || (line.size() > 1 && line[1] >= U'a' && line[1] <= U'z')) {
        s_.kind = Scan::Block;
        return true;
      }
    }
    if (r_.fences && indentation(line) < 4 && (text.starts_with(U"```") || text.starts_with(U"~~~"))) {
      const std::size_t run = text.find_first_not_of(text.front());
      s_.kind = Scan::Fence;
      // Only the run is kept, not the language name after it: "```cpp" stores "```", and "~~~~"
      // stores all four characters.
      s_.close = std::u32string(run == View::npos ? text.size() : run, text.front());
      return true;
    }
    if (r_.indentedBlocks) {
      // YAML block scalars: "key: |", "- >-", "|2"
      View t = text;
      // A trailing comment and then the chomping and indentation signs are cut off, so "key: |2- #
      // note" is reduced to "key: |". The bar must then stand alone or after a space, which keeps
      // "a||" out.
      if (const auto hash = t.find(U" #"); hash != View::npos) t = trimEnd(t.substr(0, hash));
      while (!t.empty() && (t.back() == U'-' || t.back() == U'+' || (t.back() >= U'0' && t.back() <= U'9'))) t.remove_suffix(1);
      if (!t.empty() && (t.back() == U'|' || t.back() == U'>') &&
          (t.size() == 1 || t[t.size() - 2] == U' ')) {
        s_.kind = Scan::Indented;
        s_.indent = indentation(line);
        return true;
      }
    }
    return false;
  }

  void scan(View line) {
    std::size_t i = 0;
    // A step may return an index past the end, for instance when a backslash is the last
    // character, so the loop tests for less than the size.
    while (i < line.size()) {
      switch (s_.kind) {
        case Scan::Code: i = code(line, i); break;
        case Scan::Block: i = block(line, i); break;
        case Scan::String: i = string(line, i); break;
        case Scan::LineContinued: i = line.size(); break;
        default: return;
      }
    }
    if (s_.kind == Scan::LineContinued && !(line.ends_with(U'\\'))) s_.kind = Scan::Code;
    // A single-line string still open here is dropped back to Code, so that one unmatched quote
    // cannot swallow the lines below it.
    if (s_.kind == Scan::String && !s_.multiline && !(line.ends_with(U'\\') && oddBackslashes(line))) s_.kind = Scan::Code;
  }

  static bool oddBackslashes(View line) {
    std::size_t n = 0;
    while (n < line.size() && line[line.size() - 1 - n] == U'\\') ++n;
    // Backslashes pair up as escaped backslashes; only an odd one is left over to escape the line
    // end. Two at the end finish the string, three continue it.
    return n % 2 == 1;
  }

  void enterString(std::u32string close, bool escapes, bool multiline) {
    s_.kind = Scan::String;
    s_.close = std::move(close);
    s_.escapes = escapes;
    s_.multiline = multiline;
  }

  // The forms are tried in a fixed order and the first match wins, so a line marker that is a
  // prefix of another opener hides that opener. Without a match the scan moves on by one
  // character.
  std::size_t code(View line, std::size_t i) {
    const char32_t c = line[i];
    // The table has 128 entries, so the range test must come first; characters beyond ASCII go
    // through the full checks.
    if (c < 0x80 && !r_.interesting[c]) return i + 1;
    const View rest = line.substr(i);
    const char32_t before = i ? line[i - 1] : U' ';
    for (View marker : r_.lineMarkers) {
      if (!rest.starts_with(marker)) continue;
      // Keeps the # in a#b, $# and ${#name} from starting a comment.
      if (marker == U"#" && r_.hashAtWordStart && (isWordChar(before) || before == U'$' || before == U'{')) continue;
      if (marker == U"#" && before == U'$') continue;
      if (marker == U"--" && r_.dashOperators && rest.size() > 2 && View(U"!#$%&*+./<=>?@\\^|~:").find(rest[2]) != View::npos) continue;
      if (marker == U"%" && before == U'\\') continue;
      // The rest of the line is skipped, so quotes and block openers within a line comment have no
      // effect.
      s_.kind = r_.continuedLineComments && line.ends_with(U'\\') ? Scan::LineContinued : Scan::Code;
      return line.size();
    }
    for (const auto& [open, close] : r_.blocks) {
      if (!rest.starts_with(open)) continue;
      s_.kind = Scan::Block;
      s_.close = std::u32string(close);
      s_.depth = 1;
      blockOpen_ = open;
      return i + open.size();
    }
    // Has to run while the index is still on the prefix letter: one step later the quote would
    // match an ordinary rule with escapes. Zero can mean no match because a match returns an index
    // beyond i.
    if (std::size_t n = rawString(line, i, before)) return n;
    if (r_.heredoc != Heredocs::None && c == U'<') {
      if (std::size_t n = heredoc(line, i)) return n;
    }
    // The first opener that fits is taken, which is why the rules list the longest first: with "
    // ahead of """, a docstring would read as an empty string and a new quote.
    for (const QuoteRule& q : r_.quotes) {
      if (!rest.starts_with(q.open)) continue;
      enterString(std::u32string(q.close), q.escapes, q.multiline);
      return i + q.open.size();
    }
    if (c == U'\'' && r_.charLiterals) return charLiteral(line, i, before);
    if (c == U'\\' && r_.backslashChars) return i + 2;          // Clojure \" and \;
    if (c == U'#' && r_.hashBackslashChars && rest.starts_with(U"#\\")) return i + 3;  // Scheme #\"
    if (c == U'$' && r_.dollarChars) return i + 2;              // Erlang $"
    return i + 1;
  }

  // 'x', '\n', '\x41' close on their line; a lone ' is an apostrophe, lifetime or digit separator.
  std::size_t charLiteral(View line, std::size_t i, char32_t before) {
    // After an ASCII word character the quote is a separator, as in 1'000, unless that character
    // can end an encoding prefix (L, u, U, u8).
    if (isWordChar(before) && before < 0x80 && !(before == U'L' || before == U'u' || before == U'U' || before == U'8'))
      return i + 1;
    if (i + 2 < line.size() && line[i + 1] != U'\\' && line[i + 2] == U'\'') return i + 3;
    if (i + 1 < line.size() && line[i + 1] == U'\\') {
      // The search starts beyond the escaped character, so in '\'' it finds the last quote, not
      // the escaped one. The limit of 12 leaves room for '\U0001F600', whose closing quote is 11
      // places on.
      const std::size_t end = line.find(U'\'', i + 3);
      if (end != View::npos && end - i <= 12) return end + 1;
    }
    return i + 1;
  }

  std::size_t rawString(View line, std::size_t i, char32_t before) {
    const char32_t c = line[i];
    if (r_.cppRaw && c == U'R' && i + 1 < line.size() && line[i + 1] == U'"') {
      const bool prefixOk = !isWordChar(before) || (i >= 1 && (before == U'L' || before == U'u' || before == U'U' ||
                                                               (before == U'8' && i >= 2 && line[i - 2] == U'u')));
      const std::size_t paren = line.find(U'(', i + 2);
      if (prefixOk && paren != View::npos && paren - i - 2 <= 16) {
        // The delimiter becomes part of the closer: R"xy(a)b)xy" closes at )xy" and the first
        // parenthesis is plain text.
        enterString(U")" + std::u32string(line.substr(i + 2, paren - i - 2)) + U"\"", false, true);
        return paren + 1;
      }
    }
    if (r_.rustRaw && (c == U'r' || c == U'b') && !isWordChar(before)) {
      std::size_t j = i + 1;
      if (c == U'b' && j < line.size() && line[j] == U'r') ++j;
      const std::size_t hashes = line.find_first_not_of(U'#', j);
      // A raw identifier such as r#type fails here, because no quote follows the hashes. For
      // r##"…"## the closer is a quote and two hashes, so a quote with a single hash stays inside.
      if (hashes != View::npos && line[hashes] == U'"' && (hashes > j || c == U'r')) {
        enterString(U"\"" + std::u32string(hashes - j, U'#'), false, true);
        return hashes + 1;
      }
    }
    if (r_.longBrackets && c == U'[') {
      const std::size_t eq = line.find_first_not_of(U'=', i + 1);
      if (eq != View::npos && line[eq] == U'[') {
        // The closer needs the same number of equals signs: [==[ is closed by ]==], not by ]].
        const std::u32string level(eq - i - 1, U'=');
        const bool comment = (r_.longComments == U"--" && i >= 2 && line.substr(i - 2, 2) == U"--") ||
                             (r_.longComments == U"#" && before == U'#');
        if (comment) {
          s_.kind = Scan::Block;
          s_.close = U"]" + level + U"]";
          s_.depth = 1;
          // Clears the opener of an earlier block, so that block() does not count it as nesting
          // inside this comment.
          blockOpen_ = {};
        } else {
          enterString(U"]" + level + U"]", false, true);
        }
        return eq + 1;
      }
    }
    return 0;
  }

  // "<<EOF", "<<-'EOF'", "<<~EOS", "<<<EOT": the body starts on the next line.
  std::size_t heredoc(View line, std::size_t i) {
    // The look back keeps a match from starting in the middle of a run of < characters.
    if (!line.substr(i).starts_with(U"<<") || (i > 0 && line[i - 1] == U'<')) return 0;
    std::size_t j = i + 2;
    if (r_.heredoc == Heredocs::Php) {
      if (j >= line.size() || line[j] != U'<') return 0;
      ++j;
    } else if (j < line.size() && line[j] == U'<') {
      return i + 3;  // a here-string
    }
    if (j < line.size() && (line[j] == U'-' || line[j] == U'~') && r_.heredoc != Heredocs::Php) ++j;
    // Ruby and Perl are left out, so "list << Item" stays an operator: the name would have to
    // follow at once.
    if (r_.heredoc == Heredocs::Shell || r_.heredoc == Heredocs::Php)
      while (j < line.size() && line[j] == U' ') ++j;
    if (j < line.size() && line[j] == U'\\') ++j;
    char32_t quote = 0;
    if (j < line.size() && (line[j] == U'"' || line[j] == U'\'')) quote = line[j++];
    const std::size_t start = j;
    while (j < line.size() && isWordChar(line[j])) ++j;
    // A digit cannot start a name, which keeps shifts such as 1<<3 in code.
    if (j == start || (line[start] >= U'0' && line[start] <= U'9')) return 0;
    if (!quote && r_.heredoc == Heredocs::UpperBare && !(line[start] >= U'A' && line[start] <= U'Z') && line[start] != U'_')
      return 0;
    if (quote) {
      if (j >= line.size() || line[j] != quote) return 0;
      ++j;
    }
    // Queued rather than entered, since the rest of the line is still code and may hold a second
    // one, as in "cat <<A <<B". With a quote, j already stands past it, hence the j - 1.
    s_.heredocs.emplace_back(line.substr(start, (quote ? j - 1 : j) - start));
    return j;
  }

  std::size_t block(View line, std::size_t i) {
    const View rest = line.substr(i);
    if (r_.nestedBlocks && !blockOpen_.empty() && rest.starts_with(blockOpen_)) {
      ++s_.depth;
      return i + blockOpen_.size();
    }
    if (rest.starts_with(s_.close)) {
      if (--s_.depth == 0) s_.kind = Scan::Code;
      return i + s_.close.size();
    }
    return i + 1;
  }

  std::size_t string(View line, std::size_t i) {
    // Tested before the closer, so an escaped quote does not end the string.
    if (s_.escapes && line[i] == U'\\') return i + 2;
    if (line.substr(i).starts_with(s_.close)) {
      s_.kind = Scan::Code;
      return i + s_.close.size();
    }
    return i + 1;
  }

  // Held by reference, so the rules must outlive the lexer.
  const LexRules& r_;
  Scan s_;
  // Kept between lines, as a nested opener may come on a later line than the first. Empty for
  // long-bracket comments.
  View blockOpen_;
};

}  // namespace

// One lexer serves the whole file, so entry i depends on all lines before it. A multi-line text
// that never closes makes every later line Text, and the cleaning then keeps them.
std::vector<LineStates> lexLines(const std::vector<std::u32string_view>& lines, std::string_view languageId) {
  Lexer lexer(lexRules(languageId));
  std::vector<LineStates> out;
  out.reserve(lines.size());
  for (View line : lines) out.push_back(lexer.line(line));
  return out;
}

}  // namespace quillow
