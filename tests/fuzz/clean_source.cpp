// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: a project file's bytes decoded, counted and cleaned for typing, in a language the
// first byte picks (or, past the table, the one its first lines show). Every character of the
// cleaned text must be typeable, the layout rules must hold, cleaning again must change nothing,
// and the listing's counts must agree with the decoded text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "codelab/file_language.hpp"
#include "codelab/source_cleaning.hpp"
#include "project_files.hpp"
#include "text/file_text.hpp"
#include "text/unicode.hpp"

namespace {

constexpr std::string_view kLanguages[] = {
    "c", "cpp", "csharp", "java", "javascript", "go", "rust", "kotlin", "swift", "php", "python", "ruby",
    "bash", "perl", "yaml", "toml", "cmake", "sql", "lua", "haskell", "scheme", "clojure", "html", "xml",
    "markdown", "ocaml", "erlang", "latex", "matlab", "fortran", "vim", "text", "json", "elixir", "xyz"};

void fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

bool typeable(char32_t c) {
  if (c == U'\n') return true;
  if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return false;
  return c != 0xFEFF && c != 0xFFFD && c != 0x2028 && c != 0x2029 && !(c >= 0xD800 && c <= 0xDFFF) && c <= 0x10FFFF;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::size_t pick = data[0];
  const std::string language = pick < std::size(kLanguages) ? std::string(kLanguages[pick])
                                                            : quillow::detectLanguage("file", bytes);

  const std::u32string text = quillow::decodeFileText(bytes);
  if (quillow::folders::countText(bytes).chars != static_cast<int>(text.size())) fail("counts and decoding differ");

  const std::u32string clean = quillow::cleanSource(text, language);
  for (char32_t c : clean)
    if (!typeable(c) || !quillow::isTypeable(c)) fail("an untypeable character is left");
  if (clean.find(U'\t') != std::u32string::npos) fail("a tab is left");
  if (clean.find(U"\n\n\n") != std::u32string::npos) fail("two empty lines in a row");
  if (!clean.empty() && (clean.front() == U'\n' || clean.back() == U'\n')) fail("a line feed at an end");
  if (clean.find(U" \n") != std::u32string::npos || (!clean.empty() && clean.back() == U' '))
    fail("white space before a line end");
  if (quillow::cleanSource(clean, language) != clean) fail("cleaning again changes the text");
  return 0;
}
