// SPDX-License-Identifier: GPL-3.0-or-later
// The window from the keyboard alone and as a screen reader sees it: Tab order on every screen,
// the focus ring only for keyboard focus, dialogs that keep the focus and give it back, the goal
// field that gives the keys back, and a name for every control.
#include "keyboard_fixture.hpp"

using namespace quillow;
using testing::accessibleName;

namespace {

// A control: a Tab stop, or an item named focusable (the other items of a roving group); texts
// are read, not operated.
bool isControl(QQuickItem* item) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(item);
  if (iface && iface->role() == QAccessible::StaticText) return false;
  return item->activeFocusOnTab() || (iface && iface->state().focusable);
}

}  // namespace

class KeyboardTest : public testing::KeyboardFixture {
  Q_OBJECT

 private slots:
  void initTestCase() { startProgram(); }

  // Keyboard focus draws the 2 px primary ring 2 px outside the control; focus given by the
  // mouse draws none; Enter presses the focused control.
  void ringIsDrawnOnlyForKeyboardFocus() {
    openScreen(ScreenId::Analysis);
    QQuickItem* back = item("backToTyping");
    QQuickItem* ring = ringOf(back);
    QVERIFY(ring);
    // The pixels just left of the button, across the band where the ring lies.
    const QPointF edge = back->mapToScene(QPointF(0, back->height() / 2));
    const QColor primary = app_->style()->primary();
    const auto band = [&] {
      const QImage image = window_->grabWindow();
      QList<QColor> colours;
      for (int x = int(edge.x()) - 6; x <= int(edge.x()); ++x)
        colours << image.pixelColor(QPoint(x, int(edge.y())) * window_->devicePixelRatio());
      return colours;
    };
    const auto hasPrimary = [&](const QList<QColor>& colours) {
      for (const QColor& c : colours)
        if (std::abs(c.red() - primary.red()) + std::abs(c.green() - primary.green()) + std::abs(c.blue() - primary.blue()) < 24)
          return true;
      return false;
    };
    const QList<QColor> bare = band();
    QVERIFY(!hasPrimary(bare));

    back->forceActiveFocus(Qt::MouseFocusReason);
    QVERIFY(back->hasActiveFocus());
    QVERIFY(!ring->isVisible());
    QCOMPARE(band(), bare);

    sink()->forceActiveFocus();
    QVERIFY(tabTo(back));
    QVERIFY(ring->isVisible());
    QVERIFY(hasPrimary(band()));
    shot("keyboard-focus-ring");

    key(Qt::Key_Return, "\r");
    QTRY_COMPARE(s().screen, ScreenId::Typing);
  }

  // Tab walks each screen in reading order (navigation, the screen's own controls, the footer)
  // and comes round again; every stop is visible and named.
  void tabFollowsReadingOrder_data() {
    QTest::addColumn<int>("screen");
    QTest::addColumn<QStringList>("expected");
    const QStringList nav{"practice", "type", "code lab", "analysis", "history", "progress"};
    QTest::newRow("analysis") << int(ScreenId::Analysis)
                              << nav + QStringList{"back to typing", "1, no data yet", "start drill", "settings"};
    QTest::newRow("history") << int(ScreenId::History)
                             << nav + QStringList{"export\u2026", "import\u2026", "clear history", "back to typing",
                                                  "When 1h ago, Source time 30 \u00b7 english, Speed (wpm) 42, Accuracy 95%, Errors 0, Time 30s",
                                                  "settings"};
    QTest::newRow("progress") << int(ScreenId::Progress)
                              << nav + QStringList{"back to typing", "previous month", "next month", "settings"};
    QTest::newRow("code lab") << int(ScreenId::CodeLab) << nav + QStringList{"type", "settings"};
  }
  void tabFollowsReadingOrder() {
    QFETCH(int, screen);
    QFETCH(QStringList, expected);
    seedResults(3);
    openScreen(ScreenId(screen));
    const QStringList names = tabRound();
    qsizetype at = 0;
    for (const QString& name : expected) {
      const qsizetype found = names.indexOf(name, at);
      QVERIFY2(found >= 0, qPrintable(name + " missing or out of order in: " + names.join(" | ")));
      at = found + 1;
    }
    for (const QString& name : names) QVERIFY2(!name.isEmpty() && name == name.trimmed(), qPrintable(names.join(" | ")));
    QVERIFY(focused()->isVisible());
  }

  // Where the session types, Tab stays with it (and indents code); Ctrl+Tab leaves it for the
  // controls, typing there hands the keys back, and Escape does too.
  void typingScreensKeepTab() {
    store().updateSettings({{"mode", "words"}, {"wordsOption", 10}});
    openScreen(ScreenId::Typing);
    store().newTest();
    const std::size_t keys = s().keystrokes.size();
    tab();
    tab(true);
    QCOMPARE(focused(), sink());
    QCOMPARE(s().keystrokes.size(), keys);

    key(Qt::Key_Tab, "\t", Qt::ControlModifier);
    QCOMPARE(accessibleName(focused()), QString("practice"));
    QVERIFY(ringOf(focused())->isVisible());
    tab();
    QCOMPARE(accessibleName(focused()), QString("type"));
    typeChar(s().target[0]);
    QCOMPARE(s().typedLength, std::size_t(1));
    QCOMPARE(focused(), sink());

    key(Qt::Key_Tab, "\t", Qt::ControlModifier);
    QVERIFY(focused() != sink());
    key(Qt::Key_Escape);
    QCOMPARE(focused(), sink());
  }

  // The settings dialog opened from the keyboard: the focus lands on the current layout, Tab
  // and Shift+Tab stay inside, arrows move across the themes and Enter picks one, other keys
  // still type into the session behind; Escape closes it and the settings button has the focus.
  void dialogKeepsTheFocusAndGivesItBack() {
    store().updateSettings({{"mode", "words"}, {"wordsOption", 10}, {"theme", "aurora"}});
    openScreen(ScreenId::Typing);
    store().newTest();
    QQuickItem* button = item("settingsButton");
    key(Qt::Key_Backtab, "\t", Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(focused(), button);
    key(Qt::Key_Return, "\r");
    QQuickItem* dialog = item("settingsDialog");
    QTRY_VERIFY(dialog->property("open").toBool());
    settle();
    QTRY_VERIFY(focused() && dialog->isAncestorOf(focused()));
    QVERIFY(focused()->objectName().startsWith("layout-"));
    QVERIFY(ringOf(focused())->isVisible());
    for (int i = 0; i < 30; ++i) {
      tab(i % 3 == 2);
      QVERIFY2(dialog->isAncestorOf(focused()), qPrintable(describe(focused())));
    }
    QVERIFY(tabTo(item("theme-aurora")));
    key(Qt::Key_Right);
    QQuickItem* next = focused();
    QVERIFY(next->objectName().startsWith("theme-") && next != item("theme-aurora"));
    key(Qt::Key_Return, "\r");
    QCOMPARE(QString::fromStdString(s().settings.theme), next->objectName().mid(6));
    const std::size_t keys = s().keystrokes.size();
    typeChar(s().target[0]);
    QCOMPARE(s().keystrokes.size(), keys + 1);
    QVERIFY(dialog->isAncestorOf(focused()));
    shot("keyboard-settings-dialog");

    key(Qt::Key_Escape);
    QTRY_VERIFY(!dialog->property("open").toBool());
    QCOMPARE(focused(), button);
    QVERIFY(ringOf(button)->isVisible());
    store().updateSettings({{"theme", "aurora"}});
  }

  // The custom text dialog: Escape in its text field cancels it, and the button that opened it
  // has the focus again.
  void escapeCancelsTheCustomTextDialog() {
    store().updateSettings({{"mode", "custom"}, {"customText", "kept text"}, {"customIsCode", false}});
    openScreen(ScreenId::Typing);
    QQuickItem* edit = item("editCustomText");
    key(Qt::Key_Tab, "\t", Qt::ControlModifier);
    QVERIFY(tabTo(edit));
    key(Qt::Key_Return, "\r");
    QQuickItem* dialog = item("customTextDialog");
    QTRY_VERIFY(dialog->property("open").toBool());
    QQuickItem* field = item("customTextField");
    QTRY_VERIFY(field->hasActiveFocus());
    keyText("changed");
    key(Qt::Key_Escape);
    QTRY_VERIFY(!dialog->property("open").toBool());
    QCOMPARE(s().settings.customText, std::string("kept text"));
    QCOMPARE(focused(), edit);
    store().updateSettings({{"mode", "words"}});
  }

  // After editing the accuracy goal, a click on the lesson text (or Enter) gives the keys back
  // to the lesson: what is typed next goes to the session, not into the field.
  void goalFieldGivesTheKeysBack() {
    openScreen(ScreenId::Practice);
    QQuickItem* field = findItem(item("accGoal"), "");
    for (QQuickItem* child : item("accGoal")->childItems())
      if (child->inherits("QQuickTextInput")) field = child;
    QVERIFY(field && field->inherits("QQuickTextInput"));
    const QString goal = field->property("text").toString();
    clickAt(field, middleOf(field));
    QTRY_VERIFY(field->hasActiveFocus());
    QVERIFY(!ringOf(item("accGoal")));
    QQuickItem* text = item("typingSurface");
    scrollIntoView(text);
    clickAt(text, QPointF(20, 10));
    QTRY_VERIFY(!field->hasActiveFocus());
    const std::size_t keys = s().keystrokes.size();
    typeChar(U'j');
    typeChar(U'j');
    QCOMPARE(s().keystrokes.size(), keys + 2);
    QCOMPARE(field->property("text").toString(), goal);

    clickAt(field, middleOf(field));
    QTRY_VERIFY(field->hasActiveFocus());
    key(Qt::Key_Return, "\r");
    QTRY_COMPARE(focused(), sink());
  }

  // Every control a screen shows is in the accessibility tree with a role and a name without
  // stray blanks, and each screen names what a screen reader needs to read there.
  void everyControlIsNamed_data() {
    QTest::addColumn<int>("screen");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("typing") << int(ScreenId::Typing) << QStringList{"navigation", "settings"};
    QTest::newRow("practice") << int(ScreenId::Practice)
                              << QStringList{"lessons", "speed goal, wpm", "accuracy goal, percent", "restart"};
    QTest::newRow("analysis") << int(ScreenId::Analysis) << QStringList{"weakest keys", "start drill"};
    QTest::newRow("history") << int(ScreenId::History) << QStringList{"results", "clear history"};
    QTest::newRow("progress") << int(ScreenId::Progress) << QStringList{"previous month", "next month"};
    QTest::newRow("code lab") << int(ScreenId::CodeLab) << QStringList{"lab tabs"};
  }
  void everyControlIsNamed() {
    QFETCH(int, screen);
    QFETCH(QStringList, expected);
    seedResults(3);
    openScreen(ScreenId(screen));
    // The screen's figures may still be on their way from a worker.
    std::function<bool(QQuickItem*, const QString&)> named = [&](QQuickItem* i, const QString& name) {
      if (!i->isVisible()) return false;
      if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(i))
        if (iface->text(QAccessible::Name) == name) return true;
      for (QQuickItem* child : i->childItems())
        if (named(child, name)) return true;
      return false;
    };
    for (const QString& name : expected) QTRY_VERIFY2(named(window_->contentItem(), name), qPrintable(name));
    QStringList names;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* i) {
      if (!i->isVisible()) return;
      if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(i)) {
        const QString name = iface->text(QAccessible::Name);
        if (iface->role() != QAccessible::NoRole && iface->role() != QAccessible::Client) names << name;
        if (isControl(i) && i != sink()) {
          QVERIFY2(iface->role() != QAccessible::NoRole && iface->role() != QAccessible::Client, qPrintable(describe(i)));
          QVERIFY2(!name.isEmpty(), qPrintable(describe(i)));
        }
        QVERIFY2(name == name.trimmed(), qPrintable(describe(i) + ": \"" + name + "\""));
      }
      for (QQuickItem* child : i->childItems()) walk(child);
    };
    walk(window_->contentItem());
    for (const QString& name : expected) QVERIFY2(names.contains(name), qPrintable(name));
    if (ScreenId(screen) == ScreenId::Typing || ScreenId(screen) == ScreenId::Practice) {
      QAccessibleInterface* text = QAccessible::queryAccessibleInterface(item("typingSurface"));
      QVERIFY(text && text->text(QAccessible::Name).startsWith("text to type: "));
    }
  }

  void cleanupTestCase() { stopProgram(); }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
