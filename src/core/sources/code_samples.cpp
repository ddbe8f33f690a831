// SPDX-License-Identifier: GPL-3.0-or-later
#include "sources/code_samples.hpp"

#include <brotli/decode.h>

#include <algorithm>
#include <memory>

#include "text/json.hpp"
#include "text/unicode.hpp"

namespace quillow {

namespace embedded {
std::string_view code_samples_br();
}

std::optional<CodeSampleMap> parseCodeSamples(std::string_view json) {
  const Json doc = Json::parse(json, nullptr, false);
  if (!doc.is_object()) return std::nullopt;
  CodeSampleMap out;
  for (const auto& [id, snippets] : doc.items()) {
    if (!snippets.is_array()) return std::nullopt;
    std::vector<std::u32string>& list = out[id];
    list.reserve(snippets.size());
    for (const Json& s : snippets) {
      if (!s.is_string()) return std::nullopt;
      list.push_back(fromUtf8(s.get_ref<const std::string&>()));
    }
  }
  return out;
}

std::optional<std::string> decompressBrotli(std::string_view compressed) {
  std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> state(
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), &BrotliDecoderDestroyInstance);
  if (!state) return std::nullopt;
  // The decoder writes straight into the result, which grows when it runs out of room: a small
  // bounce buffer would cost the decoder a copy out of its own ring buffer for every chunk
  // (several times slower on a document of megabytes).
  std::string out(std::max<std::size_t>(compressed.size() * 5, 64 * 1024), '\0');
  std::size_t written = 0;
  std::size_t availableIn = compressed.size();
  auto nextIn = reinterpret_cast<const std::uint8_t*>(compressed.data());
  for (;;) {
    std::size_t availableOut = out.size() - written;
    auto nextOut = reinterpret_cast<std::uint8_t*>(out.data() + written);
    const BrotliDecoderResult result =
        BrotliDecoderDecompressStream(state.get(), &availableIn, &nextIn, &availableOut, &nextOut, nullptr);
    written = out.size() - availableOut;
    if (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
      out.resize(out.size() * 2);
      continue;
    }
    // Success only when the stream ends exactly where the input does.
    if (result == BROTLI_DECODER_RESULT_SUCCESS && availableIn == 0) {
      out.resize(written);
      return out;
    }
    return std::nullopt;
  }
}

std::string_view compressedCodeSamples() { return embedded::code_samples_br(); }

std::optional<std::string> embeddedCodeSamplesJson() { return decompressBrotli(compressedCodeSamples()); }

}  // namespace quillow
