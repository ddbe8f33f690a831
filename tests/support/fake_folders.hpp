// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Project folders held in memory, for the store's and the code lab's tests.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ports/services.hpp"

namespace quillow::testing {

// Folders held in memory; answers wait until `answer()` runs them, in request order.
struct FakeFolders final : ProjectFolders {
  std::map<std::string, std::vector<ProjectFile>> trees;  // an absent root is not a folder
  std::map<std::string, std::u32string> texts;             // root + "|" + rel; absent: unreadable
  std::vector<std::string> watched;
  std::vector<std::string> reads;  // "tree <root>" and "file <root> <rel>", in request order
  std::deque<std::function<void()>> pending;

  void readTree(const std::string& root, TreeCallback done) override {
    reads.push_back("tree " + root);
    pending.push_back([this, root, done] {
      const auto it = trees.find(root);
      done(it == trees.end() ? std::nullopt : std::optional(it->second));
    });
  }
  void readSourceFile(const std::string& root, const std::string& rel, FilePrepare prepare,
                      FileCallback done) override {
    reads.push_back("file " + root + " " + rel);
    pending.push_back([this, key = root + "|" + rel, prepare, done] {
      const auto it = texts.find(key);
      done(prepare(it == texts.end() ? std::nullopt : std::optional(it->second)));
    });
  }
  void watch(const std::string& root) override { watched.push_back(root); }
  void unwatch(const std::string& root) override { std::erase(watched, root); }
  // Runs every waiting answer, also those queued while answering.
  void answer() {
    while (!pending.empty()) {
      auto next = std::move(pending.front());
      pending.pop_front();
      next();
    }
  }
};

inline ProjectFile projectFile(const std::string& rel) {
  ProjectFile f;
  f.rel = rel;
  f.name = rel.substr(rel.rfind('/') + 1);
  return f;
}

}  // namespace quillow::testing
