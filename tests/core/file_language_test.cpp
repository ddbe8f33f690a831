// SPDX-License-Identifier: GPL-3.0-or-later
// Code lab: the language of a file name and the comment syntax of a language.
#include <gtest/gtest.h>

#include <tuple>

#include "codelab/file_language.hpp"

namespace quillow {
namespace {

TEST(DetectLanguage, NamesExtensionsAndFallbacks) {
  const std::pair<const char*, const char*> cases[] = {
      // special names, whole name lower-cased
      {"Dockerfile", "dockerfile"},
      {"Makefile", "makefile"},
      {"CMakeLists.txt", "cmake"},
      {".gitignore", "config"},
      {".env", "config"},
      {".zshrc", "bash"},
      {".vimrc", "vim"},
      {"Gemfile", "ruby"},
      {"Vagrantfile", "ruby"},
      // "dockerfile…" before the extension is looked at
      {"Dockerfile.prod", "dockerfile"},
      {"dockerfile.yml", "dockerfile"},
      {"my.Dockerfile", "dockerfile"},  // the extension "dockerfile" is unmapped, so itself
      // the extension table, by the last extension and in any case
      {"script.PY", "python"},
      {"main.cpp", "cpp"},
      {"util.h", "c"},
      {"view.tsx", "typescript"},
      {"app.min.js", "javascript"},
      {"Main.m", "objc"},
      {"boot.S", "asm"},
      {"deploy.ps1", "powershell"},
      {"rules.mk", "makefile"},
      {"notes.txt", "text"},
      {"archive.tar.gz", "gz"},
      // unmapped extension is its own id, lower-cased; none → "text"
      {"data.xyz", "xyz"},
      {"DATA.XYZ", "xyz"},
      {".profile", "profile"},
      {"LICENSE", "text"},
      {"notes.", "text"},
      {"", "text"},
      {"r\xC3\xA9sum\xC3\xA9.\xC3\x89T\xC3\x89", "\xC3\xA9t\xC3\xA9"},  // résumé.ÉTÉ → été
  };
  for (auto [name, language] : cases) EXPECT_EQ(detectLanguage(name), language) << name;
}

TEST(DetectLanguage, AFileWithoutExtensionByItsFirstLines) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      // editor mode lines
      {"stacktrace", "// <stacktrace> -*- C++ -*-\n\n// Copyright (C) 2022\n#ifndef X\n", "cpp"},
      {"tool", "# -*- mode: python; coding: utf-8 -*-\nx = 1\n", "python"},
      {"conf", "# vim: set ft=cmake:\nset(A 1)\n", "cmake"},
      {"notes", "/* vi: set filetype=sh : */\n", "bash"},
      // shebang lines: the program, its version and env's options left out
      {"run", "#!/usr/bin/env python3.11\n", "python"},
      {"build", "#!/bin/sh -e\n", "bash"},
      {"serve", "#!/usr/bin/env -S node --no-warnings\n", "javascript"},
      {"report", "#!/usr/bin/perl -w\n", "perl"},
      {"x", "#!/usr/bin/env LANG=C ruby\n", "ruby"},
      {"y", "#!/opt/unknown-shell\n", "text"},
      // preprocessor lines: one include or two other directives
      {"QString", "#include \"qstring.h\"\n", "cpp"},
      {"config", "#ifndef CONFIG_H\n#define CONFIG_H\nint f(void);\n#endif\n", "cpp"},
      {"vector", "#pragma GCC system_header\n#include <bits/c++config.h>\n", "cpp"},
      {"notes", "#define is a directive\n", "text"},
      // markup openings
      {"page", "<!DOCTYPE html>\n<html>", "html"},
      {"feed", "<?xml version=\"1.0\"?>\n", "xml"},
      // prose stays text
      {"LICENSE", "Permission is hereby granted, free of charge\n", "text"},
      {"README", "# Title\n\n#include is explained below\n", "text"},
      {"", "", "text"},
      // an extension decides alone
      {"a.txt", "#!/bin/sh\n", "text"},
      {"Makefile", "#!/bin/sh\n", "makefile"},
  };
  for (auto [name, head, language] : cases) EXPECT_EQ(detectLanguage(name, head), language) << name << ": " << head;
}

TEST(CommentSyntax, MarkersAndPairsByLanguage) {
  using Markers = std::vector<std::u32string_view>;
  using Pairs = std::vector<std::pair<std::u32string_view, std::u32string_view>>;
  struct Case {
    const char* language;
    Markers markers;
    Pairs pairs;
  };
  const Case cases[] = {
      {"cpp", {U"//"}, {{U"/*", U"*/"}}},
      {"v", {U"//"}, {{U"/*", U"*/"}}},
      {"python", {U"#"}, {{U"\"\"\"", U"\"\"\""}, {U"'''", U"'''"}}},
      {"dockerfile", {U"#"}, {}},
      {"config", {U"#"}, {}},
      {"haskell", {U"--"}, {}},
      {"clojure", {U";"}, {}},
      {"markdown", {}, {{U"<!--", U"-->"}}},
      {"fsharp", {U"//"}, {{U"(*", U"*)"}}},
      {"matlab", {U"%"}, {}},
      {"fortran", {U"!"}, {}},
      {"vim", {U"\""}, {}},
      {"json", {U"#", U"//"}, {{U"/*", U"*/"}}},
      {"text", {U"#", U"//"}, {{U"/*", U"*/"}}},
      {"xyz", {U"#", U"//"}, {{U"/*", U"*/"}}},
      {"CPP", {U"#", U"//"}, {{U"/*", U"*/"}}},  // ids are exact
  };
  for (const auto& c : cases) {
    const auto& syntax = commentSyntax(c.language);
    EXPECT_EQ(syntax.lineMarkers, c.markers) << c.language;
    Pairs pairs;
    for (const auto& p : syntax.blockPairs) pairs.emplace_back(p.open, p.close);
    EXPECT_EQ(pairs, c.pairs) << c.language;
  }
}

}  // namespace
}  // namespace quillow
