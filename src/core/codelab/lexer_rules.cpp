// SPDX-License-Identifier: GPL-3.0-or-later
#include "codelab/lexer_rules.hpp"

#include <string>
#include <unordered_map>

namespace quillow {

namespace {

using Q = QuoteRule;

constexpr Q kDouble{U"\"", U"\""};
constexpr Q kSingle{U"'", U"'"};
// The third value is true here and false in the Raw rules; the fourth is true in the Long, triple
// and backtick ones. kDouble and kSingle leave both at QuoteRule's defaults.
constexpr Q kDoubleLong{U"\"", U"\"", true, true};
constexpr Q kSingleLong{U"'", U"'", true, true};
constexpr Q kSingleRawLong{U"'", U"'", false, true};
constexpr Q kTripleDouble{U"\"\"\"", U"\"\"\"", true, true};
constexpr Q kTripleSingle{U"'''", U"'''", true, true};
constexpr Q kTripleDoubleRaw{U"\"\"\"", U"\"\"\"", false, true};
constexpr Q kBacktick{U"`", U"`", true, true};
constexpr Q kBacktickRaw{U"`", U"`", false, true};

// An apostrophe either delimits strings or introduces character literals, never both. Callers
// adjust the returned copy, so a change here reaches every language built on it.
LexRules cFamily(bool singleQuoteStrings) {
  LexRules r;
  r.lineMarkers = {U"//"};
  r.blocks = {{U"/*", U"*/"}};
  r.quotes = {kDouble};
  if (singleQuoteStrings) r.quotes.push_back(kSingle);
  else r.charLiterals = true;
  return r;
}

// Gives "#" line comments and the quotes passed in, in that order; languages with block comments
// or heredocs add them afterwards.
LexRules hashFamily(std::vector<Q> quotes) {
  LexRules r;
  r.lineMarkers = {U"#"};
  r.quotes = std::move(quotes);
  return r;
}

// Returns the complete rules of one language, without the interesting table, which markInteresting
// fills afterwards. A new id must also go into the list in lexRules, or its branch is never
// reached.
LexRules build(std::string_view id) {
  if (id == "c" || id == "objc" || id == "protobuf" || id == "zig" || id == "v") {
    LexRules r = cFamily(false);
    // In C, a backslash at the end of a line carries a "//" comment over to the next one.
    r.continuedLineComments = id == "c" || id == "objc";
    return r;
  }
  if (id == "cpp") {
    LexRules r = cFamily(false);
    r.continuedLineComments = r.cppRaw = true;
    return r;
  }
  if (id == "csharp") {
    LexRules r = cFamily(false);
    // Longer openings stand before shorter ones they begin with: `"""` also starts with `"`, and
    // taking that first would read an empty string. The other lists keep this order too, which is
    // why triple quotes are inserted at the front.
    r.quotes = {kTripleDoubleRaw, {U"@\"", U"\"", false, true}, kDouble};
    return r;
  }
  if (id == "java" || id == "swift") {
    LexRules r = cFamily(false);
    r.quotes.insert(r.quotes.begin(), kTripleDouble);
    r.nestedBlocks = id == "swift";
    return r;
  }
  if (id == "kotlin" || id == "scala") {
    LexRules r = cFamily(false);
    r.quotes.insert(r.quotes.begin(), kTripleDoubleRaw);
    r.nestedBlocks = true;
    return r;
  }
  if (id == "go") {
    LexRules r = cFamily(false);
    r.quotes.insert(r.quotes.begin(), kBacktickRaw);
    return r;
  }
  if (id == "rust") {
    LexRules r = cFamily(false);
    r.quotes = {kDoubleLong};
    r.rustRaw = r.nestedBlocks = true;
    return r;
  }
  if (id == "javascript" || id == "typescript" || id == "vue" || id == "svelte") {
    LexRules r = cFamily(true);
    // Template literals run over several lines and may contain "//", as in a URL, so they need a
    // quote rule of their own.
    r.quotes.insert(r.quotes.begin(), kBacktick);
    return r;
  }
  if (id == "dart" || id == "groovy") {
    LexRules r = cFamily(true);
    r.quotes.insert(r.quotes.begin(), {kTripleDouble, kTripleSingle});
    r.nestedBlocks = id == "dart";
    return r;
  }
  if (id == "php") {
    LexRules r = cFamily(true);
    r.quotes = {kDoubleLong, kSingleLong};
    r.heredoc = Heredocs::Php;
    return r;
  }
  if (id == "css" || id == "graphql") {
    LexRules r = cFamily(true);
    r.lineMarkers.clear();  // "//" is no comment in CSS (url(//host))
    // The assignment replaces the whole rule set, so GraphQL keeps nothing of the C family: "#"
    // starts its comments and "//" means nothing.
    if (id == "graphql") r = hashFamily({kTripleDouble, kDouble});
    return r;
  }
  if (id == "python") return hashFamily({kTripleDouble, kTripleSingle, kDouble, kSingle});
  // TOML's single-quoted strings are literal: a backslash in them is an ordinary character, so '\'
  // is a complete string.
  if (id == "toml") return hashFamily({kTripleDouble, {U"'''", U"'''", false, true}, kDouble, {U"'", U"'", false}});
  if (id == "nim") {
    LexRules r = hashFamily({kTripleDoubleRaw, kDouble});
    // "#[" begins with the line marker "#", so the two overlap and the longer one has to be tried
    // first. Julia's "#=" and MATLAB's "%{" are in the same position.
    r.blocks = {{U"#[", U"]#"}};
    r.nestedBlocks = r.charLiterals = true;
    return r;
  }
  if (id == "ruby") {
    LexRules r = hashFamily({kDoubleLong, kSingleLong, kBacktick});
    r.heredoc = Heredocs::UpperBare;
    // Ruby recognises "=begin" and "=end" only at the start of a line; elsewhere "=" is an
    // assignment.
    r.columnBlock = {U"=begin", U"=end"};
    r.dataMarkers = {U"__END__"};
    return r;
  }
  if (id == "perl") {
    LexRules r = hashFamily({kDoubleLong, kSingleLong, kBacktick});
    r.heredoc = Heredocs::UpperBare;
    // Any Perl documentation directive, such as "=head1" or "=pod", opens the block, hence the
    // bare "="; only "=cut" closes it.
    r.columnBlock = {U"=", U"=cut"};
    r.dataMarkers = {U"__END__", U"__DATA__"};
    return r;
  }
  if (id == "bash") {
    LexRules r = hashFamily({kDoubleLong, kSingleRawLong, kBacktick});
    r.heredoc = Heredocs::Shell;
    // In a shell "#" starts a comment only at the beginning of a word; "a#b" and "$#" contain
    // none.
    r.hashAtWordStart = true;
    return r;
  }
  if (id == "dockerfile") {
    LexRules r = hashFamily({});
    r.heredoc = Heredocs::Shell;
    return r;
  }
  if (id == "terraform") {
    LexRules r = hashFamily({kDouble});
    r.lineMarkers.push_back(U"//");
    r.blocks = {{U"/*", U"*/"}};
    r.heredoc = Heredocs::Shell;
    return r;
  }
  if (id == "r") return hashFamily({kDoubleLong, kSingleLong});
  if (id == "powershell") {
    // The backslash does not escape in PowerShell, so a path such as "C:\" ends at its second
    // quote.
    LexRules r = hashFamily({{U"@\"", U"\"@", false, true}, {U"@'", U"'@", false, true},
                             {U"\"", U"\"", false, true}, {U"'", U"'", false, true}});
    r.blocks = {{U"<#", U"#>"}};
    return r;
  }
  if (id == "cmake") {
    LexRules r = hashFamily({kDoubleLong});
    r.longBrackets = true;
    // Bracket comments are the line marker followed by a long bracket: "#[[ … ]]" here and "--[[ …
    // ]]" in Lua.
    r.longComments = U"#";
    return r;
  }
  if (id == "yaml") {
    LexRules r = hashFamily({});
    // YAML needs white space before a "#" comment, so "a#b" is a plain value. The text of an
    // indented block scalar may contain "#" as well.
    r.hashAtWordStart = r.indentedBlocks = true;
    return r;
  }
  if (id == "makefile" || id == "ini" || id == "config") return hashFamily({});
  if (id == "sql") {
    LexRules r;
    r.lineMarkers = {U"--"};
    r.blocks = {{U"/*", U"*/"}};
    // SQL writes a quote inside a string by doubling it. Without escapes, 'it''s' reads as two
    // adjacent strings, which covers the same characters.
    r.quotes = {{U"$$", U"$$", false, true}, {U"'", U"'", false, true}, {U"\"", U"\"", false, true}};
    return r;
  }
  if (id == "lua") {
    LexRules r;
    r.lineMarkers = {U"--"};
    r.quotes = {kDouble, kSingle};
    r.longBrackets = true;
    r.longComments = U"--";
    return r;
  }
  if (id == "haskell") {
    LexRules r;
    r.lineMarkers = {U"--"};
    r.blocks = {{U"{-", U"-}"}};
    // "--" followed by another symbol, as in "-->", is an operator in Haskell and not a comment.
    r.nestedBlocks = r.dashOperators = r.charLiterals = true;
    r.quotes = {kDouble};
    return r;
  }
  if (id == "scheme" || id == "lisp" || id == "clojure") {
    LexRules r;
    r.lineMarkers = {U";"};
    if (id != "clojure") r.blocks = {{U"#|", U"|#"}};
    r.nestedBlocks = true;
    r.quotes = {kDoubleLong};
    // Character literals can contain the comment sign: "\;" in Clojure and "#\;" in Scheme and
    // Lisp. Unrecognised, they would turn the rest of the line into a comment.
    r.backslashChars = id == "clojure";
    r.hashBackslashChars = id != "clojure";
    return r;
  }
  if (id == "html" || id == "xml") {
    LexRules r;
    r.blocks = {{U"<!--", U"-->"}};
    // Whole regions are treated as quotes, so that "<!--" inside them opens no comment. The tag
    // openings leave out ">" to match tags with attributes too.
    r.quotes = {{U"<![CDATA[", U"]]>", false, true}, {U"<pre", U"</pre>", false, true},
                {U"<script", U"</script>", false, true}, {U"<style", U"</style>", false, true},
                {U"<textarea", U"</textarea>", false, true}};
    return r;
  }
  if (id == "markdown") {
    LexRules r;
    r.blocks = {{U"<!--", U"-->"}};
    r.fences = true;
    return r;
  }
  if (id == "ocaml" || id == "fsharp") {
    LexRules r;
    if (id == "fsharp") r.lineMarkers = {U"//"};
    r.blocks = {{U"(*", U"*)"}};
    r.nestedBlocks = r.charLiterals = true;
    r.quotes = {kTripleDoubleRaw, {U"{|", U"|}", false, true}, kDoubleLong};
    return r;
  }
  if (id == "erlang" || id == "elixir") {
    LexRules r;
    r.lineMarkers = {id == "erlang" ? U"%" : U"#"};
    r.quotes = {kTripleDouble, kTripleSingle, kDoubleLong};
    // Erlang writes a character as "$" plus the character, so "$%" is a literal and starts no
    // comment.
    r.dollarChars = id == "erlang";
    return r;
  }
  if (id == "latex") {
    LexRules r;
    r.lineMarkers = {U"%"};
    // Verbatim environments are quotes because "%" is ordinary text inside them.
    r.quotes = {{U"\\begin{verbatim}", U"\\end{verbatim}", false, true},
                {U"\\begin{lstlisting}", U"\\end{lstlisting}", false, true},
                {U"\\begin{minted}", U"\\end{minted}", false, true}};
    return r;
  }
  if (id == "matlab") {
    LexRules r;
    r.lineMarkers = {U"%"};
    r.blocks = {{U"%{", U"%}"}};
    r.quotes = {kDouble};
    return r;
  }
  if (id == "fortran") {
    LexRules r;
    r.lineMarkers = {U"!"};
    r.quotes = {kDouble, kSingle};
    return r;
  }
  if (id == "vim") {
    LexRules r;
    // The double quote is the comment marker here, so it cannot also be a string delimiter.
    r.lineMarkers = {U"\""};
    return r;
  }
  if (id == "text") return {};  // prose: apostrophes and slashes are no syntax
  if (id == "julia") {
    LexRules r = hashFamily({kTripleDouble, kDoubleLong});
    r.blocks = {{U"#=", U"=#"}};
    r.nestedBlocks = true;
    return r;
  }
  // The rules for "" and thus for every unlisted id. The comment signs are the same as in kOther
  // of the file language table; change both together.
  LexRules r;
  r.lineMarkers = {U"#", U"//"};
  r.blocks = {{U"/*", U"*/"}};
  r.quotes = {kTripleDouble, kDouble};
  return r;
}

// Records the first character of each marker, block and quote and of the flagged literals. Fences,
// indented blocks, column blocks and data markers get no entry from their own settings. Markers
// must not be empty, since front() is called on each.
void markInteresting(LexRules& r) {
  const auto mark = [&](char32_t c) {
    // The table is indexed by ASCII codes; the check keeps a marker starting with any other
    // character from writing outside that range.
    if (c < 0x80) r.interesting[c] = true;
  };
  for (auto m : r.lineMarkers) mark(m.front());
  for (const auto& [open, close] : r.blocks) mark(open.front());
  for (const Q& q : r.quotes) mark(q.open.front());
  if (r.charLiterals) mark(U'\'');
  if (r.cppRaw) mark(U'R');
  // Rust's raw strings start with r, and raw byte strings with br, so both letters can begin one.
  if (r.rustRaw) mark(U'r'), mark(U'b');
  if (r.longBrackets) mark(U'[');
  if (r.heredoc != Heredocs::None) mark(U'<');
  if (r.backslashChars) mark(U'\\');
  if (r.hashBackslashChars) mark(U'#');
  if (r.dollarChars) mark(U'$');
}

}  // namespace

// All rule sets are built on the first call and not changed afterwards, so the reference returned
// stays valid for the whole run.
const LexRules& lexRules(std::string_view languageId) {
  static const auto table = [] {
    std::unordered_map<std::string, LexRules> m;
    // The empty id at the end is required: it holds the fallback, and at("") below would throw
    // without it.
    for (std::string_view id :
         {"c", "objc", "protobuf", "zig", "v", "cpp", "csharp", "java", "swift", "kotlin", "scala", "go", "rust",
          "javascript", "typescript", "vue", "svelte", "dart", "groovy", "php", "css", "graphql", "python", "toml",
          "nim", "ruby", "perl", "bash", "dockerfile", "terraform", "r", "powershell", "cmake", "yaml", "makefile",
          "ini", "config", "sql", "lua", "haskell", "scheme", "lisp", "clojure", "html", "xml", "markdown", "ocaml",
          "fsharp", "erlang", "elixir", "latex", "matlab", "fortran", "vim", "text", "julia", ""}) {
      LexRules r = build(id);
      // Has to follow build, because some branches replace quotes or markers after the family
      // function has set them.
      markInteresting(r);
      m.emplace(std::string(id), std::move(r));
    }
    return m;
  }();
  const auto it = table.find(std::string(languageId));
  return it == table.end() ? table.at("") : it->second;
}

}  // namespace quillow
