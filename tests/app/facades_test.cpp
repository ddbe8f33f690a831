// SPDX-License-Identifier: GPL-3.0-or-later
// The facades QML binds to and the key input over them: change signals, typed settings, the
// offered values and modes from the core's tables, the looks, key events as router key presses.
#include <QKeyEvent>
#include <QSignalSpy>
#include <QtTest>

#include "app_fixture.hpp"
#include "input/key_input.hpp"
#include "input/roving_focus.hpp"
#include "settings/modes.hpp"

using namespace quillow;

class FacadeTest : public QObject {
  Q_OBJECT
  std::unique_ptr<testing::FacadeRig> rig_;

  AppStore& core() { return rig_->core.store(); }

 private slots:
  void init() { rig_ = std::make_unique<testing::FacadeRig>(); }
  void cleanup() { rig_.reset(); }

  void aKeystrokeSignalsOnlyWhatChanged() {
    core().updateSettings({{"mode", "words"}, {"wordsOption", 10}});
    QSignalSpy status(&rig_->store, &StoreFacade::statusChanged);
    QSignalSpy counter(&rig_->store, &StoreFacade::counterTextChanged);
    QSignalSpy mode(&rig_->settings, &SettingsFacade::modeChanged);
    QSignalSpy text(&rig_->store, &StoreFacade::textChanged);
    QSignalSpy screen(&rig_->store, &StoreFacade::screenChanged);
    const auto next = [&] { return QString::fromUcs4(&rig_->core.state().target[rig_->core.state().typedLength], 1); };
    rig_->store.type(next());
    rig_->store.type(next());
    QCOMPARE(status.count(), 1);    // idle → running, once
    QCOMPARE(counter.count(), 1);   // "" → "1/10"; the second key leaves "1/10"
    QCOMPARE(text.count(), 2);
    QCOMPARE(mode.count(), 0);
    QCOMPARE(screen.count(), 0);
    QCOMPARE(rig_->store.counterText(), QString("1/10"));
    QCOMPARE(rig_->store.status(), SessionStatus::Running);
  }

  // Each typed property writes one field and is told only when its own value changed.
  void settingsAreTypedAndToldOncePerRealChange() {
    QSignalSpy fontSize(&rig_->settings, &SettingsFacade::fontSizeChanged);
    QSignalSpy theme(&rig_->settings, &SettingsFacade::themeChanged);
    QSignalSpy numbers(&rig_->settings, &SettingsFacade::numbersChanged);
    QSignalSpy punctuation(&rig_->settings, &SettingsFacade::punctuationChanged);
    rig_->settings.setFontSize(33);  // rounded to its step
    QCOMPARE(rig_->settings.fontSize(), 34);
    rig_->settings.setFontSize(34);
    QCOMPARE(fontSize.count(), 1);
    QCOMPARE(theme.count(), 0);

    rig_->settings.setPunctuation(true);
    rig_->settings.setNumbers(true);  // one flag at a time; the others stay
    QVERIFY(rig_->settings.punctuation() && rig_->settings.numbers() && !rig_->settings.capitals());
    QCOMPARE(punctuation.count(), 1);
    QCOMPARE(numbers.count(), 1);

    // Choosing the active mode again gives a fresh text without telling of a mode change.
    rig_->settings.setMode(TestModes::Words);
    QSignalSpy mode(&rig_->settings, &SettingsFacade::modeChanged);
    const std::u32string before = rig_->core.state().target;
    rig_->settings.setMode(TestModes::Words);
    QVERIFY(rig_->core.state().target != before);
    QCOMPARE(mode.count(), 0);
    QCOMPARE(rig_->settings.mode(), TestModes::Words);

    rig_->settings.useCustomText("two words", false);
    QCOMPARE(rig_->settings.mode(), TestModes::Custom);
    QCOMPARE(rig_->core.state().target, std::u32string(U"two words"));
  }

  void offeredValuesAndModesComeFromTheCoreTables() {
    const NumberRange font = SettingsFacade::fontSizeRange();
    QCOMPARE(font.minimum, 18);
    QCOMPARE(font.maximum, 52);
    QCOMPARE(font.step, 2);
    QCOMPARE(SettingsFacade::timePresets(), (QList<int>{15, 30, 60, 120}));
    QCOMPARE(SettingsFacade::quoteLengths(), (QStringList{"short", "medium", "long", "thicc", "favorite"}));
    // The QML mode enumeration follows the core's mode table row by row.
    const QMetaEnum modeEnum = QMetaEnum::fromType<TestModes::Value>();
    const auto all = modes();
    QCOMPARE(modeEnum.keyCount() - 1, int(all.size()));  // without Unknown
    for (std::size_t i = 0; i < all.size(); ++i) {
      core().updateSettings({{"mode", std::string(all[i].id)}});
      QCOMPARE(int(rig_->settings.mode()), int(i));
    }
    core().updateSettings({{"mode", "no-such-mode"}});  // not a mode: the last one stays
    QCOMPARE(int(rig_->settings.mode()), int(all.size()) - 1);
    QStringList topBar;
    for (const QVariant& m : SettingsFacade::topBarModes()) topBar.append(m.value<TopBarMode>().label);
    QCOMPARE(topBar, (QStringList{"time", "words", "quote", "code", "custom", "train"}));
  }

  void themeAndLookFollowTheSettings() {
    QSignalSpy themeChanged(&rig_->style, &StyleFacade::themeChanged);
    rig_->settings.setTheme("parchment");
    QCOMPARE(themeChanged.count(), 1);
    QVERIFY(!rig_->style.dark());
    QCOMPARE(rig_->style.bg(), QColor("#f3ecd8"));

    rig_->settings.setLayout("terminal");
    QCOMPARE(rig_->style.radius(), 2);
    QCOMPARE(rig_->style.uiFont(), rig_->style.monoFont());
    QCOMPARE(rig_->style.panelEdge(), rig_->style.primary());
    QVERIFY(rig_->style.backgroundGrid() && !rig_->style.brandShimmer());
    QCOMPARE(rig_->style.panelShade().color, StyleFacade::withAlpha(rig_->style.primary(), 0.55));  // a glow
    QCOMPARE(rig_->style.topBarShade(), rig_->style.panelShade());

    rig_->settings.setLayout("soft");
    QCOMPARE(rig_->style.panelColor().alphaF(), 0.88f);
    QVERIFY(rig_->style.panelEdge() != rig_->style.border() && rig_->style.panelEdge() != rig_->style.primary());  // tinted
    QCOMPARE(rig_->style.filledText(), QColor(Qt::white));

    rig_->settings.setLayout("editorial");
    QCOMPARE(rig_->style.caretWidth(), 3);
    QVERIFY(rig_->style.italicHeadings());
    QCOMPARE(rig_->style.panelColor().alpha(), 0);
    QCOMPARE(rig_->style.uiFont(), rig_->style.serifFont());

    rig_->settings.setLayout("unknown");
    QCOMPARE(rig_->style.radius(), 10);
    QCOMPARE(rig_->style.layoutName(), QString("unknown"));
    QCOMPARE(rig_->style.panelEdge(), rig_->style.border());
  }

  // AltGr reaches Qt as the group-switch modifier (X11) or as no modifier with the character
  // already chosen (Wayland): both type. Alt, Ctrl and Meta make a chord that types nothing.
  void modifiersQtReportsDecideWhetherAKeyTypes() {
    struct Case {
      Qt::Key key;
      const char* text;
      Qt::KeyboardModifiers mods;
      bool types;
    };
    const Case cases[] = {
        {Qt::Key_At, "@", Qt::GroupSwitchModifier, true},
        {Qt::Key_BraceLeft, "{", Qt::GroupSwitchModifier | Qt::ShiftModifier, true},
        {Qt::Key_Backslash, "\\", Qt::NoModifier, true},
        {Qt::Key_Q, "Q", Qt::ShiftModifier, true},
        {Qt::Key_Q, "q", Qt::KeypadModifier, true},
        {Qt::Key_Q, "q", Qt::AltModifier, false},
        {Qt::Key_Q, "\x11", Qt::ControlModifier, false},
        {Qt::Key_Q, "q", Qt::ControlModifier | Qt::AltModifier, false},
        {Qt::Key_Q, "q", Qt::MetaModifier, false},
        {Qt::Key_At, "@", Qt::GroupSwitchModifier | Qt::AltModifier, false},
    };
    for (const Case& c : cases) {
      const KeyPress press = keyPressOf(QKeyEvent(QEvent::KeyPress, c.key, c.mods, QString::fromUtf8(c.text)), false);
      const KeyAction action = routeKey(press, keyContextOf(core().state()));
      QVERIFY2((action == KeyAction::Type) == c.types, c.text);
    }
  }

  void keyEventsBecomeRouterKeyPresses() {
    struct Case {
      Qt::Key key;
      QString text;
      Qt::KeyboardModifiers mods;
      KeyPress::Key expected;
      char32_t ch;
    };
    const Case cases[] = {
        {Qt::Key_A, "a", Qt::NoModifier, KeyPress::Key::Character, U'a'},
        {Qt::Key_unknown, QString::fromUtf8("ä"), Qt::NoModifier, KeyPress::Key::Character, U'ä'},
        {Qt::Key_Return, "\r", Qt::NoModifier, KeyPress::Key::Enter, 0},
        {Qt::Key_Enter, "\r", Qt::KeypadModifier, KeyPress::Key::Enter, 0},
        {Qt::Key_Backtab, "", Qt::ShiftModifier, KeyPress::Key::Tab, 0},
        {Qt::Key_Backspace, "\b", Qt::ControlModifier, KeyPress::Key::Backspace, 0},
        {Qt::Key_Escape, "\x1b", Qt::NoModifier, KeyPress::Key::Other, 0},  // a control character types nothing
        // A dead key the platform left uncomposed carries its mark for the next letter.
        {Qt::Key_Dead_Acute, "", Qt::NoModifier, KeyPress::Key::Dead, 0x301},
        {Qt::Key_Dead_Diaeresis, "", Qt::ShiftModifier, KeyPress::Key::Dead, 0x308},
        // Text an input method left decomposed arrives as one NFC character.
        {Qt::Key_unknown, QString::fromUtf8("e\u0301"), Qt::NoModifier, KeyPress::Key::Character, U'é'},
    };
    for (const Case& c : cases) {
      const KeyPress press = keyPressOf(QKeyEvent(QEvent::KeyPress, c.key, c.mods, c.text), false);
      QCOMPARE(int(press.key), int(c.expected));
      QCOMPARE(uint(press.ch), uint(c.ch));
    }
    const KeyPress chord = keyPressOf(QKeyEvent(QEvent::KeyPress, Qt::Key_B, Qt::ControlModifier | Qt::AltModifier, "b"), true);
    QVERIFY(chord.ctrl && chord.alt && !chord.meta && chord.isLetterB && chord.inTextEntry);

    // Ctrl+Alt+B turns the Bible section on, but not while a text field has the keys.
    QVERIFY(!routeToStore(core(), chord));
    QVERIFY(!rig_->settings.bibleVisible());
    KeyPress toggle = chord;
    toggle.inTextEntry = false;
    QVERIFY(routeToStore(core(), toggle));
    QVERIFY(rig_->settings.bibleVisible());
    QVERIFY(routeCommittedText(core(), "xy", false));
    QCOMPARE(rig_->core.state().keystrokes.size(), std::size_t(2));
  }

  // Arrows inside a group: a row steps Left and Right only, a column Up and Down only, a grid
  // of uneven, shifted rows (the heatmap's 10, 10, 9 and 7 keys, each row 14 px further right)
  // goes Up and Down to the key nearest across, and stops at the edges.
  void arrowsMoveToTheNeighbourInTheGroup_data() {
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::newRow("row: right") << 0 << 1 << int(Qt::Key_Right) << 2;
    QTest::newRow("row: left at the start") << 0 << 0 << int(Qt::Key_Left) << -1;
    QTest::newRow("row: down does nothing") << 0 << 1 << int(Qt::Key_Down) << -1;
    QTest::newRow("column: down") << 1 << 1 << int(Qt::Key_Down) << 2;
    QTest::newRow("column: right does nothing") << 1 << 1 << int(Qt::Key_Right) << -1;
    QTest::newRow("grid: w down to s") << 10 << 11 << int(Qt::Key_Down) << 21;
    QTest::newRow("grid: s up to w") << 10 << 21 << int(Qt::Key_Up) << 11;
    QTest::newRow("grid: p down to l, the short row's end") << 10 << 19 << int(Qt::Key_Down) << 28;
    QTest::newRow("grid: l down to m") << 10 << 28 << int(Qt::Key_Down) << 35;
    QTest::newRow("grid: bottom row down") << 10 << 30 << int(Qt::Key_Down) << -1;
    QTest::newRow("grid: top row up") << 10 << 3 << int(Qt::Key_Up) << -1;
    QTest::newRow("grid: right wraps to the next row") << 10 << 9 << int(Qt::Key_Right) << 10;
    QTest::newRow("grid: end") << 10 << 3 << int(Qt::Key_End) << 35;
    QTest::newRow("grid: home") << 10 << 30 << int(Qt::Key_Home) << 0;
    QTest::newRow("grid: other keys") << 10 << 3 << int(Qt::Key_A) << -1;
  }
  void arrowsMoveToTheNeighbourInTheGroup() {
    QFETCH(int, columns);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    QList<QRectF> boxes;
    if (columns == 0)
      for (int i = 0; i < 4; ++i) boxes.append(QRectF(i * 44, 0, 38, 38));
    else if (columns == 1)
      for (int i = 0; i < 4; ++i) boxes.append(QRectF(0, i * 30, 200, 26));
    else
      for (int row = 0; row < 4; ++row)
        for (int column = 0; column < std::array{10, 10, 9, 7}[std::size_t(row)]; ++column)
          boxes.append(QRectF(row * 14 + column * 44, row * 44, 38, 38));
    QCOMPARE(rovingStep(boxes, from, columns, key), to);
  }

};

QTEST_MAIN(FacadeTest)
#include "facades_test.moc"
