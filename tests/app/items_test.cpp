// SPDX-License-Identifier: GPL-3.0-or-later
// The painted items and effects: springs and the decorative clock under the motion settings, one
// glyph per typed character, the backdrop blur.
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QWindow>
#include <QtTest>

#include "effects/backdrop_blur.hpp"
#include "facades/motion_facade.hpp"
#include "facades/style_facade.hpp"
#include "items/char_advances.hpp"
#include "items/spring_value.hpp"
#include "items/typing_surface.hpp"

using namespace quillow;

class ItemsTest : public QObject {
  Q_OBJECT
  StyleFacade style_{nullptr};

 private slots:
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

  // Every text kind draws one plain glyph per character: the monospaced face's ligatures and
  // contextual alternates ("->" as an arrow, ">=" as one sign) would join cells that are typed one
  // by one.
  void typedTextIsDrawnOneGlyphPerCharacter_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("prose") << int(TextKind::Prose);
    QTest::newRow("code") << int(TextKind::Code);
    QTest::newRow("code lab") << int(TextKind::CodeLab);
  }
  void typedTextIsDrawnOneGlyphPerCharacter() {
    QFETCH(int, kind);
    const QFont font = TypingSurface::textFont(style_.monoFont(), 30, TextKind(kind));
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

QTEST_MAIN(ItemsTest)
#include "items_test.moc"
