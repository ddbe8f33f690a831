// SPDX-License-Identifier: GPL-3.0-or-later
// The typing screen: keys as a person types them, the counters of every mode, the text's cells,
// caret and scroll thumb, the collections' texts, a long text in a small window.
#include "window_fixture.hpp"


using namespace quillow;

class TypingTest : public testing::WindowFixture {
  Q_OBJECT

 private slots:
  void initTestCase() { startProgram(); }

  void routesKeysLikeAPersonTypes() {
    store().updateSettings({{"mode", "words"}, {"wordsOption", 10}});
    QCOMPARE(QString(statusName(s().status)), QString("idle"));
    QCOMPARE(counter(), QString());
    typeTarget(3);
    QCOMPARE(s().typedLength, std::size_t(3));
    QCOMPARE(counter(), QString("1/10"));
    key(Qt::Key_A, "a", Qt::ControlModifier);            // a chord is not text
    key(Qt::Key_Tab, "\t");                                 // captured, inert in prose
    key(Qt::Key_Return, "\r");                              // Enter types nothing in words
    key(Qt::Key_Dead_Acute, QString());                     // a dead key alone types nothing
    QCOMPARE(s().keystrokes.size(), std::size_t(3));
    key(Qt::Key_E, "e");                                    // until its letter: ´ then e is é
    QCOMPARE(s().errors, std::u32string(U"é"));
    key(Qt::Key_Backspace, "\b");
    key(Qt::Key_unknown, QString::fromUtf8("\xc3\xa4"));    // ä from a German layout
    QCOMPARE(s().errors, std::u32string(U"ä"));
    key(Qt::Key_Backspace, "\b", Qt::ControlModifier);
    QVERIFY(s().errors.empty());
    // A character an input method commits (compose sequences, pickers) is typed too.
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUcs4(reinterpret_cast<const char32_t*>(U"é"), 1));
    QCoreApplication::sendEvent(window_->activeFocusItem(), &commit);
    QCOMPARE(s().errors, std::u32string(U"é"));
    key(Qt::Key_Backspace, "\b");
    const std::u32string before = s().target;
    key(Qt::Key_Return, "\r", Qt::ControlModifier);          // fresh test
    QVERIFY(s().target != before);
    QCOMPARE(s().typedLength, std::size_t(0));
    typeTarget(2);
    key(Qt::Key_Return, "\r", Qt::AltModifier);              // restart the same text
    QCOMPARE(s().typedLength, std::size_t(0));
    QVERIFY(s().lastWasRepeat);
  }

  // The counter row keeps its place while hidden, so the text does not move at the first key.
  void theTextStaysPutWhenTheTestStarts() {
    store().updateSettings({{"mode", "words"}, {"wordsOption", 25}});
    QQuickItem* surface = item("typingSurface");
    QTRY_VERIFY(fullyShown(surface));
    // The top bar's options have swapped and the screen's entrance at start-up is over (first
    // frames are slow under X11): the text is measured once it holds still.
    settle();
    const qreal idleY = surface->mapToScene(QPointF(0, 0)).y();
    typeTarget(1);
    QCOMPARE(QString(statusName(s().status)), QString("running"));
    QTRY_VERIFY(item("counter")->opacity() == 1);
    QCOMPARE(surface->mapToScene(QPointF(0, 0)).y(), idleY);
    key(Qt::Key_Return, "\r", Qt::AltModifier);  // restart: idle again
    QTRY_VERIFY(item("counter")->opacity() == 0);
    QCOMPARE(surface->mapToScene(QPointF(0, 0)).y(), idleY);
  }

  // Over the text the pointer is a text cursor; a thin thumb shows where a long text stands.
  void theTypingAreaShowsATextCursorAndAScrollThumb() {
    store().updateSettings({{"mode", "words"}, {"wordsOption", 100}});
    settle();
    QQuickItem* surface = item("typingSurface");
    QQuickItem* thumb = item("typingScrollThumb");
    QVERIFY(surface->property("lineCount").toInt() > 3);
    QVERIFY(thumb->isVisible());
    QCOMPARE(thumb->width(), 8.0);
    const qreal top = thumb->y();
    hoverAt(surface, surface->mapToScene(QPointF(surface->width() / 2, 10)).toPoint());
    QTRY_COMPARE(window_->cursor().shape(), Qt::IBeamCursor);
    QTest::mouseMove(window_, QPoint(5, window_->height() - 5));
    // Down the text the thumb moves down.
    while (surface->property("scrollTarget").toReal() < 2 * surface->property("lineHeight").toReal())
      typeTarget(10);
    QTRY_VERIFY(thumb->y() > top);
    store().updateSettings({{"mode", "words"}, {"wordsOption", 2}});
    QTRY_VERIFY(!thumb->isVisible());
    // Code with ligature pairs is drawn one plain glyph per character.
    store().updateSettings({{"mode", "custom"}, {"customIsCode", true},
                            {"customText", "if (a->b >= c && d != e) { f => g?.h; x == y; }"}});
    typeTarget(4);
    shot("typing-code-pairs");
    store().restartTest();
  }

  void finishesATestAndRestartsWithEnter() {
    store().updateSettings({{"mode", "words"}, {"wordsOption", 10}});
    typeTarget(s().target.size());
    QCOMPARE(QString(statusName(s().status)), QString("finished"));
    QVERIFY(s().result.has_value());
    typeChar(U'x');
    QCOMPARE(s().keystrokes.size(), s().target.size());  // keys are ignored once finished
    key(Qt::Key_Return, "\r");
    QCOMPARE(QString(statusName(s().status)), QString("idle"));
  }

  void countersOfEveryMode() {
    struct Case {
      Json settings;
      int keys;
      QString expected;  // a regular expression
    };
    const Case cases[] = {
        {{{"mode", "time"}, {"timeOption", 15}}, 2, "^15$"},
        {{{"mode", "words"}, {"wordsOption", 25}}, 1, "^1/25$"},
        {{{"mode", "custom"}, {"customText", "int main() {\n    return 0;\n}"}, {"customIsCode", true}}, 4,
         "^0s \u00b7 4/28 chars$"},
        {{{"mode", "adaptive"}, {"wordsOption", 12}}, 1, "^1/12$"},
    };
    for (const Case& c : cases) {
      store().updateSettings(c.settings);
      typeTarget(std::size_t(c.keys));
      QTRY_VERIFY2(QRegularExpression(c.expected).match(counter()).hasMatch(), qPrintable(counter()));
      shot("counter-" + QString::fromStdString(c.settings["mode"].get<std::string>()));
    }
  }

  void cellsSitWhereTheTextIsDrawn() {
    // The caret and the cells use the advances the painter draws with; an extra gap per cell
    // would drift a whole character off by the end of a line.
    store().updateSettings({{"mode", "words"}, {"wordsOption", 50}});
    auto* surface = item("typingSurface");
    QFont font(surface->property("fontFamily").toString());
    font.setPixelSize(surface->property("fontPixelSize").toInt());
    font.setStyleHint(QFont::Monospace);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.3);
    const QString text = QString::fromStdU32String(s().target);
    QRectF cell;
    int k = 40;
    QMetaObject::invokeMethod(surface, "cellRect", Q_RETURN_ARG(QRectF, cell), Q_ARG(int, k));
    QCOMPARE(cell.top(), 0.0);  // still on the first line
    QVERIFY2(qAbs(cell.left() - QFontMetricsF(font).horizontalAdvance(text.left(k))) < 0.5,
             qPrintable(QString("%1 vs %2").arg(cell.left()).arg(QFontMetricsF(font).horizontalAdvance(text.left(k)))));
  }

  // The pace caret stands on its line as the caret does: as high, as far down.
  void thePaceCaretStandsLikeTheCaret() {
    store().updateSettings({{"mode", "words"}, {"wordsOption", 25}, {"targetWpm", 30}});
    settle();
    typeTarget(1);
    QQuickItem* pace = item("paceCaret");
    QQuickItem* caret = item("caret");
    QTRY_VERIFY(pace->opacity() > 0.4);
    QTRY_COMPARE(pace->height(), caret->height());
    QTRY_COMPARE(caret->y(), pace->y());
    QVERIFY(pace->height() < item("typingSurface")->property("lineHeight").toReal());
    shot("typing-pace-caret");
    store().updateSettings({{"targetWpm", 0}});
    store().restartTest();
  }

  void quotesAndCodeComeFromTheCollections() {
    store().updateSettings({{"mode", "quotes"}, {"quoteLength", "short"}});
    QCOMPARE(QString::fromStdString(s().modeLabel), QString("quote short"));
    QVERIFY(!s().quoteAuthor.empty());
    settle();
    QCOMPARE(item("authorLine")->property("text").toString(), "— " + QString::fromStdString(s().quoteAuthor));
    shot("quote-short");

    core_->waitForCodeSamples();
    store().updateSettings({{"mode", "code"}, {"codeLang", "rust"}, {"codeSize", "medium"}});
    QCOMPARE(QString::fromStdString(s().modeLabel), QString("code Rust"));
    QCOMPARE(QString::fromStdString(s().language), QString("Rust"));
    QVERIFY(s().target.find(U"\n\n") != std::u32string::npos);  // three snippets, blank lines between
    typeTarget(5);
    shot("code-rust-medium");
  }

  void longTextAndSmallWindow() {
    // A 13,000-character custom text types like a short one and survives a resize mid-test.
    QString longText;
    while (longText.size() < 13'000) longText += "the quick brown fox jumps over the lazy dog ";
    store().updateSettings({{"mode", "custom"}, {"customText", longText.toStdString()}, {"customIsCode", false}});
    typeTarget(400);
    typeChar(U'#');
    resizeWindow(720, 540);
    settle();
    auto* surface = item("typingSurface");
    QVERIFY(surface);
    const qreal caretX = surface->property("caretX").toReal();
    QVERIFY(caretX >= 0 && caretX <= surface->width());
    QCOMPARE(surface->property("scrollTarget").toReal(),
             qMax<qreal>(0, surface->property("caretY").toReal() - 5 * surface->property("lineHeight").toReal()));  // custom text keeps five lines above the caret
    shot("typing-minimum-size");
    resizeWindow(1180, 760);
    // Held key: auto-repeat presses are handled one by one, none lost.
    const std::size_t before = s().keystrokes.size();
    for (int i = 0; i < 500; ++i) key(Qt::Key_X, "x", Qt::NoModifier, true);
    QCOMPARE(s().keystrokes.size(), before + 500);
  }

  // A text of 200,000 characters shows its first lines at once and is laid out to its end
  // between frames; an error half-way down moves every later cell by one.
  void aLongTextIsLaidOutToItsEnd() {
    QString code;
    for (int i = 0; code.size() < 200'000; ++i) code += QString("int value%1 = %1;\n").arg(i);
    store().updateSettings({{"mode", "custom"}, {"customText", code.toStdString()}, {"customIsCode", true}});
    auto* surface = item("typingSurface");
    const int lines = int(std::count(s().target.begin(), s().target.end(), U'\n')) + 1;
    const int last = int(s().target.size()) - 1;
    QVERIFY(surface->property("lineCount").toInt() >= surface->property("visibleLines").toInt());
    QTRY_COMPARE(surface->property("lineCount").toInt(), lines);
    const auto rect = [&](int cell) {
      QRectF r;
      QMetaObject::invokeMethod(surface, "cellRect", Q_RETURN_ARG(QRectF, r), Q_ARG(int, cell));
      return r;
    };
    const QRectF end = rect(last);
    const auto breaksBefore = std::count(s().target.begin(), s().target.begin() + last, U'\n');
    QCOMPARE(end.top(), qreal(breaksBefore) * surface->property("lineHeight").toReal());
    typeTarget(12);
    typeChar(U'#');
    QTRY_COMPARE(surface->property("lineCount").toInt(), lines);
    QTRY_COMPARE(rect(last + 1), end);
    QCOMPARE(rect(12).left() + rect(12).width(), rect(13).left());
    key(Qt::Key_Backspace, "\b");
    QTRY_COMPARE(rect(last), end);
    store().restartTest();
  }

  void cleanupTestCase() { stopProgram(); }
};

QTEST_MAIN(TypingTest)
#include "typing_test.moc"
