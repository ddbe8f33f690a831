# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a C++ source that holds the bytes of IN as a function SYMBOL.
file(READ "${IN}" hex HEX)
string(LENGTH "${hex}" hexlen)
math(EXPR size "${hexlen} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
string(REGEX REPLACE "(('\\\\x[0-9a-f][0-9a-f]',){32})" "\\1\n" bytes "${bytes}")
file(WRITE "${OUT}" "// Generated from ${IN}; do not edit.\n#include <string_view>\nnamespace quillow::embedded {\nnamespace { const char data[] = {\n${bytes}'\\0'};\n}\nstd::string_view ${SYMBOL}() { return {data, ${size}}; }\n}\n")
