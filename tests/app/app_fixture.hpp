// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the app-layer tests build on: stored results kept in memory, answered from another thread
// as the database answers, and one window's core and facades with a view-model created as its
// view creates it (from QML, after the screen was opened).
#include <QDateTime>
#include <QQmlComponent>
#include <QQmlEngine>
#include <memory>
#include <optional>
#include <thread>

#include "core_services.hpp"
#include "facades/facade_set.hpp"
#include "facades/motion_facade.hpp"
#include "facades/settings_facade.hpp"
#include "facades/store_facade.hpp"
#include "facades/style_facade.hpp"

namespace quillow::testing {

// Stored results kept in memory; answers come from another thread, as the database's do.
class MemoryArchive final : public ResultArchive {
 public:
  std::vector<TestResult> rows;  // newest first
  bool clearFails = false;
  int reads = 0;
  void addResult(const TestResult& r, const TestRecording&) override { rows.insert(rows.begin(), r); }
  void addResult(const TestResult& r) { addResult(r, {}); }
  void recording(std::int64_t, RecordingCallback done) override {
    std::thread([done] { done(std::nullopt); }).detach();
  }
  void allTests(int limit, TestsCallback done) override {
    std::vector<StoredTest> out;
    for (const TestResult& r : rows)
      if (int(out.size()) < limit) out.push_back({r, std::nullopt});
    std::thread([done, out] { done(out); }).detach();
  }
  void importTests(std::vector<StoredTest> tests, std::function<void(int)> done) override {
    for (const StoredTest& t : tests) rows.insert(rows.begin(), t.result);
    std::thread([done, n = int(tests.size())] { done(n); }).detach();
  }
  void allResults(int limit, RowsCallback done) override {
    ++reads;
    std::vector<TestResult> out(rows.begin(), rows.begin() + std::min<std::ptrdiff_t>(limit, std::ptrdiff_t(rows.size())));
    std::thread([done, out] { done(out); }).detach();
  }
  void clearResults(std::function<void()> done) override {
    if (!clearFails) rows.clear();
    std::thread([done] { done(); }).detach();
  }
};

// One window's core and facades, without an engine: what the facades' own tests drive.
struct FacadeRig {
  StyleFacade style{nullptr};
  CoreServices core{nullptr, nullptr, &style};
  StoreFacade store{core, nullptr};
  SettingsFacade settings{core, nullptr};
  FacadeRig() { core.store().hydrate({}); }
};

// One window's core and facades over `archive` (and project `folders`, when given), the program's
// clock at `now`, with `screen` opened (which begins the read of its stored results), and the
// view-models its views create.
class ViewFixture {
 public:
  ViewFixture(ResultArchive* archive, const QDateTime& now, std::optional<ScreenIds::Value> screen = std::nullopt,
              ProjectFolders* folders = nullptr)
      : motion_(nullptr), style_(nullptr), core_(nullptr, archive, &style_, folders), store_(core_, nullptr),
        settings_(core_, nullptr) {
    core_.setWallMs(now.toMSecsSinceEpoch());
    core_.store().hydrate({});
    if (screen) store_.openScreen(*screen);
    attachFacades(engine_, {&store_, &settings_, &style_, &motion_});
  }
  CoreServices& core() { return core_; }
  StoreFacade& store() { return store_; }
  // A view-model of QML type `type`, as its view declares it; the one created before goes.
  template <class ViewModel>
  ViewModel* create(const char* type) {
    object_.reset();
    QQmlComponent component(&engine_);
    component.setData(QByteArray("import Quillow\n") + type + " {}", QUrl());
    object_.reset(component.create());
    if (!object_) qFatal("%s", qPrintable(component.errorString()));
    return qobject_cast<ViewModel*>(object_.get());
  }

 private:
  MotionFacade motion_;
  StyleFacade style_;
  CoreServices core_;
  StoreFacade store_;
  SettingsFacade settings_;
  QQmlEngine engine_;
  std::unique_ptr<QObject> object_;
};

}  // namespace quillow::testing
