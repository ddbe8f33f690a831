// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Code mode's sample pools and the code draw.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ports/random.hpp"
#include "sources/code_samples.hpp"
#include "sources/text_builder.hpp"

namespace quillow {

// One language's built-in program and its two further snippets.
struct BuiltinCode {
  std::string id;
  std::u32string code;
  std::vector<std::u32string> snippets;
};

// A JSON array of {id, code, snippets: [string…], …}; another shape → nullopt.
std::optional<std::vector<BuiltinCode>> parseBuiltinCode(std::string_view json);

// Pools per language: the built-in program, its two snippets, then — once loadSamples has
// succeeded — the code-sample document's snippets for that id.
//
// Threading: loadSamples may run on a worker thread while pickCode and pool run on another.
// The loader and the parse run without a lock; the parsed map is installed by swapping a
// pointer under a mutex, and a draw works on the pointer it took, so it sees either the
// built-in pools or the full ones, never a half-installed map.
class CodeCollection final : public CodeSource {
 public:
  // The document's JSON text, or nullopt when it is missing or unreadable.
  using SamplesLoader = std::function<std::optional<std::string>()>;

  // Built-in pools from the document compiled into the program (parsed once per run, on first
  // use).
  CodeCollection();
  // Parses the built-in document now (any thread), so that the first draw finds it ready.
  static void preload();

  // Unknown id → the first language ("python"). Count ≤ 1 or a pool of at most one snippet:
  // one uniform draw. Otherwise uniform draws, repeats (by content) ignored, until `count`
  // snippets or every distinct snippet of the pool; joined in draw order by a blank line.
  DrawnCode pickCode(const std::string& languageId, int snippetCount, Random& random) override;

  // Tried at most once per instance: a later call, even after a failure or while the first
  // is still running, returns false at once without calling its loader. True only when this
  // call loaded and installed the document; a missing or unparsable one leaves the built-ins.
  // Blocks the calling thread for the load and parse.
  bool loadSamples(const SamplesLoader& loader = embeddedCodeSamplesJson);

  // A copy of the pool pickCode draws from for `languageId` (same fallback to "python").
  std::vector<std::u32string> pool(std::string_view languageId) const;

 private:
  using Pool = std::vector<const std::u32string*>;
  // Resolves the id; returns the language's index and fills `out` with pointers into `samples`.
  std::size_t poolFor(std::string_view languageId, const CodeSampleMap* samples, Pool& out) const;
  std::shared_ptr<const CodeSampleMap> samples() const;

  std::atomic<bool> attempted_{false};
  mutable std::mutex mutex_;
  std::shared_ptr<const CodeSampleMap> samples_;
};

}  // namespace quillow
