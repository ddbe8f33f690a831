// SPDX-License-Identifier: GPL-3.0-or-later
// Cleaning real trees for typing: every listed file read, decoded and cleaned as the code lab
// opens it (files/s), and a check of what the cleaning took away. A removed line counts as lost
// code unless it is blank, starts or ends a comment (a comment marker or block delimiter, a "*"
// continuation), or lies inside a block comment or docstring at the top. Lost lines made only of ruler
// characters are counted apart: the cleaning drops those outside strings by rule. The trees are
// QUILLOW_CLEANING_TREES (colon-separated; default /usr/include, /usr/lib/python3.11 and
// /usr/share/perl);
// QUILLOW_CLEANING_SHOW=N prints the first N lost lines.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "codelab/file_language.hpp"
#include "codelab/source_cleaning.hpp"
#include "project_files.hpp"
#include "text/lines.hpp"
#include "text/unicode.hpp"

namespace {

using View = std::u32string_view;
using quillow::trim;
using quillow::trimEnd;

std::vector<std::string> trees() {
  const char* env = std::getenv("QUILLOW_CLEANING_TREES");
  const std::string list = env && *env ? env : "/usr/include:/usr/lib/python3.11:/usr/share/perl";
  std::vector<std::string> out;
  for (std::size_t at = 0; at <= list.size();) {
    const std::size_t end = std::min(list.find(':', at), list.size());
    if (end > at) out.push_back(list.substr(at, end - at));
    at = end + 1;
  }
  return out;
}

std::vector<View> linesOf(View text) {
  std::vector<View> lines;
  for (std::size_t s = 0;;) {
    const std::size_t e = text.find(U'\n', s);
    lines.push_back(trimEnd(text.substr(s, e == View::npos ? e : e - s)));
    if (e == View::npos) break;
    s = e + 1;
  }
  return lines;
}

bool isRuler(View line) {
  line = trim(line);
  return line.size() >= 6 && line.find_first_not_of(U"=*#~_+-\\/|<>") == View::npos;
}

bool isCommentLine(View line, const quillow::CommentSyntax& syntax) {
  const View text = trim(line);
  if (text.starts_with(U'*')) return true;
  for (View marker : syntax.lineMarkers)
    if (text.starts_with(marker)) return true;
  for (const auto& pair : syntax.blockPairs)
    if (text.starts_with(pair.open) || text.ends_with(pair.close)) return true;
  return false;
}

struct Loss {
  int code = 0;
  int rulers = 0;
};

// The input's removed lines, classified; `show` prints lost code lines while it lasts.
Loss lostLines(View raw, View clean, const quillow::CommentSyntax& syntax, const std::string& where, int& show) {
  std::u32string laidOut;
  for (char32_t c : quillow::expandCodeLayout(raw))
    if (c == U'\n' || (c >= 0x20 && c != 0x7F && !(c >= 0x80 && c <= 0x9F) && c != 0xFEFF && c != 0xFFFD)) laidOut += c;
  const std::vector<View> in = linesOf(laidOut);
  const std::vector<View> out = clean.empty() ? std::vector<View>{} : linesOf(clean);
  Loss loss;
  std::size_t next = 0;
  bool header = true;
  // Lines of the blocks that open the file (licence comments and docstrings).
  std::vector<bool> inLeadingBlock(in.size(), false);
  for (std::size_t i = 0; i < in.size();) {
    const View text = trim(in[i]);
    if (text.empty()) {
      ++i;
      continue;
    }
    const auto pair = std::find_if(syntax.blockPairs.begin(), syntax.blockPairs.end(),
                                   [&](const auto& p) { return text.starts_with(p.open); });
    if (pair == syntax.blockPairs.end()) {
      if (!isCommentLine(in[i], syntax)) break;
      ++i;
      continue;
    }
    std::size_t end = i;
    if (text.substr(pair->open.size()).find(pair->close) == View::npos)
      while (++end < in.size() && in[end].find(pair->close) == View::npos) {}
    for (std::size_t k = i; k <= end && k < in.size(); ++k) inLeadingBlock[k] = true;
    i = end + 1;
  }
  const auto removed = [&](std::size_t i) {
    const View line = in[i];
    if (trim(line).empty() || inLeadingBlock[i] || isCommentLine(line, syntax)) return;
    if (isRuler(line)) {
      ++loss.rulers;
    } else {
      ++loss.code;
    }
    if (show > 0) {
      --show;
      std::fprintf(stderr, "%s:%zu: %s\n", where.c_str(), i + 1, quillow::toUtf8(line).c_str());
    }
  };
  for (View line : out) {
    if (line.empty()) continue;
    std::size_t at = next;
    while (at < in.size() && in[at] != line && !(header && in[at].ends_with(line))) ++at;
    if (at == in.size()) continue;  // not found in order: the check below still counts the rest
    for (std::size_t i = next; i < at; ++i) removed(i);
    header = false;
    next = at + 1;
  }
  header = false;
  for (std::size_t i = next; i < in.size(); ++i) removed(i);
  return loss;
}

void BM_CleanRealTrees(benchmark::State& state) {
  const char* showEnv = std::getenv("QUILLOW_CLEANING_SHOW");
  int show = showEnv ? std::atoi(showEnv) : 0;
  std::size_t files = 0, lostCodeFiles = 0, lostRulerFiles = 0, lostCodeLines = 0, lostRulerLines = 0;
  double seconds = 0;
  for (auto _ : state) {
    for (const std::string& root : trees()) {
      const quillow::folders::TreeAnswer tree = quillow::folders::readTree(root);
      for (const quillow::ProjectFile& file : tree.files) {
        const auto start = std::chrono::steady_clock::now();
        const quillow::folders::FileAnswer answer = quillow::folders::readSourceFile(root, file.rel);
        if (!answer.error.empty()) continue;
        const std::string language = quillow::detectLanguage(file.name, quillow::toUtf8(View(answer.text).substr(0, 4096)));
        const std::u32string clean = quillow::cleanSource(answer.text, language);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++files;
        const Loss loss = lostLines(answer.text, clean, quillow::commentSyntax(language), root + "/" + file.rel, show);
        lostCodeFiles += loss.code > 0;
        lostRulerFiles += loss.rulers > 0;
        lostCodeLines += static_cast<std::size_t>(loss.code);
        lostRulerLines += static_cast<std::size_t>(loss.rulers);
      }
    }
  }
  state.counters["files"] = double(files);
  state.counters["files_per_s"] = seconds > 0 ? double(files) / seconds : 0;
  state.counters["lost_code_files"] = double(lostCodeFiles);
  state.counters["lost_code_lines"] = double(lostCodeLines);
  state.counters["lost_ruler_files"] = double(lostRulerFiles);
  state.counters["lost_ruler_lines"] = double(lostRulerLines);
}
BENCHMARK(BM_CleanRealTrees)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
