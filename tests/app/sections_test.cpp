// SPDX-License-Identifier: GPL-3.0-or-later
// The sections' side of the store in the window: the resume saver on its Qt timer, and the Bible
// text read on a worker with chapters installed in the order asked for.
#include <QElapsedTimer>
#include <QtTest>

#include "app_fixture.hpp"
#include "text/unicode.hpp"

using namespace quillow;

class SectionHostTest : public QObject {
  Q_OBJECT

 private slots:
  // The resume saver of the window writes a code-lab session 1,200 ms after the last key, from
  // its timer and not from the keystroke, and at once when the section is left.
  void resumeSaverWritesAfterTheBurstAndAtTheSwitch() {
    struct Prefs final : PreferenceWriter {
      QStringList keys;
      void setPreference(const std::string& key, const Json&) override { keys << QString::fromStdString(key); }
    } prefs;
    StyleFacade style(nullptr);
    CoreServices core(&prefs, nullptr, &style);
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
    QVERIFY(core.sections().resumeSavePending());
    QTRY_COMPARE_WITH_TIMEOUT(prefs.keys, QStringList{"resume:source"}, 3000);
    QVERIFY2(sinceKey.elapsed() >= 1150, qPrintable(QString::number(sinceKey.elapsed())));
    core.store().type(U'n');
    core.store().exitToTyping();
    QCOMPARE(prefs.keys.count("resume:source"), 2);
    QVERIFY(!core.sections().resumeSavePending());  // the pending save ran at the switch, once
  }

  // Chapters asked for while the text is still being read wait for it and are installed in the
  // order asked for, each in one update; once it is read an opening is installed at once.
  void bibleChaptersOpenInTheOrderAskedFor() {
    testing::FacadeRig rig;
    AppStore& core = rig.core.store();
    QStringList installed;
    connect(&rig.store, &StoreFacade::sessionChanged, this, [&](const FieldSet& f) {
      if (has(f, Field::Target)) installed << QString::fromStdString(core.state().modeLabel);
    });
    const std::string before = core.state().modeLabel;
    core.openBibleChapter("Ge", 1);
    core.openBibleChapter("Xx", 3);  // no such book: ignored
    core.openBibleChapter("Ru", 2);
    core.openBibleChapter("Ps", 117);
    QCOMPARE(core.state().modeLabel, before);  // nothing changes until the text is read
    QTRY_COMPARE(installed, (QStringList{"bible Genesis 1", "bible Ruth 2", "bible Psalms 117"}));
    QCOMPARE(core.state().target.size(), std::size_t(172));
    QCOMPARE(core.state().verseMarks.size(), std::size_t(2));
    core.openBibleChapter("Ge", 51);
    QCOMPARE(QString::fromStdString(toUtf8(core.state().target)), QString("(chapter text unavailable)"));
    QVERIFY(core.state().verseMarks.empty());
  }
};

QTEST_MAIN(SectionHostTest)
#include "sections_test.moc"
