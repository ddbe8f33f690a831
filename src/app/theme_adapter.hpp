#pragma once
// The current theme's colours and the layout's variables, for every view to bind to.
#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <string>

class QProcess;

namespace quillow {

class ThemeAdapter : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Theme)
  QML_SINGLETON

  Q_PROPERTY(QString themeId READ themeId NOTIFY themeChanged)
  Q_PROPERTY(QString themeName READ themeName NOTIFY themeChanged)
  Q_PROPERTY(bool dark READ dark NOTIFY themeChanged)
  Q_PROPERTY(QColor bg READ bg NOTIFY themeChanged)
  Q_PROPERTY(QColor bgElev READ bgElev NOTIFY themeChanged)
  Q_PROPERTY(QColor bgInput READ bgInput NOTIFY themeChanged)
  Q_PROPERTY(QColor text READ text NOTIFY themeChanged)
  Q_PROPERTY(QColor dim READ dim NOTIFY themeChanged)
  Q_PROPERTY(QColor faint READ faint NOTIFY themeChanged)
  Q_PROPERTY(QColor primary READ primary NOTIFY themeChanged)
  Q_PROPERTY(QColor accent2 READ accent2 NOTIFY themeChanged)
  Q_PROPERTY(QColor primaryDim READ primaryDim NOTIFY themeChanged)
  Q_PROPERTY(QColor error READ error NOTIFY themeChanged)
  Q_PROPERTY(QColor border READ border NOTIFY themeChanged)

  Q_PROPERTY(QString layoutId READ layoutId NOTIFY layoutChanged)
  Q_PROPERTY(QString layoutName READ layoutName NOTIFY layoutChanged)
  Q_PROPERTY(int radius READ radius NOTIFY layoutChanged)
  Q_PROPERTY(QString uiFont READ uiFont NOTIFY layoutChanged)
  Q_PROPERTY(QString monoFont READ monoFont CONSTANT)
  Q_PROPERTY(QString serifFont READ serifFont CONSTANT)

  Q_PROPERTY(bool reducedMotion READ reducedMotion NOTIFY reducedMotionChanged)
  // The pointer over anything clickable. Read from here, the views' bindings need no lookup in
  // Qt's enumerations, whose first use costs about 2 ms of start-up.
  Q_PROPERTY(Qt::CursorShape pointingCursor READ pointingCursor CONSTANT)
  Q_PROPERTY(QVariantList themes READ themes CONSTANT)
  Q_PROPERTY(QVariantList layouts READ layouts CONSTANT)

 public:
  // Not default-constructible, so QML uses create() and shares this one instance.
  explicit ThemeAdapter(QObject* parent);
  ~ThemeAdapter() override;

  static ThemeAdapter* instance();
  static ThemeAdapter* create(QQmlEngine*, QJSEngine*);

  // The fonts the typing screen of `mode` draws with in the current layout, `textFont` (the typed
  // text's) last.
  QList<QFont> typingScreenFonts(const std::string& mode, const QFont& textFont) const;
  // Loads `font` on the calling thread, so that text drawn with it there finds it ready.
  static void loadFont(const QFont& font);

  // Asks the desktop whether animations are reduced (GNOME's setting, through gsettings) and
  // applies the answer when it comes. Started once the window is up: the answer takes a process.
  void probeSystemMotion();

  void applyTheme(const QString& id);
  void applyLayout(const QString& id);

  QString themeId() const { return themeId_; }
  QString themeName() const;
  bool dark() const;
  QColor bg() const { return token(0); }
  QColor bgElev() const { return token(1); }
  QColor bgInput() const { return token(2); }
  QColor text() const { return token(3); }
  QColor dim() const { return token(4); }
  QColor faint() const { return token(5); }
  QColor primary() const { return token(6); }
  QColor accent2() const { return token(7); }
  QColor primaryDim() const { return token(8); }
  QColor error() const { return token(9); }
  QColor border() const { return token(10); }

  QString layoutId() const { return layoutId_; }
  QString layoutName() const;
  int radius() const;
  QString uiFont() const;
  QString monoFont() const { return monoFont_; }
  QString serifFont() const { return serifFont_; }

  bool reducedMotion() const { return reducedMotion_; }
  static Qt::CursorShape pointingCursor() { return Qt::PointingHandCursor; }
  void setReducedMotion(bool on);

  QVariantList themes() const;
  QVariantList layouts() const;
  // The tokens of any theme by id (for previews and charts).
  Q_INVOKABLE QVariantMap tokensOf(const QString& themeId) const;

 signals:
  void themeChanged();
  void layoutChanged();
  void reducedMotionChanged();

 private:
  QColor token(int index) const { return tokens_[index]; }

  QString themeId_ = "aurora";
  QString layoutId_ = "soft";
  QColor tokens_[11];
  QString monoFont_, uiBaseFont_, serifFont_;
  bool reducedMotion_ = false;
  QProcess* motionProbe_ = nullptr;
};

}  // namespace quillow
