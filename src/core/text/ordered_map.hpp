// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A map that iterates like a JavaScript object: keys that are single decimal digits first,
// in ascending order, then every other key in the order it was first inserted. Lookups go through
// a sorted index, so a map of many keys costs a logarithm per lookup, not a walk.
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace quillow {

inline bool isIndexKey(char32_t key) { return key >= U'0' && key <= U'9'; }
inline bool isIndexKey(const std::string& key) { return key.size() == 1 && key[0] >= '0' && key[0] <= '9'; }

template <typename Key, typename Value>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;

  const std::vector<Entry>& entries() const { return entries_; }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  const Value* find(const Key& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  Value* find(const Key& key) {
    return const_cast<Value*>(static_cast<const OrderedMap*>(this)->find(key));
  }

  // The value under key, inserted with `init` when absent.
  Value& at(const Key& key, const Value& init = Value{}) {
    if (Value* v = find(key)) return *v;
    if (!isIndexKey(key)) {
      index_.emplace(key, entries_.size());
      return entries_.emplace_back(key, init).second;
    }
    // At most ten digit keys: the shift of the positions after it happens at most ten times.
    auto pos = std::find_if(entries_.begin(), entries_.end(),
                            [&](const Entry& e) { return !isIndexKey(e.first) || key < e.first; });
    const std::size_t at = std::size_t(pos - entries_.begin());
    for (auto& [k, position] : index_)
      if (position >= at) ++position;
    index_.emplace(key, at);
    return entries_.emplace(pos, key, init)->second;
  }

  bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

 private:
  std::vector<Entry> entries_;
  std::map<Key, std::size_t> index_;  // key to its position in entries_
};

}  // namespace quillow
