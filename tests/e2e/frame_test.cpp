// SPDX-License-Identifier: GPL-3.0-or-later
// The window's frame: the navigation, the top bar's buttons, options, tooltips and rows, the
// layouts' looks and shades, the decoration at rest.
#include "window_fixture.hpp"

#include "navigation/screens.hpp"
#include "sources/word_list.hpp"
#include "text/unicode.hpp"

#include <set>

using namespace quillow;

class FrameTest : public testing::WindowFixture {
  Q_OBJECT

 private slots:
  void initTestCase() { startProgram(); }

  void navigationIndicatorSitsUnderTheActiveEntry() {
    QQuickItem* entry = item("nav-typing");
    QQuickItem* indicator = item("navIndicator");
    const auto box = [](QQuickItem* i) { return i->mapRectToScene(QRectF(0, 0, i->width(), i->height())); };
    QTRY_VERIFY2(qAbs(box(entry).left() - box(indicator).left()) < 1 && qAbs(box(entry).width() - box(indicator).width()) < 1,
                 qPrintable(QString("entry %1+%2, indicator %3+%4")
                                .arg(box(entry).left()).arg(box(entry).width())
                                .arg(box(indicator).left()).arg(box(indicator).width())));
  }

  // The navigation lists the screens of the screen table whose views exist, and an entry
  // opens its screen.
  // Assistive technology hears the navigation entries as page tabs, the current one selected.
  void navigationEntriesArePageTabs() {
    store().setScreen(ScreenId::Typing);
    settle();
    QAccessibleInterface* typing = QAccessible::queryAccessibleInterface(item("nav-typing"));
    QAccessibleInterface* history = QAccessible::queryAccessibleInterface(item("nav-history"));
    QVERIFY(typing && history);
    QCOMPARE(typing->role(), QAccessible::PageTab);
    QVERIFY(typing->state().selected);
    QVERIFY(!history->state().selected);
  }

  void navigationListsTheScreensThatExist() {
    QQuickItem* root = window_->contentItem();
    for (const ScreenInfo& screen : screens()) {
      const QString name = "nav-" + QString::fromUtf8(screen.key.data(), qsizetype(screen.key.size()));
      const bool listed = screen.shown == ScreenInfo::NavShown::Always ||
                          (screen.shown == ScreenInfo::NavShown::WhenBibleVisible && s().settings.bibleVisible);
      QCOMPARE(findItem(root, name) != nullptr, listed);
    }
    QCOMPARE(item("nav-typing")->property("text").toString(), QString("type"));
    click("nav-typing");
    QCOMPARE(s().screen, ScreenId::Typing);
    QCOMPARE(app_->store()->screenView(), QUrl("qrc:/Quillow/qml/screens/typing/TypingScreen.qml"));
  }

  // Every top-bar button writes its own setting; choosing the active mode again gives a fresh text.
  // At the smallest width the top bar wraps into centred rows, without a separator at a row's end.
  void theNarrowTopBarWrapsIntoCentredRows() {
    const std::pair<const char*, const char*> looks[] = {{"soft", "time"}, {"terminal", "code"}};
    for (auto [layout, mode] : looks) {
      store().updateSettings({{"layout", layout}, {"mode", mode}});
      resizeWindow(720, 540);
      settle();
      QQuickItem* rows = item("topBarRows");
      QVERIFY2(rows->property("rows").toInt() >= 2, layout);
      // The pieces of each row, by their top edge, from left to right.
      std::map<int, std::vector<QQuickItem*>> byRow;
      for (QQuickItem* piece : rows->childItems())
        if (piece->isVisible() && !piece->property("dropped").toBool())
          byRow[int(std::lround(piece->y() + piece->height() / 2))].push_back(piece);
      QCOMPARE(int(byRow.size()), rows->property("rows").toInt());
      for (auto& [middle, pieces] : byRow) {
        std::sort(pieces.begin(), pieces.end(), [](QQuickItem* a, QQuickItem* b) { return a->x() < b->x(); });
        QVERIFY2(!pieces.front()->property("separator").toBool(), layout);
        QVERIFY2(!pieces.back()->property("separator").toBool(), layout);
        const qreal left = pieces.front()->x(), right = rows->width() - (pieces.back()->x() + pieces.back()->width());
        QVERIFY2(std::abs(left - right) <= 1, qPrintable(QString("%1: %2 vs %3").arg(layout).arg(left).arg(right)));
      }
      // The bar itself is centred in the window.
      QQuickItem* bar = item("topBarPanel");
      const QRectF box = bar->mapRectToScene(QRectF(0, 0, bar->width(), bar->height()));
      QVERIFY(std::abs(box.left() - (window_->width() - box.right())) <= 1);
      shot(QString("topbar-narrow-%1-%2").arg(layout, mode));
    }
    resizeWindow(1180, 760);
    store().updateSettings({{"layout", "soft"}, {"mode", "time"}});
    settle();
    shot("topbar-wide-soft");
    store().updateSettings({{"layout", "terminal"}});
    shot("topbar-wide-terminal");
    store().updateSettings({{"layout", "soft"}});
  }

  void topBarButtonsWriteTheirSettings() {
    store().updateSettings({{"mode", "time"}, {"modifiers", {{"punctuation", false}, {"numbers", false}, {"capitals", false}}}});
    QTRY_VERIFY(findItem(window_->contentItem(), "timeOption-60") != nullptr);
    click("modifier-numbers");
    QVERIFY(s().settings.modifiers.numbers);
    QVERIFY(!s().settings.modifiers.punctuation);
    click("timeOption-60");
    QCOMPARE(s().settings.timeOption, 60);
    QCOMPARE(counter(), QString());
    click("mode-quotes");
    QCOMPARE(s().settings.mode, Mode::Quotes);
    QTRY_VERIFY(findItem(window_->contentItem(), "quoteLength-long") != nullptr);
    QVERIFY(!item("modifier-numbers")->isVisible());  // quotes take no modifiers
    click("quoteLength-long");
    QCOMPARE(s().settings.quoteLength, std::string("long"));
    const std::u32string before = s().target;
    click("mode-quotes");
    QVERIFY(s().target != before);
    store().updateSettings({{"mode", "time"}, {"timeOption", 30}, {"modifiers", {{"numbers", false}}}});
  }

  void tooltipsAppearOnHover() {
    store().updateSettings({{"mode", "time"}});
    settle();
    QTRY_VERIFY(item("modifier-punctuation")->isVisible());
    QQuickItem* button = item("modifier-punctuation");
    hoverAt(button, button->mapToScene(middleOf(button)).toPoint());
    // The tooltip is built on the first hover and shows the button's name.
    std::function<QQuickItem*(QQuickItem*)> tooltip = [&](QQuickItem* root) -> QQuickItem* {
      if (root->property("shown").toBool() && root->property("text").toString() == "punctuation") return root;
      for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = tooltip(child)) return found;
      return nullptr;
    };
    QTRY_VERIFY(tooltip(button) != nullptr);
    QQuickItem* tip = tooltip(button);
    QTRY_VERIFY(tip->opacity() > 0.9);
    QTest::mouseMove(window_, QPoint(5, window_->height() - 5));
    QTRY_VERIFY(tip->opacity() < 0.1);

    // The settings button turns on hover; its tooltip stays upright.
    QQuickItem* settings = item("settingsButton");
    hoverAt(settings, settings->mapToScene(middleOf(settings)).toPoint());
    QQuickItem* settingsTip = item("settingsTip");
    QTRY_VERIFY(settingsTip->opacity() > 0.9);
    QTRY_COMPARE(settings->rotation(), 45.0);
    const QPointF left = settingsTip->mapToScene(QPointF(0, 0));
    const QPointF right = settingsTip->mapToScene(QPointF(settingsTip->width(), 0));
    QCOMPARE(left.y(), right.y());
    QVERIFY(right.x() > left.x());
    QTest::mouseMove(window_, QPoint(5, window_->height() - 5));
    QTRY_VERIFY(settingsTip->opacity() < 0.1);
  }

  // A press outside the open language list closes it and still acts on what it lands on.
  void aPressOutsideTheLanguageListClosesItAndActs() {
    store().updateSettings({{"mode", "code"}});
    QTRY_VERIFY(findItem(window_->contentItem(), "codeLanguage") != nullptr);
    settle();
    QQuickItem* dropdown = item("codeLanguage");
    click("codeLanguage");
    QVERIFY(dropdown->property("open").toBool());
    shot("dropdown-open");
    click("mode-words");
    QCOMPARE(s().settings.mode, Mode::Words);
    QVERIFY(!dropdown->property("open").toBool());
    // The button itself opens and closes it.
    store().updateSettings({{"mode", "code"}});
    QTRY_VERIFY(findItem(window_->contentItem(), "codeLanguage") != nullptr);
    settle();
    click("codeLanguage");
    QVERIFY(item("codeLanguage")->property("open").toBool());
    click("codeLanguage");
    QVERIFY(!item("codeLanguage")->property("open").toBool());
    store().updateSettings({{"mode", "time"}});
  }

  // The top bar's language list sets the words test's language: German words, a label that names
  // it, and a result stored with it.
  void theLanguageListChoosesTheWordsLanguage() {
    store().updateSettings({{"mode", "words"}, {"wordsOption", 10}});
    settle();
    QCOMPARE(item("wordLanguage")->property("value").toString(), QString("english"));
    click("wordLanguage");
    QVERIFY(item("wordLanguage")->property("open").toBool());
    QTRY_VERIFY(item("option-german")->opacity() > 0.99);
    click("option-german");
    QCOMPARE(s().settings.language, Language::German);
    QTRY_COMPARE(item("wordLanguage")->property("value").toString(), QString("german"));
    QCOMPARE(s().modeLabel, std::string("words 10 \u00b7 german"));
    const auto& german = WordList::of(Language::German).words();
    const std::set<std::u32string> known(german.begin(), german.end());
    std::u32string word;
    for (char32_t c : s().target + U' ') {
      if (c != U' ') { word += c; continue; }
      QVERIFY2(known.count(word), toUtf8(word).c_str());
      word.clear();
    }
    settle();
    shot("language-german");
    typeTarget(s().target.size());
    QTRY_COMPARE(s().status, Status::Finished);
    QCOMPARE(s().result->language, std::string("german"));
    store().updateSettings({{"mode", "time"}, {"language", "english"}});
    QVERIFY(!item("wordLanguage")->property("open").toBool());
  }

  // The top bar casts the layout's shade: a dark shadow below it in soft, a primary glow around it
  // in terminal, nothing in minimal. Each is measured against the same window without it.
  void theTopBarCastsItsLayoutsShade() {
    struct Case {
      const char* layout;
      const char* theme;
      qreal dy;  // from the bar's bottom edge (positive) or top edge (negative)
      int darker, greener;  // at least this much, in 8-bit units (both 0: no shade at all)
    };
    const Case cases[] = {{"soft", "aurora", 6, 3, -255}, {"terminal", "matrix", -2, -255, 12}, {"minimal", "light", 6, 0, 0}};
    for (const Case& c : cases) {
      store().updateSettings({{"layout", c.layout}, {"theme", c.theme}, {"mode", "time"}});
      settle();
      QQuickItem* bar = item("topBarPanel");
      QQuickItem* shade = findItem(bar, "surfaceShadow");
      QCOMPARE(shade != nullptr && shade->property("active").toBool(), c.darker > 0 || c.greener > 0);
      const QPointF at = bar->mapToScene(QPointF(bar->width() / 2 + 7, c.dy > 0 ? bar->height() + c.dy : c.dy));
      const QColor with = window_->grabWindow().pixelColor((at * window_->devicePixelRatio()).toPoint());
      if (shade) shade->setVisible(false);
      const QColor without = window_->grabWindow().pixelColor((at * window_->devicePixelRatio()).toPoint());
      if (shade) shade->setVisible(true);
      const int darker = (without.red() + without.green() + without.blue() - with.red() - with.green() - with.blue()) / 3;
      const int greener = with.green() - without.green();
      const bool none = c.darker == 0 && c.greener == 0;
      QVERIFY2(none ? with == without : darker >= c.darker && greener >= c.greener,
               qPrintable(QString("%1: %2 darker, %3 greener").arg(c.layout).arg(darker).arg(greener)));
    }
    store().updateSettings({{"layout", "soft"}, {"theme", "aurora"}});
  }

  void looksInEveryLayout() {
    const std::pair<const char*, const char*> looks[] = {
        {"soft", "aurora"}, {"terminal", "matrix"}, {"editorial", "parchment"}, {"minimal", "light"}};
    for (auto [layout, theme] : looks) {
      store().updateSettings({{"layout", layout}, {"theme", theme}, {"mode", "words"}, {"wordsOption", 50}});
      QCOMPARE(app_->style()->layoutId(), QString(layout));
      QCOMPARE(app_->style()->bg(), app_->style()->tokensOf(theme)["bg"].value<QColor>());
      typeTarget(14);
      typeChar(U'#');  // an error pending
      shot(QString("typing-%1-%2").arg(layout, theme));
      // The top bar is drawn in the layout's look: its edge (or the editorial rule under it).
      const StyleFacade* style = app_->style();
      QCOMPARE(item("caret")->width(), qreal(style->caretWidth()));
      QQuickItem* bar = item("topBarPanel");
      const QImage image = window_->grabWindow();
      const qreal dpr = image.devicePixelRatio();
      // The pixel nearest in colour to `expected` within 2 px of the line at `y` (scene units).
      const auto nearest = [&](qreal y, const QColor& expected) {
        const QPointF at = bar->mapToScene(QPointF(bar->width() / 2, y)) * dpr;
        int best = 1 << 30;
        for (int dy = -2; dy <= 2; ++dy) {
          const QColor c = image.pixelColor(int(at.x()), int(at.y()) + dy);
          best = std::min(best, std::abs(c.red() - expected.red()) + std::abs(c.green() - expected.green()) +
                                    std::abs(c.blue() - expected.blue()));
        }
        return best;
      };
      if (style->topBarEdgeWidth() > 0) QVERIFY2(nearest(0, style->topBarEdge()) < 40, layout);
      if (style->topBarUnderline()) QVERIFY2(nearest(bar->height(), style->faint()) < 30, layout);
    }
    store().updateSettings({{"layout", "soft"}, {"theme", "no-such-theme"}});
    QCOMPARE(app_->style()->themeName(), QString("aurora"));
    QCOMPARE(item("appearanceNames")->property("text").toString(), QString("soft \u00b7 aurora"));
    store().updateSettings({{"theme", "aurora"}});
  }

  // The brand's shimmer and the ambient glow move while the window is active and in use, and
  // stand still while another window has the focus.
  void decorationRestsWhileTheWindowIsInactive() {
    store().updateSettings({{"layout", "soft"}, {"theme", "aurora"}});
    QQuickItem* brand = item("brandLead");
    const auto phase = [brand] { return brand->property("phase").toReal(); };
    QTest::mouseMove(window_, QPoint(4, 4));  // someone is at the window
    const qreal before = phase();
    QTRY_VERIFY(phase() != before);

    QWindow other;
    other.resize(100, 100);
    other.show();
    other.requestActivate();
    QTRY_VERIFY(!window_->isActive());
    QTest::qWait(150);  // a step that was due has landed
    const qreal resting = phase();
    QTest::qWait(600);
    QCOMPARE(phase(), resting);

    other.hide();
    window_->requestActivate();
    QTRY_VERIFY(window_->isActive());
    QTRY_VERIFY(phase() != resting);
  }

  void customNumberEntryTakesAWholeNumberOfAtLeastOne() {
    store().updateSettings({{"mode", "time"}, {"timeOption", 30}});
    settle();
    QQuickItem* root = window_->contentItem();
    QVERIFY(findItem(root, "timeOption-field") == nullptr);  // built only while a number is typed
    struct Entry {
      const char* typed;
      Qt::Key closeKey;
      int stored;
    };
    const Entry entries[] = {
        {"44.6", Qt::Key_Return, 45},  // rounded
        {"0", Qt::Key_Return, 45},     // below one: refused
        {"abc", Qt::Key_Enter, 45},    // not a number: refused
        {"12", Qt::Key_Escape, 45},    // Escape leaves the setting alone
        {"7", Qt::Key_Enter, 7},
    };
    for (const Entry& e : entries) {
      click("timeOption-custom");
      QTRY_VERIFY(findItem(root, "timeOption-field") != nullptr);
      QQuickItem* field = item("timeOption-field");
      QVERIFY(field->hasActiveFocus());
      QCOMPARE(field->property("selectedText").toString(), QString::number(s().settings.timeOption));
      keyText(e.typed);  // replaces the selected number
      key(e.closeKey, e.closeKey == Qt::Key_Escape ? QString() : QString("\r"));
      QCOMPARE(s().settings.timeOption, e.stored);
      QTRY_VERIFY(findItem(root, "timeOption-field") == nullptr);
    }
    QCOMPARE(item("timeOption-custom")->property("text").toString(), QString("7"));
    // Keys type the test again once the entry is gone.
    typeTarget(1);
    QCOMPARE(s().typedLength, std::size_t(1));
    store().updateSettings({{"timeOption", 30}});
  }

  void theOldOptionsLeaveBeforeTheNewOnesEnter() {
    store().updateSettings({{"mode", "time"}});
    settle();
    QQuickItem* root = window_->contentItem();
    QVERIFY(findItem(root, "timeOption-15") != nullptr);
    store().updateSettings({{"mode", "words"}});
    // The mode is set at once; its options follow once the old ones have left.
    QVERIFY(findItem(root, "timeOption-15") != nullptr);
    QVERIFY(findItem(root, "wordsOption-10") == nullptr);
    QTRY_VERIFY(findItem(root, "wordsOption-10") != nullptr);
    QVERIFY(findItem(root, "timeOption-15") == nullptr);
  }

  void cleanupTestCase() { stopProgram(); }
};

QTEST_MAIN(FrameTest)
#include "frame_test.moc"
