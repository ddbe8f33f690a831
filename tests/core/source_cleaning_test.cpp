// SPDX-License-Identifier: GPL-3.0-or-later
// Code lab: cleaning a file's text for typing.
#include <gtest/gtest.h>

#include <random>

#include "codelab/source_cleaning.hpp"
#include "text/lines.hpp"
#include "text/unicode.hpp"

namespace quillow {
namespace {

// Runs cleanSource over tables of raw and expected text, one table for each kind of change, then
// over thousands of generated texts. Table text goes from UTF-8 to code points, through the
// cleaner with a language name, and back to UTF-8 for the comparison. The tables fix exact
// results; the random test at the end knows no expected text and checks rules that hold for every
// output. The decorative-comment check is also called directly, with its edge values.
struct CleanCase {
  const char* language;
  const char* raw;
  const char* clean;
};

// Takes a pointer range so each test can pass its local array. The check is an EXPECT, so one
// wrong case does not hide the later ones, and the message names the language and the raw text.
// Each case is cleaned once here; cleaning twice is left to the random test.
void expectCleaned(const CleanCase* begin, const CleanCase* end) {
  for (auto c = begin; c != end; ++c)
    EXPECT_EQ(toUtf8(cleanSource(fromUtf8(c->raw), c->language)), c->clean) << c->language << ": " << c->raw;
}

TEST(CleanSource, LeadingBlockComment) {
  const CleanCase cases[] = {
      // any content; a later block stays
      {"c", "/*\n * Just a note\n */\n#include <stdio.h>\n\n/* helper */\nint x;\n",
       "#include <stdio.h>\n\n/* helper */\nint x;"},
      {"cpp", "\n\n  /* one line */\nint y;", "int y;"},
      // on the opening line only what follows the opener can close it
      {"c", "/*/\n still inside\n*/\ncode", "code"},
      // never closed: nothing removed
      {"c", "/* never closed\nint x;", "/* never closed\nint x;"},
      // not the first non-blank line: stays
      {"c", "int a;\n/* note */\nint b;", "int a;\n/* note */\nint b;"},
      {"ocaml", "(* header\n   text *)\nlet x = 1", "let x = 1"},
      {"html", "<!-- a\n b -->\n<p>hi</p>", "<p>hi</p>"},
      // unknown languages use "/*" … "*/"
      {"xyz", "/* x */\nvalue", "value"},
      // a block followed by a run of line comments loses both
      {"c", "/* licence */\n// a\n// b\n\nint x;", "int x;"},
  };
  expectCleaned(std::begin(cases), std::end(cases));
}

// The licence words match in any mix of case, as "MIT LICENSE" and "@Author" show, and inside
// either kind of triple quote. A docstring without one is kept whole, since it may document the
// program.
TEST(CleanSource, TripleQuotedHeadersGoOnlyWithALicenceWord) {
  const CleanCase cases[] = {
      {"python", "\"\"\"Tool.\n\nCopyright 2024 A. Person\n\"\"\"\nimport os\n", "import os"},
      {"python", "'''\nReleased under the MIT LICENSE.\n'''\n\nimport os", "import os"},
      {"python", "\"\"\"@Author someone\"\"\"\nimport os", "import os"},
      {"python", "\"\"\"Permission is hereby granted\"\"\"\nx = 1", "x = 1"},
      {"python", "\"\"\"\nAll Rights Reserved.\n\"\"\"\nx = 1", "x = 1"},
      {"python", "\"\"\"Tool.\n\nDoes things.\n\"\"\"\nimport os", "\"\"\"Tool.\n\nDoes things.\n\"\"\"\nimport os"},
      // the word after the block's end does not count for the docstring
      {"python", "\"\"\"Tool.\"\"\"\nx = 1\n# copyright below", "\"\"\"Tool.\"\"\"\nx = 1\n# copyright below"},
  };
  expectCleaned(std::begin(cases), std::end(cases));
}

// A lone comment line stays when code follows directly, but goes when a blank line separates it
// from the code. Blank lines and indentation inside a run do not end it; the first code line does,
// so "// d" and "// e" at the bottom stay. In the bash case the shebang counts as one of the run's
// two lines.
TEST(CleanSource, LeadingLineCommentRunsOfTwoOrMoreLines) {
  const CleanCase cases[] = {
      {"bash", "#!/bin/sh\n# build it\nmake all\n", "make all"},
      {"python", "# note\nx = 1", "# note\nx = 1"},
      {"cpp", "// note\n\nint x;", "int x;"},
      {"cpp", "\n// a\n\n\n// b\n  // c\nint x;\n// d\n// e", "int x;\n// d\n// e"},
      {"sql", "-- schema\n-- v2\nCREATE TABLE t (a INT);", "CREATE TABLE t (a INT);"},
      {"json", "// a\n# b\n{}", "{}"},
      {"cpp", "// a\n// b\n", ""},
      // no line markers: a run of "#" lines is Markdown headings
      {"markdown", "# Title\n# Again\ntext", "# Title\n# Again\ntext"},
  };
  expectCleaned(std::begin(cases), std::end(cases));
}

// Length decides for a bare ruler: "------" with six characters goes, while "---" and the five of
// "=====" stay. An empty "//" is no ornament and stays too.
TEST(CleanSource, DecorativeAndRulerLines) {
  const CleanCase cases[] = {
      {"python", "x = 1\n# ======\ny = 2", "x = 1\ny = 2"},
      {"python", "x = 1\n# TODO: handle empty lists\ny = 2", "x = 1\n# TODO: handle empty lists\ny = 2"},
      {"markdown", "Title\n------\ntext\n---\nmore", "Title\ntext\n---\nmore"},
      {"cpp", "x;\n// \u2500\u2500\u2500\u2500 setup \u2500\u2500\u2500\u2500\ny;", "x;\ny;"},
      {"cpp", "x;\n//\ny;", "x;\n//\ny;"},
      {"lisp", "(a)\n;;; ---------\n(defun f ())", "(a)\n(defun f ())"},
      // inside a block comment: one "*" and one blank are ignored
      {"c", "int a;\n/*\n * ==========\n */\nint b;", "int a;\n/*\n */\nint b;"},
      {"c", "int a;\n/****************/\nint b;", "int a;\nint b;"},
      {"c", "int a;\n *  ======\nint b;", "int a;\n *  ======\nint b;"},
      {"text", "a\n<<<<<<\nb\n=====\nc", "a\nb\n=====\nc"},
      {"cpp", "x = a >> b;\ny = c << d;", "x = a >> b;\ny = c << d;"},
  };
  expectCleaned(std::begin(cases), std::end(cases));
}

// A tab at the start becomes four spaces, and blanks at a line's end go. Three blank lines between
// "a" and "b" shrink to one, and blank lines at the top go without touching the first code line's
// indentation.
TEST(CleanSource, WhiteSpaceAndBlankLines) {
  const CleanCase cases[] = {
      {"python", "\n\n\n\n\n\n\n\n\n\nx = 1", "x = 1"},
      {"text", "a  \r\n\r\n\r\n\r\n\tb\t\r\n", "a\n\n    b"},
      {"python", "    indented = True\n", "    indented = True"},
      {"cpp", "\xEF\xBB\xBFint x;\r\n", "int x;"},
      {"cpp", "", ""},
      {"cpp", " \n\t\n", ""},
  };
  expectCleaned(std::begin(cases), std::end(cases));
}

// The function gets the comment's text without its marker. Five equal characters are enough and
// four are not, with outer blanks not counted. Otherwise the share of ASCII letters decides: 6 of
// 25 is 24 % and decorative, 7 of 25 is 28 % and not. Box-drawing characters override that share:
// "setup" is 5 of its text's 11 characters, yet the text is decorative.
TEST(IsDecorativeComment, OrnamentVersusWords) {
  const std::pair<const char*, bool> cases[] = {
      {"", false},
      {"====", false},
      {"   ====   ", false},
      {"=====", true},
      {"  -----  ", true},
      {"TODO: handle empty lists", false},
      {"\u2500\u2500 setup \u2500\u2500", true},
      {"\u25A0 note here", true},
      {"\u2600 note here", false},
      {"a a a a a", true},
      {"a a a a b", false},
      {"abcdefg-=.-=.-=.-=.-=.-=.", false},  // 7 of 25 = 28 %
      {"abcdef-=.-=.-=.-=.-=.-=.-", true},   // 6 of 25
      {"\xC3\xA9\xC3\xA0\xC3\xB4 \xC3\xA8\xC3\xAA", true},  // letters, but not ASCII
      {"\xC3\xA9t\xC3\xA9 \xC3\xA9t\xC3\xA9", false},          // 2 of 7 are
  };
  for (auto [text, decorative] : cases) EXPECT_EQ(isDecorativeComment(fromUtf8(text)), decorative) << text;
}

// Random texts from comment-heavy fragments: the output is the input's lines, in order, with
// nothing added (the first may be what followed a removed comment on its line), in the normal
// form, every character typeable; cleaning it again changes nothing.
TEST(CleanSource, RandomTextsKeepLinesInOrderAndSettle) {
  // Openers and closers are separate fragments, so many blocks stay open or close with the wrong
  // marker. The newline is listed three times to make line starts, where most of the cleaning
  // rules apply, more frequent.
  const char* fragments[] = {"/*", "*/", "//", "#", "\"\"\"", "'''", "(*", "*)", "<!--", "-->", "--",
                             ";", "%", "!", "\"", "copyright", "x = 1", "int y;", "  ", "\t", "\r\n",
                             "\n", "\n", "\n", "\r", "======", "* ", "-", "\u2500", "\xC3\xA9", "a b c",
                             "R\"(", ")\"", "\\", "<<EOF", "EOF", "```", "|---|", "#!/bin/sh", "\x1B", "\xEF\xBB\xBF"};
  const char* languages[] = {"c", "cpp", "python", "bash", "perl", "sql", "lisp", "markdown", "ocaml", "erlang",
                             "fortran", "vim", "text", "xyz", "rust", "lua", "yaml", "ruby"};
  // The fixed seed makes a failing round repeat on the next run. The standard fixes the engine's
  // numbers, and taking remainders avoids the library's distributions, whose results may differ
  // between platforms.
  std::mt19937 random(7);
  for (int round = 0; round < 6000; ++round) {
    std::string raw = random() % 8 == 0 ? "\xEF\xBB\xBF" : "";
    const int parts = static_cast<int>(random() % 40);
    for (int i = 0; i < parts; ++i) raw += fragments[random() % std::size(fragments)];
    const char* language = languages[random() % std::size(languages)];
    const std::u32string out = cleanSource(fromUtf8(raw), language);

    ASSERT_EQ(out.find(U'\t'), std::u32string::npos) << raw;
    ASSERT_EQ(out.find(U"\n\n\n"), std::u32string::npos) << raw;
    ASSERT_FALSE(out.starts_with(U'\n') || out.ends_with(U'\n')) << raw;
    for (char32_t c : out) ASSERT_TRUE(c == U'\n' || (c >= 0x20 && c != 0x7F && c != 0xFEFF && c != U'\r')) << raw;

    // The expected lines need the same layout and the same dropped characters as the output;
    // otherwise a line that held an escape character or a byte order mark would never equal its
    // cleaned form.
    std::u32string input;
    for (char32_t c : expandCodeLayout(fromUtf8(raw)))
      if (c == U'\n' || (c >= 0x20 && c != 0xFEFF)) input += c;
    // These views point into input, so input must not change while they are in use.
    std::vector<std::u32string_view> inputLines;
    for (std::size_t s = 0;;) {
      const auto e = input.find(U'\n', s);
      inputLines.push_back(trimEnd(std::u32string_view(input).substr(s, e == std::u32string::npos ? e : e - s)));
      if (e == std::u32string::npos) break;
      s = e + 1;
    }
    // next only moves forward, so each output line needs its own input line below the previous
    // match. That catches lines that were reordered, repeated or invented, while removed lines are
    // simply skipped.
    std::size_t next = 0;
    bool first = true;
    // The condition only keeps an empty output out of the loop; otherwise the break after the last
    // line ends it.
    for (std::size_t s = 0; !out.empty();) {
      const auto e = out.find(U'\n', s);
      const auto line = std::u32string_view(out).substr(s, e == std::u32string::npos ? e : e - s);
      ASSERT_EQ(line, trimEnd(line)) << raw;
      // Blank lines are not matched, because runs of them shrink and their number may differ from
      // the input's.
      if (!line.empty()) {
        while (next < inputLines.size() && inputLines[next] != line && !(first && inputLines[next].ends_with(line))) ++next;
        ASSERT_LT(next, inputLines.size()) << "line not from the input, in order: " << raw;
        ++next;
        first = false;
      }
      if (e == std::u32string::npos) break;
      s = e + 1;
    }
    ASSERT_EQ(toUtf8(cleanSource(out, language)), toUtf8(out)) << language << ": " << raw;
  }
}

}  // namespace
}  // namespace quillow
