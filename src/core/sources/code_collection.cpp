// SPDX-License-Identifier: GPL-3.0-or-later
#include "sources/code_collection.hpp"

#include <algorithm>
#include <unordered_set>

#include "sources/code_languages.hpp"
#include "text/json.hpp"
#include "text/unicode.hpp"

namespace quillow {

namespace embedded {
std::string_view code_builtin();
}

namespace {

// An unknown id falls back to index 0, the first language. A caller that must tell the two apart
// has to compare the id at the returned index.
std::size_t languageIndex(std::string_view id) {
  const auto& languages = codeLanguages();
  for (std::size_t i = 0; i < languages.size(); ++i)
    if (languages[i].id == id) return i;
  return 0;
}

// Parses the embedded document once, on the first call; initialisation of a function-local static
// is thread-safe. The outer vector follows the order of codeLanguages(). Nothing changes the pools
// afterwards, so pointers to their strings stay valid while the program runs.
std::shared_ptr<const std::vector<std::vector<std::u32string>>> builtInPools() {
  static const auto pools = [] {
    auto out = std::make_shared<std::vector<std::vector<std::u32string>>>(codeLanguages().size());
    // The document is part of the program; the data tests keep it complete.
    for (BuiltinCode& b : parseBuiltinCode(embedded::code_builtin()).value_or(std::vector<BuiltinCode>{})) {
      const auto& languages = codeLanguages();
      const std::size_t i = languageIndex(b.id);
      // Without this check the fallback to index 0 would put an unknown language's code into the
      // first language's pool.
      if (languages[i].id != b.id) continue;
      auto& pool = (*out)[i];
      pool.push_back(std::move(b.code));
      for (auto& s : b.snippets) pool.push_back(std::move(s));
    }
    return std::shared_ptr<const std::vector<std::vector<std::u32string>>>(std::move(out));
  }();
  return pools;
}

}  // namespace

// All or nothing: one malformed entry or non-string snippet discards the whole document.
// Exceptions are switched off in the parse call, so broken JSON gives a discarded value that fails
// the array test.
std::optional<std::vector<BuiltinCode>> parseBuiltinCode(std::string_view json) {
  const Json doc = Json::parse(json, nullptr, false);
  if (!doc.is_array()) return std::nullopt;
  std::vector<BuiltinCode> out;
  for (const Json& e : doc) {
    if (!e.is_object()) return std::nullopt;
    const auto id = e.find("id"), code = e.find("code"), snippets = e.find("snippets");
    if (id == e.end() || code == e.end() || snippets == e.end() || !id->is_string() || !code->is_string() ||
        !snippets->is_array())
      return std::nullopt;
    BuiltinCode b{id->get<std::string>(), fromUtf8(code->get_ref<const std::string&>()), {}};
    for (const Json& s : *snippets) {
      if (!s.is_string()) return std::nullopt;
      b.snippets.push_back(fromUtf8(s.get_ref<const std::string&>()));
    }
    out.push_back(std::move(b));
  }
  return out;
}

CodeCollection::CodeCollection() = default;

// Builds the pools ahead of time, so that the first draw does not have to wait for the parse.
void CodeCollection::preload() { builtInPools(); }

// The lock covers only the copy of the shared pointer. The caller's copy keeps its map alive even
// if loadSamples installs another one meanwhile.
std::shared_ptr<const CodeSampleMap> CodeCollection::samples() const {
  std::lock_guard lock(mutex_);
  return samples_;
}

// Fills out with pointers, not copies, the built-in texts first and then the loaded ones. The
// caller must keep the samples map alive while it uses them. The returned index reflects the
// fallback for unknown ids, so the name shown matches the pool used.
std::size_t CodeCollection::poolFor(std::string_view languageId, const CodeSampleMap* samples, Pool& out) const {
  const std::size_t index = languageIndex(languageId);
  out.clear();
  for (const auto& s : (*builtInPools())[index]) out.push_back(&s);
  if (samples) {
    if (const auto it = samples->find(codeLanguages()[index].id); it != samples->end())
      for (const auto& s : it->second) out.push_back(&s);
  }
  return index;
}

DrawnCode CodeCollection::pickCode(const std::string& languageId, int snippetCount, Random& random) {
  const auto loaded = samples();
  Pool pool;
  const std::size_t index = poolFor(languageId, loaded.get(), pool);
  DrawnCode result{{}, std::string(codeLanguages()[index].name)};
  if (pool.empty()) return result;
  if (snippetCount <= 1 || pool.size() <= 1) {
    result.text = *pick(random, pool);
    return result;
  }
  // The pool may hold equal texts, so the number wanted is capped by the distinct ones; otherwise
  // the loop below could never end. A pool of A, A, B with five snippets asked for stops after A
  // and B.
  std::unordered_set<std::u32string_view> distinct;
  for (const auto* s : pool) distinct.insert(*s);
  std::unordered_set<std::u32string_view> chosen;
  const std::size_t wanted = std::min(static_cast<std::size_t>(snippetCount), distinct.size());
  while (chosen.size() < wanted) {
    const std::u32string& s = *pick(random, pool);
    // A text already taken is drawn again and adds nothing. The views in chosen refer to the
    // pool's strings, not to the growing result.
    if (!chosen.insert(s).second) continue;
    if (!result.text.empty()) result.text += U"\n\n";
    result.text += s;
  }
  return result;
}

bool CodeCollection::loadSamples(const SamplesLoader& loader) {
  // The attempt is marked before the loader runs, so a later call returns false without loading,
  // even when the first one failed.
  if (attempted_.exchange(true)) return false;
  std::optional<std::string> json = loader ? loader() : std::nullopt;
  if (!json) return false;
  std::optional<CodeSampleMap> parsed = parseCodeSamples(*json);
  if (!parsed) return false;
  // Loading, parsing and building the map happen before the lock is taken, so readers wait only
  // for the pointer to be replaced.
  auto installed = std::make_shared<const CodeSampleMap>(std::move(*parsed));
  std::lock_guard lock(mutex_);
  samples_ = std::move(installed);
  return true;
}

// Copies the texts, so the result stays usable after the snapshot held here is released.
std::vector<std::u32string> CodeCollection::pool(std::string_view languageId) const {
  const auto loaded = samples();
  Pool pool;
  poolFor(languageId, loaded.get(), pool);
  std::vector<std::u32string> out;
  out.reserve(pool.size());
  for (const auto* s : pool) out.push_back(*s);
  return out;
}

}  // namespace quillow
