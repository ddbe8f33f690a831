// SPDX-License-Identifier: GPL-3.0-or-later
// Clean-up of custom prose and code.
#include <gtest/gtest.h>

#include "sources/custom_text.hpp"
#include "text/unicode.hpp"

namespace quillow {
namespace {

TEST(CustomText, ProseIsCollapsedAndTrimmed) {
  const std::pair<const char*, const char*> cases[] = {
      {"one\r\ntwo\r\n", "one\ntwo"},
      {"  a   b  ", "a b"},
      {"a\n\n\n\nb", "a\n\nb"},
      {"a \t b\t\nc  \n", "a b\nc"},
      {"para one\nstill one\n\n\npara two", "para one\nstill one\n\npara two"},
      {" \n \n", ""},
      {"a\xC2\xA0\n", "a"},  // a no-break space is white space at a line end
  };
  for (auto [in, out] : cases) EXPECT_EQ(toUtf8(normalizeProse(fromUtf8(in))), out) << in;
}

TEST(CustomText, CodeKeepsIndentationAndInnerAlignment) {
  const std::pair<const char*, const char*> cases[] = {
      {"\tdef f():\n\t\treturn 1\n", "def f():\n        return 1"},
      {"x  =  1   \ny = 2\r\n", "x  =  1\ny = 2"},
      {"\n\n  a\n\n\n\n  b", "a\n\n  b"},
      {"a\tb", "a    b"},
  };
  for (auto [in, out] : cases) EXPECT_EQ(toUtf8(normalizeCode(fromUtf8(in))), out) << in;
}

}  // namespace
}  // namespace quillow
