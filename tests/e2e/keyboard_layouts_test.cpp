// SPDX-License-Identifier: GPL-3.0-or-later
// The layout typed on: a chosen layout draws the practice board and places the heatmap's keys;
// in an X server keeping the keymaps setxkbmap loads (-noreset), the German and French keymaps
// are found without a setting, and AltGr characters and dead keys typed with real key codes are
// stored as typed.
#include "window_fixture.hpp"

using namespace quillow;

class KeyboardLayoutsTest : public testing::WindowFixture {
  Q_OBJECT

  static bool onX11() { return QGuiApplication::platformName() == "xcb"; }

  static void run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    QVERIFY2(p.waitForFinished(20'000), qPrintable(program));
    QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
             qPrintable(program + " " + args.join(' ') + ": " + QString::fromLocal8Bit(p.readAllStandardError())));
  }

  QString cap(const char* key) {
    QQuickItem* k = item((QByteArray("practiceKeyboard-") + key).constData());
    return k ? k->property("capText").toString() : QString("(no key %1)").arg(key);
  }

  // A practice text of exactly `text`, typed through the X server one character at a time: each
  // entry of `keys` is the xdotool key names that type the next character.
  void typeThroughServer(const std::u32string& text, const QList<QStringList>& keys) {
    QCOMPARE(qsizetype(text.size()), keys.size());
    store().startPracticeText(text, "layout check");
    QCOMPARE(s().typedLength, std::size_t(0));
    window_->requestActivate();
    QTRY_VERIFY(window_->isActive());
    for (qsizetype i = 0; i < keys.size(); ++i) {
      run("xdotool", QStringList{"key", "--clearmodifiers"} + keys[i]);
      QTRY_COMPARE(s().keystrokes.size(), std::size_t(i + 1));
      const Keystroke& k = s().keystrokes.back();
      QVERIFY2(k.correct, qPrintable(keys[i].join(' ') + " typed " + QString::fromUcs4(&k.typed, 1)));
    }
  }

 private slots:
  void initTestCase() {
    if (onX11()) run("setxkbmap", {"-model", "pc105", "-layout", "us"});
    startProgram();
  }

  void aChosenLayoutDrawsTheBoardAndPlacesTheHeatmap() {
    store().updateSettings({{"keyboardLayout", "de"}});
    QTRY_COMPARE(QString::fromStdString(s().keyboard->name().id()), QString("de"));
    store().updateSettings({{"practiceLesson", 8}});
    store().enterPractice();
    settle();
    // QWERTZ on an ISO board: Z right of T, Y left of X, the key left of Y, umlauts on their keys.
    QCOMPARE(cap("AD06"), QString("Z"));
    QCOMPARE(cap("AB01"), QString("Y"));
    QCOMPARE(cap("LSGT"), QString("<"));
    QCOMPARE(cap("AC10"), QString("Ö"));
    QCOMPARE(item("practiceKeyboard-AD01")->property("altGrText").toString(), QString("@"));
    QCOMPARE(item("practiceKeyboard-AE02")->property("upperText").toString(), QString("\""));
    QCOMPARE(s().course->at(8).title, std::string("Top row \u00b7 T Z"));
    shot("keyboard-de-practice");

    // Other layouts on the same board, at the largest and the smallest window.
    struct Case {
      const char* id;
      const char* key;
      const char* legend;
    };
    for (const Case& c : {Case{"fr", "AD01", "A"}, Case{"ru", "AD01", "Й"}, Case{"us(dvorak)", "AC04", "U"}}) {
      store().updateSettings({{"keyboardLayout", c.id}});
      QTRY_COMPARE(QString::fromStdString(s().keyboard->name().id()), QString(c.id));
      QTRY_COMPARE(cap(c.key), QString::fromUtf8(c.legend));
      for (const QSize size : {QSize(1280, 800), QSize(720, 540)}) {
        resizeWindow(size.width(), size.height());
        shot(QString("keyboard-%1-%2").arg(c.id).arg(size.width()));
      }
    }
    resizeWindow(1180, 760);
    store().updateSettings({{"keyboardLayout", "de"}});
    QTRY_COMPARE(QString::fromStdString(s().keyboard->name().id()), QString("de"));

    store().exitToTyping();
    store().openScreen(ScreenId::Analysis);
    QTRY_VERIFY(findItem(window_->contentItem(), "analysisView") != nullptr);
    settle();
    QQuickItem* z = item("heatKey-z");
    QQuickItem* y = item("heatKey-y");
    QVERIFY(z && y);
    QCOMPARE(z->property("keyRow").toInt(), 1);
    QCOMPARE(z->property("keyColumn").toInt(), 5);
    QCOMPARE(y->property("keyRow").toInt(), 3);
    QCOMPARE(y->property("keyColumn").toInt(), 1);
    QVERIFY(item("heatKey-ü"));
    shot("keyboard-de-heatmap");

    store().updateSettings({{"keyboardLayout", ""}});
    store().openScreen(ScreenId::Typing);
    settle();
  }

  // Settings: the list starts with "automatic (…)"; typing part of a name finds a layout, and
  // Enter takes it.
  void settingsFindALayoutByName() {
    QQuickItem* button = item("settingsButton");
    clickAt(button, middleOf(button));
    settle();
    QObject* layouts = item("settingsDialog")->findChild<QObject*>("keyboardLayouts");
    QVERIFY(layouts);
    auto* model = qobject_cast<QAbstractItemModel*>(layouts);
    QTRY_VERIFY(model->rowCount() > 100);  // every layout and variant the system's data lists
    QVERIFY(model->index(0, 0).data(Qt::UserRole + 2).toString().startsWith("automatic ("));
    QQuickItem* search = item("keyboardLayoutSearch");
    QQuickItem* scroller = item("settingsScroller");
    scroller->setProperty("contentY", scroller->property("contentHeight").toReal() - scroller->height());
    settle();
    search->forceActiveFocus();
    keyText("dvorak");
    QTRY_VERIFY(model->rowCount() > 1);
    for (int i = 0; i < model->rowCount(); ++i)
      QVERIFY(model->index(i, 0).data(Qt::UserRole + 2).toString().contains("dvorak", Qt::CaseInsensitive) ||
              model->index(i, 0).data(Qt::UserRole + 1).toString().contains("dvorak"));
    shot("keyboard-settings-search");
    key(Qt::Key_Return, "\r");
    QTRY_VERIFY(QString::fromStdString(s().settings.keyboardLayout).contains("dvorak"));
    QTRY_VERIFY(s().keyboard->name().id().find("dvorak") != std::string::npos);
    store().updateSettings({{"keyboardLayout", ""}});
    clickBackdrop("settingsDialog");
    settle();
  }

  void germanAndFrenchKeymapsAreFoundAndTypedWithRealKeyCodes() {
    if (!onX11()) QSKIP("needs an X server: the keymaps are loaded with setxkbmap");
    run("setxkbmap", {"-model", "pc105", "-layout", "de"});
    QTRY_COMPARE_WITH_TIMEOUT(QString::fromStdString(s().keyboard->charAt("AD06") == U'z' ? "z" : "y"), QString("z"),
                              10'000);
    QCOMPARE(s().settings.keyboardLayout, std::string());
    typeThroughServer(U"@{}[]|\\z", {{"ISO_Level3_Shift+q"}, {"ISO_Level3_Shift+7"}, {"ISO_Level3_Shift+0"},
                                     {"ISO_Level3_Shift+8"}, {"ISO_Level3_Shift+9"}, {"ISO_Level3_Shift+less"},
                                     {"ISO_Level3_Shift+ssharp"}, {"z"}});

    run("setxkbmap", {"-model", "pc105", "-layout", "fr"});
    QTRY_COMPARE_WITH_TIMEOUT(int(s().keyboard->charAt("AD01")), int(U'a'), 10'000);
    typeThroughServer(U"@{êô^é", {{"ISO_Level3_Shift+agrave"}, {"ISO_Level3_Shift+apostrophe"},
                                 {"dead_circumflex", "e"}, {"dead_circumflex", "o"}, {"dead_circumflex", "space"},
                                 {"eacute"}});
    store().exitToTyping();
    run("setxkbmap", {"-model", "pc105", "-layout", "us"});
  }

  void cleanupTestCase() { stopProgram(); }
};

QTEST_MAIN(KeyboardLayoutsTest)
#include "keyboard_layouts_test.moc"
