// The Qt adapters: change signals of the store, springs, themes.
#include <QSignalSpy>
#include <QtTest>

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
};

QTEST_MAIN(AdapterTest)
#include "app_test.moc"
