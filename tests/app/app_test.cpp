// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt facades and adapters: change signals, typed settings, looks, key translation, springs,
// the backdrop blur.
#include <QGlyphRun>
#include <QKeyEvent>
#include <QRawFont>
#include <QTextLayout>
#include <thread>
#include <QWindow>
#include <QSignalSpy>
#include <QtTest>

#include <QQmlComponent>
#include <QQmlEngine>

#include "core_services.hpp"
#include "facades/facade_set.hpp"
#include "items/speed_chart_plot.hpp"
#include "models/relative_time.hpp"
#include "viewmodels/history_overview.hpp"
#include "viewmodels/progress_overview.hpp"
#include "effects/backdrop_blur.hpp"
#include "facades/motion_facade.hpp"
#include "facades/settings_facade.hpp"
#include "facades/store_facade.hpp"
#include "facades/style_facade.hpp"
#include "input/key_input.hpp"
#include "items/spring_value.hpp"
#include "items/char_advances.hpp"
#include "items/typing_surface.hpp"
#include "settings/modes.hpp"
#include "text/unicode.hpp"
#include "test_moment.hpp"
#include "app_fixture.hpp"

using namespace quillow;
using testing::MemoryArchive;
using testing::ViewFixture;

class AdapterTest : public QObject {
  Q_OBJECT
  std::unique_ptr<StyleFacade> style_;
  std::unique_ptr<CoreServices> core_;
  std::unique_ptr<StoreFacade> store_;
  std::unique_ptr<SettingsFacade> settings_;

  AppStore& core() { return core_->store(); }

 private slots:
  void init() {
    style_ = std::make_unique<StyleFacade>(nullptr);
    core_ = std::make_unique<CoreServices>(nullptr, nullptr, style_.get());
    store_ = std::make_unique<StoreFacade>(*core_, nullptr);
    settings_ = std::make_unique<SettingsFacade>(*core_, nullptr);
    core().hydrate({});
  }
  void cleanup() {
    settings_.reset();
    store_.reset();
    core_.reset();
    style_.reset();
  }

  void aKeystrokeSignalsOnlyWhatChanged() {
    core().updateSettings({{"mode", "words"}, {"wordsOption", 10}});
    QSignalSpy status(store_.get(), &StoreFacade::statusChanged);
    QSignalSpy counter(store_.get(), &StoreFacade::counterTextChanged);
    QSignalSpy mode(settings_.get(), &SettingsFacade::modeChanged);
    QSignalSpy text(store_.get(), &StoreFacade::textChanged);
    QSignalSpy screen(store_.get(), &StoreFacade::screenChanged);
    const auto next = [&] { return QString::fromUcs4(&core_->state().target[core_->state().typedLength], 1); };
    store_->type(next());
    store_->type(next());
    QCOMPARE(status.count(), 1);    // idle → running, once
    QCOMPARE(counter.count(), 1);   // "" → "1/10"; the second key leaves "1/10"
    QCOMPARE(text.count(), 2);
    QCOMPARE(mode.count(), 0);
    QCOMPARE(screen.count(), 0);
    QCOMPARE(store_->counterText(), QString("1/10"));
    QCOMPARE(store_->status(), SessionStatus::Running);
  }

  // Each typed property writes one field and is told only when its own value changed.
  void settingsAreTypedAndToldOncePerRealChange() {
    QSignalSpy fontSize(settings_.get(), &SettingsFacade::fontSizeChanged);
    QSignalSpy theme(settings_.get(), &SettingsFacade::themeChanged);
    QSignalSpy numbers(settings_.get(), &SettingsFacade::numbersChanged);
    QSignalSpy punctuation(settings_.get(), &SettingsFacade::punctuationChanged);
    settings_->setFontSize(33);  // rounded to its step
    QCOMPARE(settings_->fontSize(), 34);
    settings_->setFontSize(34);
    QCOMPARE(fontSize.count(), 1);
    QCOMPARE(theme.count(), 0);

    settings_->setPunctuation(true);
    settings_->setNumbers(true);  // one flag at a time; the others stay
    QVERIFY(settings_->punctuation() && settings_->numbers() && !settings_->capitals());
    QCOMPARE(punctuation.count(), 1);
    QCOMPARE(numbers.count(), 1);

    // Choosing the active mode again gives a fresh text without telling of a mode change.
    settings_->setMode(TestModes::Words);
    QSignalSpy mode(settings_.get(), &SettingsFacade::modeChanged);
    const std::u32string before = core_->state().target;
    settings_->setMode(TestModes::Words);
    QVERIFY(core_->state().target != before);
    QCOMPARE(mode.count(), 0);
    QCOMPARE(settings_->mode(), TestModes::Words);

    settings_->useCustomText("two words", false);
    QCOMPARE(settings_->mode(), TestModes::Custom);
    QCOMPARE(core_->state().target, std::u32string(U"two words"));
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
      QCOMPARE(int(settings_->mode()), int(i));
    }
    core().updateSettings({{"mode", "no-such-mode"}});  // not a mode: the last one stays
    QCOMPARE(int(settings_->mode()), int(all.size()) - 1);
    QStringList topBar;
    for (const QVariant& m : SettingsFacade::topBarModes()) topBar.append(m.value<TopBarMode>().label);
    QCOMPARE(topBar, (QStringList{"time", "words", "quote", "code", "custom", "train"}));
  }

  void themeAndLookFollowTheSettings() {
    QSignalSpy themeChanged(style_.get(), &StyleFacade::themeChanged);
    settings_->setTheme("parchment");
    QCOMPARE(themeChanged.count(), 1);
    QVERIFY(!style_->dark());
    QCOMPARE(style_->bg(), QColor("#f3ecd8"));

    settings_->setLayout("terminal");
    QCOMPARE(style_->radius(), 2);
    QCOMPARE(style_->uiFont(), style_->monoFont());
    QCOMPARE(style_->panelEdge(), style_->primary());
    QVERIFY(style_->backgroundGrid() && !style_->brandShimmer());
    QCOMPARE(style_->panelShade().color, StyleFacade::withAlpha(style_->primary(), 0.55));  // a glow
    QCOMPARE(style_->topBarShade(), style_->panelShade());

    settings_->setLayout("soft");
    QCOMPARE(style_->panelColor().alphaF(), 0.88f);
    QVERIFY(style_->panelEdge() != style_->border() && style_->panelEdge() != style_->primary());  // tinted
    QCOMPARE(style_->filledText(), QColor(Qt::white));

    settings_->setLayout("editorial");
    QCOMPARE(style_->caretWidth(), 3);
    QVERIFY(style_->italicHeadings());
    QCOMPARE(style_->panelColor().alpha(), 0);
    QCOMPARE(style_->uiFont(), style_->serifFont());

    settings_->setLayout("unknown");
    QCOMPARE(style_->radius(), 10);
    QCOMPARE(style_->layoutName(), QString("unknown"));
    QCOMPARE(style_->panelEdge(), style_->border());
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
    QVERIFY(!settings_->bibleVisible());
    KeyPress toggle = chord;
    toggle.inTextEntry = false;
    QVERIFY(routeToStore(core(), toggle));
    QVERIFY(settings_->bibleVisible());
    QVERIFY(routeCommittedText(core(), "xy", false));
    QCOMPARE(core_->state().keystrokes.size(), std::size_t(2));
  }

  void springsMoveWithTheirPresetAndJumpUnderReducedMotion() {
    MotionFacade motion(nullptr);
    motion.setReduced(false);
    SpringValue spring;
    spring.setMotion(&motion);
    spring.setTo(0);
    QCOMPARE(spring.value(), 0.0);  // the first target is taken at once
    spring.setTo(100);
    QVERIFY(spring.running());
    QTest::qWait(60);
    QVERIFY2(spring.value() > 0 && spring.value() < 100, qPrintable(QString::number(spring.value())));
    QTRY_COMPARE_WITH_TIMEOUT(spring.value(), 100.0, 3000);
    QVERIFY(!spring.running());

    motion.setReduced(true);
    spring.setTo(-50);
    QCOMPARE(spring.value(), -50.0);
    QVERIFY(!spring.running());
  }

  // Endless decorative motion has one clock, which steps only while its window is active and
  // motion is not reduced.
  void decorativeClockStepsOnlyWhileTheScreenIsLive() {
    MotionFacade motion(nullptr);
    motion.setReduced(false);
    QWindow window;
    motion.watchWindow(&window);
    QVERIFY(!motion.live());  // not shown yet
    const qreal still = motion.decorativeMs();
    QTest::qWait(3 * MotionFacade::kDecorativeStepMs);
    QCOMPARE(motion.decorativeMs(), still);

    window.show();
    window.requestActivate();
    QTRY_VERIFY(motion.live());
    QTRY_VERIFY(motion.decorativeMs() > still);

    motion.setReduced(true);  // reduced motion stops it too
    const qreal reduced = motion.decorativeMs();
    QTest::qWait(3 * MotionFacade::kDecorativeStepMs);
    QCOMPARE(motion.decorativeMs(), reduced);
    motion.setReduced(false);

    motion.setCovered(true);  // a dialog covers the screen
    QVERIFY(!motion.live());
    const qreal covered = motion.decorativeMs();
    QTest::qWait(3 * MotionFacade::kDecorativeStepMs);
    QCOMPARE(motion.decorativeMs(), covered);
    motion.setCovered(false);

    window.hide();
    QTRY_VERIFY(!motion.live());
    const qreal hidden = motion.decorativeMs();
    QTest::qWait(3 * MotionFacade::kDecorativeStepMs);
    QCOMPARE(motion.decorativeMs(), hidden);
  }

  // Ages under a day are relative; older rows give the locale's abbreviated month and day and
  // its time with two-digit hour and minute, never seconds.
  void olderRowsShowTheLocalesMonthDayAndTime_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");
    QTest::newRow("en_US") << "en_US" << "Mar 7 09:05 AM";
    QTest::newRow("en_GB") << "en_GB" << "7 Mar 09:05";
    QTest::newRow("de_DE") << "de_DE" << "7 M\u00e4rz 09:05";
    QTest::newRow("C") << "C" << "7 Mar 09:05";
  }
  void olderRowsShowTheLocalesMonthDayAndTime() {
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    const qint64 at = QDateTime(QDate(2026, 3, 7), QTime(9, 5, 33)).toMSecsSinceEpoch();
    QCOMPARE(relativeTime(at, at + 25 * 3'600'000LL, QLocale(locale)), expected);
    QCOMPARE(relativeTime(at, at + 61'000, QLocale(locale)), QString("1m ago"));
    QCOMPARE(relativeTime(at, at - 5'000, QLocale(locale)), QString("just now"));
  }

  // The resume saver of the window writes a code-lab session 1,200 ms after the last key, from
  // its timer and not from the keystroke, and at once when the section is left.
  void resumeSaverWritesAfterTheBurstAndAtTheSwitch() {
    struct Prefs final : PreferenceWriter {
      QStringList keys;
      void setPreference(const std::string& key, const Json&) override { keys << QString::fromStdString(key); }
    } prefs;
    CoreServices core(&prefs, nullptr, style_.get());
    SessionSnapshot snap;
    snap.mode = Mode::CodeLab;
    snap.target = U"fn main() {}";
    StoredPreferences stored;
    stored.resumeSource = ResumeRecord{snap, SourceRef{"/p", "main.rs", "main.rs"}};
    core.store().hydrate(stored);
    core.store().enterCodeLab();
    prefs.keys.clear();
    QElapsedTimer sinceKey;
    core.store().type(U'f');
    sinceKey.start();
    QVERIFY(prefs.keys.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(prefs.keys, QStringList{"resume:source"}, 3000);
    QVERIFY2(sinceKey.elapsed() >= 1150, qPrintable(QString::number(sinceKey.elapsed())));
    core.store().type(U'n');
    core.store().exitToTyping();
    QCOMPARE(prefs.keys.count("resume:source"), 2);
    QTest::qWait(1400);
    QCOMPARE(prefs.keys.count("resume:source"), 2);  // the pending save ran at the switch
  }

  // Chapters asked for while the text is still being read wait for it and are installed in the
  // order asked for, each in one update; once it is read an opening is installed at once.
  void bibleChaptersOpenInTheOrderAskedFor() {
    QStringList installed;
    connect(store_.get(), &StoreFacade::sessionChanged, this, [&](const FieldSet& f) {
      if (has(f, Field::Target)) installed << QString::fromStdString(core().state().modeLabel);
    });
    const std::string before = core().state().modeLabel;
    core().openBibleChapter("Ge", 1);
    core().openBibleChapter("Xx", 3);  // no such book: ignored
    core().openBibleChapter("Ru", 2);
    core().openBibleChapter("Ps", 117);
    QCOMPARE(core().state().modeLabel, before);  // nothing changes until the text is read
    QTRY_COMPARE(installed, (QStringList{"bible Genesis 1", "bible Ruth 2", "bible Psalms 117"}));
    QCOMPARE(core().state().target.size(), std::size_t(172));
    QCOMPARE(core().state().verseMarks.size(), std::size_t(2));
    core().openBibleChapter("Ge", 51);
    QCOMPARE(QString::fromStdString(toUtf8(core().state().target)), QString("(chapter text unavailable)"));
    QVERIFY(core().state().verseMarks.empty());
  }

  // The history reads the stored rows when created: summary over the valid ones, the chart of
  // the newest 100, every row in the table; a clear that fails leaves the rows and shows them again.
  void historyOverviewLoadsSummarisesAndClears() {
    MemoryArchive archive;
    for (int i = 0; i < 150; ++i) {
      TestResult r;
      r.timestamp = 1'700'000'000'000 + i;
      r.modeLabel = "words " + std::to_string(i);
      r.wpm = i == 149 ? 500 : 50 + i % 3;  // the newest is invalid and fastest
      r.accuracy = 95;
      r.durationMs = 20000;
      r.invalid = i == 149;
      archive.addResult(r);
    }
    MotionFacade motion(nullptr);
    CoreServices core(nullptr, &archive, style_.get());
    StoreFacade store(core, nullptr);
    SettingsFacade settings(core, nullptr);
    // Opening the screen starts the read; the view's own read takes those rows instead of another.
    core.store().hydrate({});
    store.openScreen(ScreenIds::History);
    QCOMPARE(archive.reads, 1);
    QQmlEngine engine;
    attachFacades(engine, {&store, &settings, style_.get(), &motion});
    QQmlComponent component(&engine);
    component.setData("import Quillow\nHistoryOverview {}", QUrl());
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    auto* overview = qobject_cast<HistoryOverview*>(object.get());
    QVERIFY(overview->loading());
    QCOMPARE(overview->count(), 0);
    QTRY_VERIFY(!overview->loading());
    QCOMPARE(archive.reads, 1);
    QCOMPARE(overview->count(), 150);
    QCOMPARE(overview->tests(), 150);
    QCOMPARE(overview->bestWpm(), 52);
    QCOMPARE(overview->minutesTyping(), 50);  // 149 × 20 s
    QCOMPARE(overview->chart().count(), 100);
    QCOMPARE(overview->chart().points->back().label, QString("words 149"));  // newest on the right
    QCOMPARE(overview->chart().points->front().label, QString("words 50"));
    QCOMPARE(overview->table()->row(0).cells.at(1), QString("words 149"));
    QVERIFY(overview->table()->row(0).invalid);

    archive.clearFails = true;
    overview->clearAll();
    QTRY_COMPARE(archive.reads, 2);
    QTRY_VERIFY(!overview->loading());
    QCOMPARE(overview->count(), 150);

    archive.clearFails = false;
    overview->clearAll();
    QTRY_COMPARE(overview->count(), 0);
    QVERIFY(!overview->hasSummary());
    QCOMPARE(overview->chart().count(), 0);
  }

  // The long date names the weekday and the month in full, in the locale's order; a session's
  // time has a two-digit hour and minute.
  void daysAndTimesInTheLocalesWords_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::newRow("en_US") << "en_US" << "Wednesday, January 29, 2025" << "09:05 PM";
    QTest::newRow("en_GB") << "en_GB" << "Wednesday, 29 January 2025" << "21:05";
    QTest::newRow("de_DE") << "de_DE" << "Mittwoch, 29. Januar 2025" << "21:05";
  }
  void daysAndTimesInTheLocalesWords() {
    QFETCH(QString, locale);
    QFETCH(QString, date);
    QFETCH(QString, time);
    using namespace std::chrono;
    QCOMPARE(longDate(LocalDay{2025y / 1 / 29}, QLocale(locale)), date);
    const qint64 at = QDateTime(QDate(2025, 1, 29), QTime(21, 5, 40)).toMSecsSinceEpoch();
    QCOMPARE(clockTime(at, QLocale(locale)), time);
  }

  // The progress reads the newest 5,000 rows, as many as the read begun when the screen opened;
  // older days count as inactive.
  void progressAggregatesTheNewestFiveThousandRows() {
    MemoryArchive archive;
    const QDateTime now = testing::testMoment();
    const QDate today = now.date();
    for (int i = 5999; i >= 0; --i) {  // ten a day over 600 days, newest last
      TestResult r;
      r.timestamp = QDateTime(today.addDays(-(i / 10)), QTime(12, i % 10)).toMSecsSinceEpoch();
      r.modeLabel = "time 15";
      r.wpm = 50;
      r.accuracy = 90;
      r.durationMs = 15000;
      archive.addResult(r);
    }
    ViewFixture f(&archive, now, ScreenIds::Progress);
    QCOMPARE(archive.reads, 1);
    ProgressOverview* progress = f.create<ProgressOverview>("ProgressOverview");
    QTRY_VERIFY(!progress->loading());
    QCOMPARE(archive.reads, 1);
    QCOMPARE(progress->totalTests(), 5000);
    QCOMPARE(progress->activeDays(), 500);
    QCOMPARE(progress->currentStreak(), 500);
    QCOMPARE(progress->longestStreak(), 500);
    QCOMPARE(progress->timeTyping(), QString("20h 50m"));
    const LocalDay day = progress->today();
    QCOMPARE(longDate(day), longDate(LocalDay{std::chrono::days{today.toJulianDay() - QDate(1970, 1, 1).toJulianDay()}}));
    QVERIFY(progress->progress().find(day - std::chrono::days{499}));
    QVERIFY(!progress->progress().find(day - std::chrono::days{500}));
    // Every day of the grid up to today is at level 4; the days after it are future cells.
    const QList<int> levels = progress->levels();
    QCOMPARE(levels.size(), YearGrid::kCells);
    QCOMPARE(levels.count(4) + levels.count(-1), YearGrid::kCells);
    QCOMPARE(levels.count(-1), 6 - weekdayIndex(day));
    QCOMPARE(levels.at(progress->todayCell()), 4);
  }

  // Opened without a test today, the progress selects the latest day; the month calendar pages
  // freely, and a day without tests says so.
  void progressSelectsPagesAndDescribesDays() {
    MemoryArchive archive;
    const QDateTime now = testing::testMoment();
    const QDate today = now.date();
    auto add = [&](int daysAgo, int hour, int wpm, bool invalid, const char* mode, const char* label) {
      TestResult r;
      r.timestamp = QDateTime(today.addDays(-daysAgo), QTime(hour, 30)).toMSecsSinceEpoch();
      r.mode = mode;
      r.modeLabel = label;
      r.language = "english";
      r.wpm = wpm;
      r.accuracy = 96;
      r.consistency = 75;
      r.durationMs = 60000;
      r.invalid = invalid;
      archive.addResult(r);
    };
    add(2, 9, 55, false, "words", "words 25");
    add(1, 8, 62, false, "time", "time 60");
    add(1, 9, 99, true, "time", "time 60");
    add(1, 10, 70, false, "words", "words 25");
    add(1, 11, 64, false, "time", "time 60");
    ViewFixture f(&archive, now, ScreenIds::Progress);
    ProgressOverview* progress = f.create<ProgressOverview>("ProgressOverview");
    QVERIFY(progress->loading());
    QCOMPARE(progress->count(), 0);
    QTRY_VERIFY(!progress->loading());

    const LocalDay yesterday = progress->today() - std::chrono::days{1};
    QCOMPARE(progress->currentStreak(), 2);
    QCOMPARE(progress->selectedDate(), longDate(yesterday));
    QCOMPARE(progress->selectedCell(), progress->todayCell() - 1);
    QCOMPARE(progress->dayCount(), 4);
    QCOMPARE(progress->dayBestWpm(), 70);
    QCOMPARE(progress->dayAvgWpm(), 65);
    QCOMPARE(progress->dayTime(), QString("4m 0s"));
    QCOMPARE(progress->daySources(), (QVariantList{QVariant::fromValue(DaySourceRow{"time 60", 3}),
                                                   QVariant::fromValue(DaySourceRow{"words 25", 1})}));
    QCOMPARE(progress->sessions()->count(), 4);
    QCOMPARE(progress->sessions()->row(0).cells.mid(1),
             (QStringList{"time 60 \u00b7 english", "64", "96%", "60s"}));
    QVERIFY(progress->sessions()->row(2).invalid);
    QCOMPARE(progress->note(), "most-typed source <b>time 60</b> \u00b7 busiest day <b>" + longDate(yesterday) +
                                   "</b> (4 exercises)");
    QCOMPARE(progress->gridTip(progress->todayCell()), longDate(progress->today()) + " \u2014 no activity");
    QCOMPARE(progress->gridTip(progress->todayCell() - 1),
             longDate(yesterday) + " \u2014 4 exercises \u00b7 best 70 wpm");
    QCOMPARE(progress->gridTip(progress->todayCell() + 1), QString());  // a future cell, or past the grid

    // The month shown is today's; its cells begin with a blank per weekday before the 1st.
    const MonthCalendar shown = monthCalendar(monthOf(progress->today()));
    MonthCalendarModel* month = progress->month();
    QCOMPARE(month->rowCount(), shown.blanks + shown.days);
    const int todayIndex = shown.blanks + today.day() - 1;
    QVERIFY(month->cell(todayIndex).today);
    QCOMPARE(month->cell(todayIndex).tip, QString("no activity"));

    // Paging forward to next month and choosing its 15th: a day without sessions.
    progress->nextMonth();
    const MonthCalendar next = monthCalendar(monthOf(progress->today()) + std::chrono::months{1});
    QCOMPARE(progress->monthTitle(), QString::fromStdString(next.title));
    progress->selectDay(15);
    QVERIFY(progress->hasSelection());
    QVERIFY(!progress->selectedHasRows());
    QCOMPARE(progress->selectedDate(), longDate(next.dayAt(15)));
    QCOMPARE(progress->sessions()->count(), 0);
    QVERIFY(month->cell(next.blanks + 14).selected);
    // A future cell of the grid cannot be chosen; a past one can, and the month keeps its page.
    if (weekdayIndex(progress->today()) < 6) {
      progress->selectCell(progress->todayCell() + 1);
      QCOMPARE(progress->selectedDate(), longDate(next.dayAt(15)));
    }
    progress->selectCell(progress->todayCell() - 2);
    QCOMPARE(progress->dayCount(), 1);
    QCOMPARE(progress->monthTitle(), QString::fromStdString(next.title));
    for (int i = 0; i < 14; ++i) progress->previousMonth();
    const MonthCalendar back = monthCalendar(monthOf(progress->today()) - std::chrono::months{13});
    QCOMPARE(progress->monthTitle(), QString::fromStdString(back.title));
  }

  // Every text kind draws one plain glyph per character: the monospaced face's ligatures and
  // contextual alternates ("->" as an arrow, ">=" as one sign) would join cells that are typed one
  // by one.
  void typedTextIsDrawnOneGlyphPerCharacter_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("prose") << int(TextKind::Prose);
    QTest::newRow("code") << int(TextKind::Code);
    QTest::newRow("source") << int(TextKind::Source);
  }
  void typedTextIsDrawnOneGlyphPerCharacter() {
    QFETCH(int, kind);
    const QFont font = TypingSurface::textFont(style_->monoFont(), 30, TextKind(kind));
    const QRawFont raw = QRawFont::fromFont(font);
    CharAdvances cells;  // the widths the surface lays its cells out with
    cells.setFont(font);
    for (const QString pair : {"->", "=>", ">=", "!=", "?.", "==", "<=", "::"}) {
      QTextLayout layout(pair, font);
      layout.beginLayout();
      layout.createLine();
      layout.endLayout();
      QVector<quint32> glyphs;
      QVector<QPointF> positions;
      for (const QGlyphRun& run : layout.glyphRuns()) {
        glyphs += run.glyphIndexes();
        positions += run.positions();
      }
      QCOMPARE(glyphs, raw.glyphIndexesForString(pair));
      QCOMPARE(positions.size(), 2);
      const qreal first = cells.of(pair[0].unicode()), second = cells.of(pair[1].unicode());
      QCOMPARE(positions[1].x() - positions[0].x(), first);
      QVERIFY(std::abs(layout.lineAt(0).naturalTextWidth() - (first + second)) < 0.01);
    }
  }

  // A blur radius is a standard deviation: a one-pixel line spreads into a profile with that
  // deviation, keeps its total, and stays centred; flat areas and a zero radius change nothing.
  void blurSpreadsByItsRadiusAndKeepsWhatIsFlat_data() {
    QTest::addColumn<double>("radius");
    QTest::newRow("2 px") << 2.0;
    QTest::newRow("4 px") << 4.0;
    QTest::newRow("8 px") << 8.0;
  }
  void blurSpreadsByItsRadiusAndKeepsWhatIsFlat() {
    QFETCH(double, radius);
    const int w = 81, centre = 40;
    QImage line(w, 9, QImage::Format_ARGB32_Premultiplied);
    line.fill(Qt::black);
    for (int y = 0; y < line.height(); ++y) line.setPixel(centre, y, qRgb(255, 255, 255));
    const QImage blurred = gaussianBlurred(line, radius);
    double total = 0, mean = 0, variance = 0;
    for (int x = 0; x < w; ++x) total += qRed(blurred.pixel(x, 4));
    for (int x = 0; x < w; ++x) mean += x * qRed(blurred.pixel(x, 4)) / total;
    for (int x = 0; x < w; ++x) variance += (x - mean) * (x - mean) * qRed(blurred.pixel(x, 4)) / total;
    QVERIFY2(std::abs(total - 255) <= 8, qPrintable(QString::number(total)));
    QVERIFY2(std::abs(mean - centre) < 0.05, qPrintable(QString::number(mean)));
    QVERIFY2(std::abs(std::sqrt(variance) - radius) < 0.15 * radius, qPrintable(QString::number(std::sqrt(variance))));
    QCOMPARE(qAlpha(blurred.pixel(0, 4)), 255);  // opaque stays opaque

    QImage flat(32, 20, QImage::Format_ARGB32_Premultiplied);
    flat.fill(QColor(30, 60, 90, 200));
    QCOMPARE(gaussianBlurred(flat, radius), flat.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    QCOMPARE(gaussianBlurred(line, 0), line);
  }
};

QTEST_MAIN(AdapterTest)
#include "app_test.moc"
