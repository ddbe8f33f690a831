// SPDX-License-Identifier: GPL-3.0-or-later
// The key analysis screen: keys typed instead, slow pairs and their drill, a drill built from
// clicked keys.
#include "window_fixture.hpp"

#include "analysis/key_stats.hpp"
#include "viewmodels/key_analysis.hpp"

using namespace quillow;

class KeyAnalysisTest : public testing::WindowFixture {
  Q_OBJECT

 private slots:
  void initTestCase() { startProgram(); }

  // From the kept keystrokes the analysis shows what was typed in place of the weakest keys and
  // the slowest letter pairs, whose drill types words holding them.
  void keyAnalysisShowsWhatWasTypedInsteadAndTheSlowestPairs() {
    store().updateSettings({{"mode", "words"}, {"wordsOption", 100}});
    store().newTest();
    for (int round = 0; round < 2; ++round) {  // the same text twice, for enough pairs
      if (round == 1) key(Qt::Key_Return, "\r");
      for (int i = 0; s().status != Status::Finished && i < 4000; ++i) {
        if (i % 7 == 3) {
          typeChar(U'q');
          key(Qt::Key_Backspace, "\b");
        }
        typeChar(s().target[s().typedLength]);
      }
      QCOMPARE(QString(statusName(s().status)), QString("finished"));
    }
    waitForResultsScreen();
    click("actionAnalysis");
    QTRY_VERIFY(viewShown("analysisView"));
    QObject* analysis = item("analysisView")->findChild<QObject*>("keyAnalysis");
    QVERIFY(analysis);
    QTRY_VERIFY(!analysis->property("slowPairs").toList().isEmpty());
    for (const QVariant& pair : analysis->property("slowPairs").toList())
      QVERIFY(pair.value<SlowPairRow>().samples >= 10);
    auto* weak = analysis->property("weakKeys").value<QAbstractItemModel*>();
    QVERIFY(weak && weak->rowCount() > 0);
    const int insteadRole = weak->roleNames().key("instead");
    bool anyQ = false;
    for (int r = 0; r < weak->rowCount(); ++r)
      anyQ = anyQ || weak->data(weak->index(r, 0), insteadRole).toString().startsWith("q ");
    QVERIFY(anyQ);
    scrollIntoView(item("slowPairs"));
    shot("analysis-typed-instead-and-pairs");

    // Weak-key rows are boxed as the layout says: soft on the raised colour at 90 % with a tinted
    // edge, terminal as its panels (primary edge and glow), editorial plain; only this screen's
    // title is italic in the editorial layout.
    QQuickItem* box = findItem(item("analysisView"), "weakKeyBox");
    QVERIFY(box->isVisible());
    QCOMPARE(box->property("color").value<QColor>().alphaF(), 0.9f);
    QCOMPARE(box->property("border").value<QObject*>()->property("width").toInt(), 1);
    store().updateSettings({{"layout", "terminal"}});
    QVERIFY(box->isVisible());
    QCOMPARE(box->property("border").value<QObject*>()->property("color").value<QColor>(), app_->style()->primary());
    QTRY_VERIFY(findItem(box, "surfaceShadow")->property("active").toBool());
    shot("analysis-weak-keys-terminal");
    store().updateSettings({{"layout", "editorial"}});
    QVERIFY(!box->isVisible());
    QVERIFY(item("screenTitle")->property("font").value<QFont>().italic());
    shot("analysis-editorial");
    store().updateSettings({{"layout", "soft"}});

    const QString first = analysis->property("slowPairs").toList().front().value<SlowPairRow>().pair;
    click("startPairDrill");
    QTRY_COMPARE(QString::fromStdString(s().modeLabel), QString("practice letter pairs"));
    QVERIFY(QString::fromStdU32String(s().target).split(' ').front().contains(first));
    // the practice head names the drill, not the stored lesson
    QTRY_VERIFY(viewShown("practiceView"));
    QTRY_COMPARE(item("lessonTitle")->property("text").toString(), QString("Drill \u00b7 letter pairs"));
    QVERIFY(!item("figureBest")->isVisible());
    click("nav-typing");
    QTRY_COMPARE(s().screen, ScreenId::Typing);
  }

  // The key analysis opens from the results screen, keys clicked on the heatmap make the drill
  // set in click order, and the drill types exactly those characters.
  void keyAnalysisBuildsADrillFromClickedKeys() {
    store().updateSettings({{"mode", "words"}, {"wordsOption", 10}});
    store().newTest();
    typeTarget(s().target.size());
    waitForResultsScreen();
    click("actionAnalysis");
    QTRY_VERIFY(viewShown("analysisView"));
    QCOMPARE(s().screen, ScreenId::Analysis);
    QObject* analysis = item("analysisView")->findChild<QObject*>("keyAnalysis");
    QTRY_VERIFY(fullyShown(item("heatKey-m")));
    const auto drill = [&] { return analysis->property("drillText").toString(); };
    QVERIFY(item("heatKey-t")->property("tip").toString().startsWith("t: "));
    QVERIFY(item("heatKey-t")->property("tip").toString().endsWith(" presses"));
    QCOMPARE(item("weakKeysEmpty")->isVisible(), rankWeakKeys(s().keyStats).empty());
    shot("analysis");

    click("clearSelection");
    QCOMPARE(drill(), QString(" start drill (weak keys)"));
    click("heatKey-q");
    click("heatKey-w");
    QCOMPARE(drill(), QString(" start drill (q w)"));
    QVERIFY(item("heatKey-q")->property("selected").toBool());
    click("heatKey-q");
    QCOMPARE(drill(), QString(" start drill (w)"));
    QVERIFY(!item("heatKey-q")->property("selected").toBool());
    click("heatKey-e");
    QCOMPARE(drill(), QString(" start drill (w e)"));
    shot("analysis-selection");
    store().updateSettings({{"layout", "terminal"}});
    shot("analysis-terminal");
    store().updateSettings({{"layout", "soft"}});

    click("startDrill");
    QTRY_COMPARE(s().screen, ScreenId::Typing);
    QCOMPARE(s().settings.mode, Mode::Adaptive);
    QCOMPARE(s().selectedTrainingChars, (std::vector<char32_t>{U'w', U'e'}));
    QVERIFY(!s().target.empty());
    // Every word of the drill holds one of the drilled characters.
    for (const QString& word : QString::fromStdU32String(s().target).split(' '))
      QVERIFY2(word.contains('w', Qt::CaseInsensitive) || word.contains('e', Qt::CaseInsensitive), qPrintable(word));
    QTRY_VERIFY(findItem(window_->contentItem(), "pickKeys") && fullyShown(item("pickKeys")));
    shot("analysis-drill");

    // From the train mode's top bar; a new opening starts again from the training characters.
    click("pickKeys");
    QTRY_VERIFY(viewShown("analysisView"));
    analysis = item("analysisView")->findChild<QObject*>("keyAnalysis");
    QCOMPARE(analysis->property("hasSelection").toBool(), !s().trainingChars.empty());
    store().updateSettings({{"mode", "time"}});
    store().setScreen(ScreenId::Typing);
  }

  void cleanupTestCase() { stopProgram(); }
};

QTEST_MAIN(KeyAnalysisTest)
#include "key_analysis_test.moc"
