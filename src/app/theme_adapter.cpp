/*
 * Holds the look in force: the current theme's colours, the font families picked at construction
 * and the reduced-motion flag. Applying a theme or a layout stores its id, refreshes what depends
 * on it and then emits a signal, on which QML bindings read the getters again. Names, darkness and
 * radius are looked up from the stored id on each read. One registered instance serves both C++
 * callers and the QML singleton, so it has to be constructed before the QML engine asks for it.
 */
#include "theme_adapter.hpp"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>

#include "theme/themes.hpp"
#include "view/typing_view.hpp"

namespace quillow {

namespace {

ThemeAdapter* g_theme = nullptr;

// The first family of a stack that is installed.
QString firstInstalled(const QStringList& stack, const QString& fallback) {
  // Matching ignores case and returns the stack's spelling, so order in the stack decides, not
  // order of installation. The fallback is returned without a check.
  const QStringList families = QFontDatabase::families();
  for (const QString& name : stack)
    if (families.contains(name, Qt::CaseInsensitive)) return name;
  return fallback;
}

// The length is passed along because a string_view need not end in a null character.
QColor hex(std::string_view value) { return QColor(QString::fromLatin1(value.data(), int(value.size()))); }

QString str(std::string_view v) { return QString::fromUtf8(v.data(), int(v.size())); }

}  // namespace

ThemeAdapter::ThemeAdapter(QObject* parent) : QObject(parent) {
  g_theme = this;
  monoFont_ = firstInstalled({"JetBrains Mono", "Roboto Mono", "SF Mono", "Cascadia Code", "Liberation Mono",
                              "Menlo", "Consolas", "DejaVu Sans Mono"},
                             QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
  uiBaseFont_ = firstInstalled({"Lexend", "Inter", "Segoe UI", "Roboto", "Cantarell", "DejaVu Sans"},
                               QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
  // Falls back to the interface face, so uiBaseFont_ must be chosen first.
  serifFont_ = firstInstalled({"Iowan Old Style", "Palatino Linotype", "Palatino", "Georgia", "Times New Roman",
                               "DejaVu Serif", "Liberation Serif"},
                              uiBaseFont_);
  applyTheme(themeId_);

  // The desktop's "reduce animations" choice (see probeSystemMotion); the environment variable
  // overrides it.
  const QByteArray forced = qgetenv("QUILLOW_REDUCED_MOTION");
  // Only "0" turns the flag off; "1" and even "no" turn it on. An unset or empty variable leaves
  // the default.
  if (!forced.isEmpty()) reducedMotion_ = forced != "0";
}

void ThemeAdapter::probeSystemMotion() {
  // A set variable wins over the desktop, and a call while a probe is still running is ignored.
  if (!qEnvironmentVariableIsEmpty("QUILLOW_REDUCED_MOTION") || motionProbe_) return;
  if (QStandardPaths::findExecutable("gsettings").isEmpty()) return;
  motionProbe_ = new QProcess(this);
  connect(motionProbe_, &QProcess::finished, this, [this] {
    // The tool ends its answer with a newline, hence the trim. The answer can only switch reduced
    // motion on; "true" leaves the flag as it is.
    if (motionProbe_->readAllStandardOutput().trimmed() == "false") setReducedMotion(true);
    // The process is still emitting its signal here, so deletion waits for the event loop.
    motionProbe_->deleteLater();
    motionProbe_ = nullptr;
  });
  motionProbe_->start("gsettings", {"get", "org.gnome.desktop.interface", "enable-animations"});
}

QList<QFont> ThemeAdapter::typingScreenFonts(const std::string& mode, const QFont& textFont) const {
  auto face = [](const QString& family, int pixelSize, bool bold = false, bool italic = false) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
  };
  const QString ui = uiFont();
  QList<QFont> fonts = {
      face(ui, 11), face(ui, 12), face(ui, 13),                         // header, hints, top bar
      face(ui, 22, true, layoutId_ == "editorial"),                     // brand
      face(monoFont_, 11), face(monoFont_, 12, true),                   // key caps, best figure
      face(monoFont_, textKindOf(mode) == TextKind::Source ? 13 : 20),  // counter
  };
  if (mode == "quotes") fonts.append(face(ui, 15, false, true));  // the quote's author
  fonts.append(textFont);
  return fonts;
}

// Constructing a QFont loads nothing; measuring a string makes Qt resolve the family and open the
// font.
void ThemeAdapter::loadFont(const QFont& font) { QFontMetricsF(font).horizontalAdvance(QStringLiteral("Quillow 0123")); }

ThemeAdapter::~ThemeAdapter() {
  if (motionProbe_) {
    // Disconnected first, so that the finish seen by waitForFinished doesn't run the handler on an
    // object being destroyed. The process itself is deleted as a child.
    motionProbe_->disconnect(this);
    motionProbe_->kill();
    motionProbe_->waitForFinished(200);
  }
  // Cleared only if still registered, since a later instance would have replaced this one.
  if (g_theme == this) g_theme = nullptr;
}

ThemeAdapter* ThemeAdapter::instance() { return g_theme; }

ThemeAdapter* ThemeAdapter::create(QQmlEngine*, QJSEngine*) {
  // Without this the QML engine would take the singleton as its own and delete it.
  QJSEngine::setObjectOwnership(g_theme, QJSEngine::CppOwnership);
  return g_theme;
}

void ThemeAdapter::applyTheme(const QString& id) {
  const Theme& theme = themeById(id.toStdString());
  const ThemeTokens& t = theme.tokens;
  // The order is a contract with the getters in the header, which read by index: bg is 0, primary
  // 6, border 10.
  const std::string_view values[11] = {t.bg,      t.bgElev,  t.bgInput,    t.text,  t.dim,   t.faint,
                                       t.primary, t.accent2, t.primaryDim, t.error, t.border};
  for (int i = 0; i < 11; ++i) tokens_[i] = hex(values[i]);
  themeId_ = id;
  emit themeChanged();
}

void ThemeAdapter::applyLayout(const QString& id) {
  layoutId_ = id;
  // Text that names no family is set in the layout's interface face too.
  QFont standard = QGuiApplication::font();
  // uiFont() reads layoutId_, so the id has to be stored before this call.
  standard.setFamily(uiFont());
  QGuiApplication::setFont(standard);
  emit layoutChanged();
}

QString ThemeAdapter::themeName() const { return str(themeById(themeId_.toStdString()).name); }
bool ThemeAdapter::dark() const { return themeById(themeId_.toStdString()).dark; }

QString ThemeAdapter::layoutName() const {
  const Layout* layout = layoutById(layoutId_.toStdString());
  // An id with no known layout is shown as it stands.
  return layout ? str(layout->name).toLower() : layoutId_;
}

int ThemeAdapter::radius() const { return radiusOf(layoutId_.toStdString()); }

QString ThemeAdapter::uiFont() const {
  if (layoutId_ == "editorial") return serifFont_;
  if (layoutId_ == "terminal") return monoFont_;
  return uiBaseFont_;
}

void ThemeAdapter::setReducedMotion(bool on) {
  if (reducedMotion_ == on) return;
  reducedMotion_ = on;
  emit reducedMotionChanged();
}

QVariantList ThemeAdapter::themes() const {
  QVariantList list;
  // Qualified because the member of the same name hides the free function.
  for (const Theme& t : quillow::themes())
    list.append(QVariantMap{{"id", str(t.id)}, {"name", str(t.name)}, {"dark", t.dark}});
  return list;
}

QVariantList ThemeAdapter::layouts() const {
  QVariantList list;
  for (const Layout& l : quillow::layouts())
    list.append(QVariantMap{{"id", str(l.id)}, {"name", str(l.name)}, {"blurb", str(l.blurb)}});
  return list;
}

QVariantMap ThemeAdapter::tokensOf(const QString& themeId) const {
  // Reads the requested theme directly, leaving tokens_ and the current theme untouched.
  const ThemeTokens& t = themeById(themeId.toStdString()).tokens;
  return {{"bg", hex(t.bg)},           {"bgElev", hex(t.bgElev)},   {"bgInput", hex(t.bgInput)},
          {"text", hex(t.text)},       {"dim", hex(t.dim)},         {"faint", hex(t.faint)},
          {"primary", hex(t.primary)}, {"accent2", hex(t.accent2)}, {"primaryDim", hex(t.primaryDim)},
          {"error", hex(t.error)},     {"border", hex(t.border)}};
}

}  // namespace quillow
