// SPDX-License-Identifier: GPL-3.0-or-later
#include "codelab/content_language.hpp"

#include <array>
#include <utility>
#include <vector>

namespace quillow {

namespace {

using Pair = std::pair<std::string_view, std::string_view>;

// Interpreters of shebang lines and editor mode names → language ids.
constexpr std::array<Pair, 69> kNames{{
    {"sh", "bash"},          {"bash", "bash"},          {"zsh", "bash"},         {"ksh", "bash"},
    {"dash", "bash"},        {"ash", "bash"},           {"fish", "bash"},        {"shell-script", "bash"},
    {"python", "python"},    {"pypy", "python"},        {"perl", "perl"},        {"cperl", "perl"},
    {"ruby", "ruby"},        {"node", "javascript"},    {"nodejs", "javascript"}, {"deno", "javascript"},
    {"bun", "javascript"},   {"js", "javascript"},      {"javascript", "javascript"}, {"ts-node", "typescript"},
    {"typescript", "typescript"}, {"php", "php"},       {"lua", "lua"},          {"luajit", "lua"},
    {"rscript", "r"},        {"r", "r"},                {"make", "makefile"},    {"makefile", "makefile"},
    {"makefile-gmake", "makefile"}, {"pwsh", "powershell"}, {"elixir", "elixir"}, {"julia", "julia"},
    {"guile", "scheme"},     {"racket", "scheme"},      {"scheme", "scheme"},    {"sbcl", "lisp"},
    {"clisp", "lisp"},       {"lisp", "lisp"},          {"emacs-lisp", "lisp"},  {"bb", "clojure"},
    {"clojure", "clojure"},  {"runhaskell", "haskell"}, {"runghc", "haskell"},   {"haskell", "haskell"},
    {"swift", "swift"},      {"dart", "dart"},          {"groovy", "groovy"},    {"scala", "scala"},
    {"c++", "cpp"},          {"cpp", "cpp"},            {"c", "c"},              {"objc", "objc"},
    {"java", "java"},        {"go", "go"},              {"rust", "rust"},        {"cmake", "cmake"},
    {"yaml", "yaml"},        {"markdown", "markdown"},  {"html", "html"},        {"xml", "xml"},
    {"nxml", "xml"},         {"sql", "sql"},            {"tex", "latex"},        {"latex", "latex"},
    {"conf", "config"},      {"dosini", "ini"},         {"json", "json"},        {"toml", "toml"},
    {"vim", "vim"},
}};

// Changes only A–Z, so the bytes of UTF-8 characters pass through untouched and no locale is
// involved.
std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return out;
}

// The result is a view into the argument and allocates nothing. '\r' is dropped at the end only:
// lines are split at '\n', so those of a CRLF file still carry it.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// A name as a language id: "python3.11" → "python".
std::string_view named(std::string_view name) {
  // The local key only serves the comparison. The view returned points at the table's literals, so
  // it stays valid after the key is gone.
  std::string key = lower(name);
  while (!key.empty() && ((key.back() >= '0' && key.back() <= '9') || key.back() == '.')) key.pop_back();
  // The match is exact on the lower-cased, stripped key, so keys in the table must be lower case
  // and must not end in a digit or a dot. A name made only of digits shrinks to nothing and finds
  // no entry.
  for (const auto& [k, v] : kNames)
    if (k == key) return v;
  return {};
}

// Needs a line that starts with "#!": the first two characters are removed unchecked. The caller
// tests for them.
std::string_view shebang(std::string_view line) {
  std::vector<std::string_view> words;
  line.remove_prefix(2);
  for (std::size_t at = 0; at < line.size();) {
    const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
    // Two blanks in a row give end == at, which is skipped, so words holds no empty entries.
    if (end > at) words.push_back(line.substr(at, end - at));
    at = end + 1;
  }
  for (std::size_t i = 0; i < words.size(); ++i) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole word.
    // "/usr/bin/perl" becomes "perl".
    std::string_view program = words[i].substr(words[i].rfind('/') + 1);
    // "/usr/bin/env -S python3 -u", "env VAR=1 node"
    if (program == "env" || words[i].starts_with('-') || words[i].find('=') != std::string_view::npos) continue;
    // The first word that is not env, an option or an assignment decides, even when named() does
    // not know it; the words after it are the script's arguments.
    return named(program);
  }
  return {};
}

// "-*- C++ -*-", "-*- mode: python; coding: utf-8 -*-"
std::string_view emacsMode(std::string_view line) {
  const std::size_t open = line.find("-*-");
  if (open == std::string_view::npos) return {};
  // The search starts behind the opening marker, so its own characters cannot serve as the closing
  // one.
  const std::size_t close = line.find("-*-", open + 3);
  if (close == std::string_view::npos) return {};
  const std::string_view inner = trim(line.substr(open + 3, close - open - 3));
  // Without a colon the whole inner text is the mode name; otherwise it is a list of "key: value"
  // parts split at ';', of which only "mode" counts, in any letter case.
  if (inner.find(':') == std::string_view::npos) return named(inner);
  for (std::size_t at = 0; at < inner.size();) {
    const std::size_t end = std::min(inner.find(';', at), inner.size());
    const std::string_view part = trim(inner.substr(at, end - at));
    if (const auto colon = part.find(':'); colon != std::string_view::npos && lower(trim(part.substr(0, colon))) == "mode")
      return named(trim(part.substr(colon + 1)));
    at = end + 1;
  }
  return {};
}

// "vim: set ft=cpp:", "vi: filetype=sh", "ex: set syntax=python"
std::string_view vimMode(std::string_view line) {
  for (std::string_view key : {"ft=", "filetype=", "syntax="}) {
    const std::size_t at = line.find(key);
    if (at == std::string_view::npos) continue;
    // An assignment such as "ft=3" in ordinary code is no mode line, so one of the editors'
    // prefixes must also appear somewhere in the line.
    if (line.find("vim:") == std::string_view::npos && line.find("vi:") == std::string_view::npos &&
        line.find("ex:") == std::string_view::npos)
      return {};
    std::string_view value = line.substr(at + key.size());
    // The value ends at a blank or a colon, or else at the end of the line: "ft=cpp:" gives "cpp".
    value = value.substr(0, std::min(value.find_first_of(" :\t"), value.size()));
    return named(value);
  }
  return {};
}

}  // namespace

// The tests run from the most explicit sign to the weakest, and the first that yields an id wins.
// A shebang or mode line with an unknown name yields nothing and lets the next test try.
std::string languageFromContent(std::string_view head) {
  // The cut may fall inside a line, which can shorten only the last line looked at.
  head = head.substr(0, kLanguageHeadBytes);
  std::vector<std::string_view> lines;
  for (std::size_t at = 0; at < head.size();) {
    const std::size_t end = std::min(head.find('\n', at), head.size());
    lines.push_back(head.substr(at, end - at));
    at = end + 1;
  }
  // Everything below reads lines[0], which an empty head does not have.
  if (lines.empty()) return {};
  if (lines[0].starts_with("#!"))
    if (auto id = shebang(trim(lines[0])); !id.empty()) return std::string(id);
  // The second line counts as well, because a shebang may occupy the first.
  for (std::size_t i = 0; i < std::min<std::size_t>(lines.size(), 2); ++i)
    if (auto id = emacsMode(lines[i]); !id.empty()) return std::string(id);
  for (std::size_t i = 0; i < std::min<std::size_t>(lines.size(), 5); ++i)
    if (auto id = vimMode(lines[i]); !id.empty()) return std::string(id);
  // Sixteen characters cover the longest opening tested, "<!doctype html" with fourteen.
  const std::string start = lower(trim(lines[0]).substr(0, 16));
  if (start.starts_with("<?xml")) return "xml";
  if (start.starts_with("<!doctype html") || start.starts_with("<html")) return "html";
  if (start.starts_with("<?php")) return "php";

  // Preprocessor lines: one #include, or two other directives. Read as C++, since headers
  // without an extension are C++'s convention (<vector>, Qt's <QString>); C's have ".h".
  int weight = 0;
  for (std::string_view raw : lines) {
    const std::string_view line = trim(raw);
    if (!line.starts_with('#')) continue;
    // Trimming again behind '#' accepts spaced directives such as "#  define X".
    const std::string_view directive = trim(line.substr(1));
    if (directive.starts_with("include <") || directive.starts_with("include \"")) weight += 2;
    else
      for (std::string_view d : {"ifndef ", "ifdef ", "define ", "pragma ", "if ", "endif"})
        if (directive.starts_with(d)) {
          // One line adds one point at most. An include guard reaches two with its "#ifndef" and
          // "#define", while a single "# if …" comment in a script stays below the threshold.
          ++weight;
          break;
        }
    if (weight >= 2) return "cpp";
  }
  return {};
}

}  // namespace quillow
