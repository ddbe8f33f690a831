// SPDX-License-Identifier: GPL-3.0-or-later
// Code lab: cleaning keeps the code. Strings and text blocks keep their rulers, a removed comment
// leaves the code on its line, licence comments go wherever the header keeps a docstring or a
// shebang, untypeable characters go; every case is also cleaned twice to the same text.
#include <gtest/gtest.h>

#include "codelab/source_cleaning.hpp"
#include "text/file_text.hpp"
#include "text/unicode.hpp"

namespace quillow {
namespace {

struct Case {
  const char* language;
  const char* raw;
  const char* clean;
};

void expectCleaned(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    const std::u32string once = cleanSource(fromUtf8(c.raw), c.language);
    EXPECT_EQ(toUtf8(once), c.clean) << c.language << ": " << c.raw;
    EXPECT_EQ(toUtf8(cleanSource(once, c.language)), toUtf8(once)) << "not settled: " << c.raw;
  }
}

TEST(CleanSourceKeepsCode, RulersInsideStringsAndTextBlocksStay) {
  expectCleaned({
      // an RST table in a docstring (the shape of json/decoder.py)
      {"python", "def f():\n    \"\"\"Decodes.\n\n    +------+-------+\n    | JSON | Python|\n    +======+=======+\n    \"\"\"\n    return 1",
       "def f():\n    \"\"\"Decodes.\n\n    +------+-------+\n    | JSON | Python|\n    +======+=======+\n    \"\"\"\n    return 1"},
      {"python", "x = '''\n==========\n'''\n# ==========\ny = 2", "x = '''\n==========\n'''\ny = 2"},
      // C++ raw strings, with and without a delimiter
      {"cpp", "auto s = R\"(\n==========\n)\";\n// ==========\nint x;", "auto s = R\"(\n==========\n)\";\nint x;"},
      {"cpp", "auto s = R\"x(\n)\"\n----------\n)x\";", "auto s = R\"x(\n)\"\n----------\n)x\";"},
      // a C string continued with a backslash
      {"c", "const char* s = \"a\\\n==========\\\nb\";", "const char* s = \"a\\\n==========\\\nb\";"},
      // heredocs
      {"perl", "print <<\"EOT\";\n==========\nEOT\n# ==========\nexit;", "print <<\"EOT\";\n==========\nEOT\nexit;"},
      {"perl", "print <<~EOT;\n    ----------\n    EOT\nexit;", "print <<~EOT;\n    ----------\n    EOT\nexit;"},
      {"bash", "cat <<'EOF'\n##########\nEOF\n##########\necho", "cat <<'EOF'\n##########\nEOF\necho"},
      {"ruby", "text = <<~TEXT\n  ==========\nTEXT\nputs text", "text = <<~TEXT\n  ==========\nTEXT\nputs text"},
      {"php", "$s = <<<EOT\n==========\nEOT;\necho $s;", "$s = <<<EOT\n==========\nEOT;\necho $s;"},
      // other multi-line strings
      {"rust", "let s = r#\"\n==========\n\"#;", "let s = r#\"\n==========\n\"#;"},
      {"rust", "fn f<'a>(x: &'a str) {}\n// ==========\nlet s = 1;", "fn f<'a>(x: &'a str) {}\nlet s = 1;"},
      {"go", "s := `\n==========\n`", "s := `\n==========\n`"},
      {"javascript", "const s = `\n==========\n`;", "const s = `\n==========\n`;"},
      {"lua", "s = [[\n==========\n]]\n-- ==========\nx = 1", "s = [[\n==========\n]]\nx = 1"},
      {"yaml", "run: |\n  ==========\n  echo\nname: x", "run: |\n  ==========\n  echo\nname: x"},
      // Markdown: a table's separator row and a fenced block stay; a ruler outside both goes
      {"markdown", "| a | b |\n|---|---|\n| 1 | 2 |", "| a | b |\n|---|---|\n| 1 | 2 |"},
      {"markdown", "Text\n\n```\n----------\n```\n\n----------\nEnd", "Text\n\n```\n----------\n```\n\nEnd"},
      {"text", "+------+------+\n| a    | b    |\n+------+------+", "+------+------+\n| a    | b    |\n+------+------+"},
      // a ruler that opens or closes a comment stays, so the comment stays whole
      {"c", "int a;\n/*==========\n note\n==========*/\nint b;", "int a;\n/*==========\n note\n==========*/\nint b;"},
      {"c", "int a;\n/*==========*/\nint b;", "int a;\nint b;"},
      {"c", "char* s = \"x\";\n/*==========*/\nint b;", "char* s = \"x\";\nint b;"},
      // a ruler that opens a nested comment inside one stays
      {"rust", "/* a */\nfn f() {}\n/* b\n/*==========\n*/\n// ==========\nc */\nfn g() {}",
       "fn f() {}\n/* b\n/*==========\n*/\nc */\nfn g() {}"},
      // an apostrophe in a comment or a digit separator opens nothing
      {"cpp", "int n = 1'000;\n// it's\n// ==========\nint m;", "int n = 1'000;\n// it's\nint m;"},
  });
}

TEST(CleanSourceKeepsCode, RemovingACommentKeepsTheCodeOnItsLine) {
  expectCleaned({
      {"c", "/* MIT */ int a = 1;", "int a = 1;"},
      {"c", "/*\n * MIT\n */ int a = 1;\nint b;", "int a = 1;\nint b;"},
      {"c", "/* a */ /* b */ int c;", "int c;"},
      {"c", "/* a */ // b\n// c\nint d;", "int d;"},
      {"rust", "/* a /* nested */ still */\nfn main() {}", "fn main() {}"},
      {"python", "\"\"\"Copyright A.\"\"\"; import os", "; import os"},
  });
}

TEST(CleanSourceKeepsCode, LicenceCommentsBelowAKeptDocstringOrShebangGo) {
  expectCleaned({
      // textwrap.py's head
      {"python",
       "\"\"\"Text wrapping and filling.\n\"\"\"\n\n# Copyright (C) 1999-2001 Gregory P. Ward.\n"
       "# Copyright (C) 2002 Python Software Foundation.\n# Written by Greg Ward\n\nimport re",
       "\"\"\"Text wrapping and filling.\n\"\"\"\n\nimport re"},
      // comments without a licence word stay
      {"python", "\"\"\"Tool.\"\"\"\n# helpers below\n# and more\nimport re", "\"\"\"Tool.\"\"\"\n# helpers below\n# and more\nimport re"},
      // a licence docstring after a shebang, with or without lines between: gone in one cleaning
      {"python", "#!/usr/bin/env python3\n\n\"\"\"Copyright 2020 A.\n\"\"\"\nimport os", "import os"},
      {"python", "#!/usr/bin/python\n# -*- coding: utf-8 -*-\n\"\"\"\nLicensed under the MIT License.\n\"\"\"\nimport os",
       "import os"},
      {"python", "#!/usr/bin/env python3\n\"\"\"Licensed under the MIT License.\"\"\"\nimport os",
       "#!/usr/bin/env python3\nimport os"},
      // a ruler above a header comment: both go
      {"c", "==========\n// a\n// b\nint x;", "int x;"},
      {"cpp", "// a\n----------\n\nint x;", "int x;"},  // the ruler kept the comment from its blank line
      {"python", "#!/bin/x\n\"\"\"Copyright A\n\"\"\"\n#\n\nx = 1", "x = 1"},  // shebang and "#" then make a run
  });
}

TEST(CleanSourceKeepsCode, UntypeableCharactersAreDropped) {
  expectCleaned({
      {"bash", "echo \"\x1B[31mred\x1B[0m\"", "echo \"[31mred[0m\""},
      {"c", std::string("int a\0b;", 8).c_str(), "int a"},  // the fixture ends at the NUL
      {"c", "a\rb\r\nc", "ab\nc"},
      {"c", "int\xEF\xBB\xBF x;", "int x;"},
      {"c", "a\n\x0C\nb", "a\n\nb"},
      {"python", "s = 'caf\xEF\xBF\xBD'", "s = 'caf'"},
      {"text", "a\xC2\xA0" "b\xE2\x80\x8B" "c\xC2\x85" "d", "a bcd"},
      {"text", "\xEE\x80\x80icon", "icon"},  // private use
  });
  EXPECT_EQ(cleanSource(std::u32string(U"a\0b", 3), "c"), U"ab");
}

TEST(DecodeFileText, InvalidUtf8IsOneReplacementPerMaximalSubpart) {
  const std::pair<const char*, const char32_t*> cases[] = {
      {"\xE2\x82", U"\uFFFD"},
      {"\xE2\x82" "A", U"\uFFFDA"},
      {"\xF0\x90\x80", U"\uFFFD"},
      {"\xC0\xAF", U"\uFFFD\uFFFD"},          // C0 starts nothing, AF continues nothing
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate's bytes
      {"\xE0\x80\x80", U"\uFFFD\uFFFD\uFFFD"},  // an overlong form
      {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
      {"\xEF\xBF\xBD\xE9", U"\uFFFD\uFFFD"},  // a real multi-byte character: UTF-8 with damage
      {"\xC3\xA9\xE9", U"\u00E9\uFFFD"},
  };
  for (auto [bytes, text] : cases) {
    EXPECT_EQ(fromUtf8(bytes), text) << bytes;
    // A file with a real UTF-8 character is UTF-8, however damaged.
    EXPECT_EQ(decodeFileText(std::string("\xC3\xA9 ") + bytes), U"\u00E9 " + std::u32string(text)) << bytes;
  }
}

TEST(DecodeFileText, LegacyLatinFilesAreWindows1252) {
  EXPECT_EQ(fileEncoding("caf\xE9 na\xEFve \x93quoted\x94 \x80"), FileEncoding::Windows1252);
  EXPECT_EQ(decodeFileText("caf\xE9 \x93q\x94 \x80"), U"caf\u00E9 \u201Cq\u201D \u20AC");
  EXPECT_EQ(fileEncoding("plain ascii"), FileEncoding::Utf8);
  EXPECT_EQ(decodeFileText("x\xE2\x82y"), U"x\uFFFDy");  // a cut-short sequence is UTF-8
  EXPECT_EQ(fileEncoding("\xF0\xD2\xC9\xD7\xC5\xD4 \xED\xC9\xD2"), FileEncoding::Utf8);  // KOI8-R words
  EXPECT_EQ(fileEncoding("caf\xE9 \x81"), FileEncoding::Utf8);  // unassigned in Windows-1252
  EXPECT_EQ(decodeFileText("\x81"), U"\uFFFD");
  EXPECT_EQ(fileEncoding(std::string("caf\xE9\0", 5)), FileEncoding::Utf8);  // binary, not text
}

}  // namespace
}  // namespace quillow
