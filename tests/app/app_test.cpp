// The Qt adapters: change signals of the store, springs, themes.
#include <QSignalSpy>
#include <QtTest>

#include "backdrop_blur.hpp"
#include "spring_value.hpp"
#include "store_adapter.hpp"
#include "theme_adapter.hpp"

using namespace quillow;

class AdapterTest : public QObject {
  Q_OBJECT
  std::unique_ptr<ThemeAdapter> theme_;
  std::unique_ptr<StoreAdapter> store_;

 private slots:
  void init() {
    theme_ = std::make_unique<ThemeAdapter>(nullptr);
    store_ = std::make_unique<StoreAdapter>(nullptr, nullptr, nullptr);
    store_->hydrate({});
  }
  void cleanup() {
    store_.reset();
    theme_.reset();
  }

  void aKeystrokeSignalsOnlyWhatChanged() {
    store_->updateSettings({{"mode", "words"}, {"wordsOption", 10}});
    QSignalSpy status(store_.get(), &StoreAdapter::statusChanged);
    QSignalSpy counter(store_.get(), &StoreAdapter::counterTextChanged);
    QSignalSpy settings(store_.get(), &StoreAdapter::settingsChanged);
    QSignalSpy text(store_.get(), &StoreAdapter::textChanged);
    QSignalSpy screen(store_.get(), &StoreAdapter::screenChanged);
    const auto next = [&] { return QString::fromUcs4(&store_->state().target[store_->state().typedLength], 1); };
    store_->type(next());
    store_->type(next());
    QCOMPARE(status.count(), 1);    // idle → running, once
    QCOMPARE(counter.count(), 1);   // "" → "1/10"; the second key leaves "1/10"
    QCOMPARE(text.count(), 2);
    QCOMPARE(settings.count(), 0);
    QCOMPARE(screen.count(), 0);
    QCOMPARE(store_->counterText(), QString("1/10"));
  }

  void themeAndLayoutFollowTheSettings() {
    QSignalSpy themeChanged(theme_.get(), &ThemeAdapter::themeChanged);
    store_->updateSettings({{"theme", "parchment"}});
    QCOMPARE(themeChanged.count(), 1);
    QVERIFY(!theme_->dark());
    QCOMPARE(theme_->bg(), QColor("#f3ecd8"));
    store_->updateSettings({{"layout", "terminal"}});
    QCOMPARE(theme_->radius(), 2);
    QCOMPARE(theme_->uiFont(), theme_->monoFont());
    store_->updateSettings({{"layout", "unknown"}});
    QCOMPARE(theme_->radius(), 10);
    QCOMPARE(theme_->layoutName(), QString("unknown"));
  }

  void springsMoveWithTheirPresetAndJumpUnderReducedMotion() {
    SpringValue spring;
    spring.setTo(0);
    QCOMPARE(spring.value(), 0.0);  // the first target is taken at once
    spring.setTo(100);
    QVERIFY(spring.running());
    QTest::qWait(60);
    QVERIFY2(spring.value() > 0 && spring.value() < 100, qPrintable(QString::number(spring.value())));
    QTRY_COMPARE_WITH_TIMEOUT(spring.value(), 100.0, 3000);
    QVERIFY(!spring.running());

    theme_->setReducedMotion(true);
    spring.setTo(-50);
    QCOMPARE(spring.value(), -50.0);
    QVERIFY(!spring.running());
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
