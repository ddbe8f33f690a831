// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The code-sample document: compiled into the program Brotli-compressed, read once per run.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillow {

// Language id → its snippets, in document order.
using CodeSampleMap = std::map<std::string, std::vector<std::u32string>, std::less<>>;

// A JSON object whose values are arrays of strings. Anything else (invalid JSON, another
// shape, a non-string snippet) → nullopt: the document is either taken whole or not at all.
std::optional<CodeSampleMap> parseCodeSamples(std::string_view json);

// A complete Brotli stream → its bytes; a damaged, truncated or over-long stream → nullopt.
std::optional<std::string> decompressBrotli(std::string_view compressed);

// The compressed document as compiled into the program.
std::string_view compressedCodeSamples();
// The document's JSON text: decompressBrotli(compressedCodeSamples()).
std::optional<std::string> embeddedCodeSamplesJson();

}  // namespace quillow
