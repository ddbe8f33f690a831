// SPDX-License-Identifier: GPL-3.0-or-later
#include "codelab/file_language.hpp"

#include <array>
#include <unordered_map>
#include <utility>

#include "codelab/content_language.hpp"
#include "text/unicode.hpp"

namespace quillow {

namespace {

using Pair = std::pair<std::string_view, std::string_view>;

// Whole file names, compared after lower-casing, so keys must be lower case. They are looked up
// before the extension, which makes "CMakeLists.txt" cmake instead of text.
constexpr std::array<Pair, 11> kSpecialNames{{
    {"dockerfile", "dockerfile"}, {"makefile", "makefile"}, {"cmakelists.txt", "cmake"},
    {".gitignore", "config"},     {".env", "config"},       {".bashrc", "bash"},
    {".zshrc", "bash"},           {".vimrc", "vim"},        {"gemfile", "ruby"},
    {"rakefile", "ruby"},         {"vagrantfile", "ruby"},
}};

// Extension → language id.
constexpr std::array<Pair, 89> kExtensions{{
    {"py", "python"},      {"pyw", "python"},       {"js", "javascript"},  {"mjs", "javascript"},
    {"cjs", "javascript"}, {"jsx", "javascript"},   {"ts", "typescript"},  {"tsx", "typescript"},
    {"java", "java"},      {"c", "c"},              {"h", "c"},            {"cpp", "cpp"},
    {"cc", "cpp"},         {"cxx", "cpp"},          {"hpp", "cpp"},        {"hh", "cpp"},
    {"cs", "csharp"},      {"go", "go"},            {"rs", "rust"},        {"rb", "ruby"},
    {"php", "php"},        {"swift", "swift"},      {"kt", "kotlin"},      {"kts", "kotlin"},
    {"scala", "scala"},    {"sc", "scala"},         {"dart", "dart"},      {"lua", "lua"},
    {"pl", "perl"},        {"pm", "perl"},          {"r", "r"},            {"jl", "julia"},
    {"hs", "haskell"},     {"ex", "elixir"},        {"exs", "elixir"},     {"erl", "erlang"},
    {"clj", "clojure"},    {"cljs", "clojure"},     {"scm", "scheme"},     {"ss", "scheme"},
    {"lisp", "lisp"},      {"el", "lisp"},          {"sh", "bash"},        {"bash", "bash"},
    {"zsh", "bash"},       {"fish", "bash"},        {"sql", "sql"},        {"html", "html"},
    {"htm", "html"},       {"xml", "xml"},          {"css", "css"},        {"scss", "css"},
    {"sass", "css"},       {"less", "css"},         {"vue", "vue"},        {"svelte", "svelte"},
    {"json", "json"},      {"yaml", "yaml"},        {"yml", "yaml"},       {"toml", "toml"},
    {"ini", "ini"},        {"md", "markdown"},      {"markdown", "markdown"}, {"txt", "text"},
    {"rst", "text"},       {"tex", "latex"},        {"m", "objc"},         {"mm", "objc"},
    {"vim", "vim"},        {"asm", "asm"},          {"s", "asm"},          {"f90", "fortran"},
    {"f", "fortran"},      {"groovy", "groovy"},    {"gradle", "groovy"},  {"tf", "terraform"},
    {"proto", "protobuf"}, {"graphql", "graphql"},  {"gql", "graphql"},    {"nim", "nim"},
    {"zig", "zig"},        {"v", "v"},              {"ml", "ocaml"},       {"fs", "fsharp"},
    {"fsx", "fsharp"},     {"ps1", "powershell"},   {"bat", "batch"},      {"cmake", "cmake"},
    {"mk", "makefile"},
}};

// A linear search for an exact match. The view returned points at the table's literals; since no
// entry has an empty value, an empty result means that the key was not found.
std::string_view lookup(const auto& table, std::string_view key) {
  for (const auto& [k, v] : table)
    if (k == key) return v;
  return {};
}

// Plain ASCII names, the usual case, are changed byte by byte. One byte of 0x80 or above sends the
// name through code points, because toLower needs whole characters, not the single bytes of a
// UTF-8 sequence.
std::string lowerCased(std::string_view name) {
  bool ascii = true;
  for (char c : name) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  if (!ascii) {
    std::u32string text = fromUtf8(name);
    for (char32_t& c : text) c = toLower(c);
    return toUtf8(text);
  }
  std::string out(name);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return out;
}

// The first list holds the line markers, the second the block pairs; either may be empty.
const CommentSyntax kSlashes{{U"//"}, {{U"/*", U"*/"}}};
// Triple-quoted strings stand in for block comments here, so docstrings count as comments. The
// lexer rules treat the same delimiters as quotes.
const CommentSyntax kPython{{U"#"}, {{U"\"\"\"", U"\"\"\""}, {U"'''", U"'''"}}};
const CommentSyntax kHash{{U"#"}, {}};
const CommentSyntax kDashes{{U"--"}, {}};
const CommentSyntax kSemicolon{{U";"}, {}};
// Markup has no line comments, so a user of this entry must cope with an empty marker list.
const CommentSyntax kMarkup{{}, {{U"<!--", U"-->"}}};
const CommentSyntax kMl{{U"//"}, {{U"(*", U"*)"}}};
const CommentSyntax kPercent{{U"%"}, {}};
const CommentSyntax kBang{{U"!"}, {}};
const CommentSyntax kQuote{{U"\""}, {}};
const CommentSyntax kOther{{U"#", U"//"}, {{U"/*", U"*/"}}};

// Built once, on the first call. Keys view string literals and values point at the constants
// above, so nothing in the map can dangle.
const std::unordered_map<std::string_view, const CommentSyntax*>& syntaxByLanguage() {
  static const auto map = [] {
    std::unordered_map<std::string_view, const CommentSyntax*> m;
    const std::pair<const CommentSyntax*, std::vector<std::string_view>> groups[] = {
        {&kSlashes, {"c", "cpp", "csharp", "java", "javascript", "typescript", "go", "rust", "swift", "kotlin",
                     "scala", "dart", "php", "objc", "vue", "svelte", "css", "graphql", "protobuf", "groovy",
                     "zig", "v"}},
        {&kPython, {"python"}},
        {&kHash, {"ruby", "bash", "yaml", "toml", "ini", "r", "perl", "makefile", "dockerfile", "cmake",
                  "terraform", "config", "nim", "powershell"}},
        {&kDashes, {"sql", "lua", "haskell"}},
        {&kSemicolon, {"scheme", "lisp", "clojure"}},
        {&kMarkup, {"html", "xml", "markdown"}},
        {&kMl, {"ocaml", "fsharp"}},
        {&kPercent, {"erlang", "latex", "matlab"}},
        {&kBang, {"fortran"}},
        {&kQuote, {"vim"}},
    };
    // emplace keeps the first entry, so an id listed in two groups would stay with the earlier
    // one. Ids in no group, such as "text" or "julia", get kOther from commentSyntax.
    for (const auto& [syntax, ids] : groups)
      for (auto id : ids) m.emplace(id, syntax);
    return m;
  }();
  return map;
}

}  // namespace

std::string detectLanguage(std::string_view fileName, std::string_view head) {
  const std::string name = lowerCased(fileName);
  // The steps go from the whole name to its prefix and then its extension, and the order matters:
  // "Dockerfile.dev" must be caught before ".dev" is taken for an extension.
  if (auto special = lookup(kSpecialNames, name); !special.empty()) return std::string(special);
  if (name.starts_with("dockerfile")) return "dockerfile";
  const auto dot = name.rfind('.');
  // A name ending in a dot counts as having no extension. A leading dot does start one: ".foo"
  // gives the id "foo" unless the special names list it.
  if (dot == std::string::npos || dot + 1 == name.size()) {
    // The only place where the content is consulted; an extension always outweighs it. With the
    // default empty head the result is "text".
    std::string fromContent = languageFromContent(head);
    return fromContent.empty() ? "text" : fromContent;
  }
  // Only the part behind the last dot counts, so "a.tar.gz" gives "gz". The view points into the
  // local name, hence the copy into a string on return.
  const std::string_view ext = std::string_view(name).substr(dot + 1);
  if (auto language = lookup(kExtensions, ext); !language.empty()) return std::string(language);
  return std::string(ext);
}

// The reference is to a constant of this file and stays valid for the whole run, so callers need
// not copy it.
const CommentSyntax& commentSyntax(std::string_view languageId) {
  const auto& map = syntaxByLanguage();
  const auto it = map.find(languageId);
  return it == map.end() ? kOther : *it->second;
}

}  // namespace quillow
