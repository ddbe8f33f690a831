// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the keyboard window tests share: Tab presses, where the focus is, its ring, a screen
// opened with the keys given back to the session, and stored results to show.
#include "window_fixture.hpp"

#include "results_database.hpp"

namespace quillow::testing {

inline QString accessibleName(QQuickItem* item) {
  QAccessibleInterface* iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
  return iface ? iface->text(QAccessible::Name) : QString();
}

class KeyboardFixture : public WindowFixture {
 protected:
  QQuickItem* focused() { return window_->activeFocusItem(); }
  QQuickItem* sink() { return item("appFrame")->childItems().constFirst(); }
  void tab(bool back = false) { key(back ? Qt::Key_Backtab : Qt::Key_Tab, "\t", back ? Qt::ShiftModifier : Qt::NoModifier); }
  // Presses Tab until `target` has the focus (a list: one of its rows), at most `limit` times.
  bool tabTo(QQuickItem* target, int limit = 80) {
    for (int i = 0; i < limit; ++i) {
      tab();
      if (target->hasActiveFocus()) return true;
    }
    return false;
  }
  bool tabToName(const QString& name, int limit = 80) {
    for (int i = 0; i < limit; ++i) {
      tab();
      if (accessibleName(focused()) == name) return true;
    }
    return false;
  }
  QQuickItem* ringOf(QQuickItem* target) {
    for (QQuickItem* child : target->childItems())
      if (child->objectName() == "focusRing") return child;
    return nullptr;
  }
  // The names of one round of Tab stops from the session, in order.
  QStringList tabRound(int limit = 120) {
    sink()->forceActiveFocus();
    QStringList names;
    QQuickItem* first = nullptr;
    for (int i = 0; i < limit; ++i) {
      // Ctrl+Tab leaves the session even where it takes Tab; then plain Tab goes round.
      if (i == 0) key(Qt::Key_Tab, "\t", Qt::ControlModifier);
      else tab();
      QQuickItem* now = focused();
      if (!now || now == first) break;
      if (!first) first = now;
      names << accessibleName(now);
    }
    return names;
  }
  void openScreen(ScreenId screen) {
    static const std::map<ScreenId, const char*> views{
        {ScreenId::Typing, "typingSurface"}, {ScreenId::Practice, "practiceView"}, {ScreenId::Analysis, "analysisView"},
        {ScreenId::History, "historyView"},  {ScreenId::Progress, "progressView"}, {ScreenId::CodeLab, "codeLabView"},
        {ScreenId::Bible, "bibleView"}};
    store().openScreen(screen);
    QTRY_VERIFY(findItem(window_->contentItem(), views.at(screen)) != nullptr);
    settle();
    sink()->forceActiveFocus();
  }
  void seedResults(int count) {
    storage::ResultsDatabase db(dataDir_.path().toStdString());
    db.clearResults();
    for (int i = 0; i < count; ++i) {
      TestResult r;
      r.timestamp = now() - (count - i) * 3'600'000LL;
      r.mode = "time";
      r.modeLabel = "time 30";
      r.language = "english";
      r.wpm = 40 + i;
      r.accuracy = 95;
      r.durationMs = 30000;
      db.addResult(r);
    }
    db.flush();
  }

};

}  // namespace quillow::testing
