// SPDX-License-Identifier: GPL-3.0-or-later
#include "sources/word_list.hpp"

#include "text/unicode.hpp"

namespace quillow {

namespace embedded {
std::string_view words();
}

WordList WordList::parse(std::string_view text) {
  WordList list;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    if (!line.empty()) list.words_.push_back(fromUtf8(line));
    start = end + 1;
  }
  return list;
}

const WordList& WordList::builtIn() {
  static const WordList list = parse(embedded::words());
  return list;
}

}  // namespace quillow
