// SPDX-License-Identifier: GPL-3.0-or-later
#include "facades/style_facade.hpp"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <cmath>

#include "theme/themes.hpp"
#include "facades/facade_set.hpp"
#include "view/typing_view.hpp"

namespace quillow {

namespace {

// The first family of a stack that is installed.
QString firstInstalled(const QStringList& stack, const QString& fallback) {
  // The order of the stack is the order of preference. Matching ignores case, and the name
  // returned is the stack's spelling, not the one the system reports.
  const QStringList families = QFontDatabase::families();
  for (const QString& name : stack)
    if (families.contains(name, Qt::CaseInsensitive)) return name;
  return fallback;
}

// A string_view need not end in a null character, so its length is passed along with the pointer.
// Text that QColor cannot parse gives an invalid colour.
QColor hex(std::string_view value) { return QColor(QString::fromLatin1(value.data(), int(value.size()))); }

QString str(std::string_view v) { return QString::fromUtf8(v.data(), int(v.size())); }

}  // namespace

// The font families are resolved first, because measureBarButton() reads them through uiFont().
// The theme id and the look already hold their member defaults, so both calls below work before
// any layout has been applied. The application's default font is left alone until applyLayout().
StyleFacade::StyleFacade(QObject* parent) : QObject(parent) {
  monoFont_ = firstInstalled({"JetBrains Mono", "Roboto Mono", "SF Mono", "Cascadia Code", "Liberation Mono",
                              "Menlo", "Consolas", "DejaVu Sans Mono"},
                             QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
  uiBaseFont_ = firstInstalled({"Lexend", "Inter", "Segoe UI", "Roboto", "Cantarell", "DejaVu Sans"},
                               QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
  // This must come after uiBaseFont_ is set, which is its fallback when no serif family is
  // installed.
  serifFont_ = firstInstalled({"Iowan Old Style", "Palatino Linotype", "Palatino", "Georgia", "Times New Roman",
                               "DejaVu Serif", "Liberation Serif"},
                              uiBaseFont_);
  // This fills tokens_, whose colours are invalid until then. The signals it emits reach nobody,
  // since nothing can be connected during construction.
  applyTheme(themeId_.toStdString());
  measureBarButton();
}

QList<QFont> StyleFacade::typingScreenFonts(Mode mode, const QFont& textFont) const {
  auto face = [](const QString& family, int pixelSize, bool bold = false, bool italic = false) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
  };
  const QString ui = uiFont();
  // The interface and key-cap faces are listed for every mode. The counter is 13 pixels in the
  // code lab and 20 elsewhere, and only the quotes mode adds the bold italic author's face.
  QList<QFont> fonts = {
      face(ui, 11), face(ui, 12), face(ui, 13),                         // header, hints, top bar
      face(ui, 22, true, look().italicHeadings),                     // brand
      face(monoFont_, 11), face(monoFont_, 12, true),                   // key caps, best figure
      face(monoFont_, textKindOf(mode) == TextKind::CodeLab ? 13 : 20),  // counter
  };
  if (mode == Mode::Quotes) fonts.append(face(ui, 15, false, true));  // the quote's author
  fonts.append(textFont);
  return fonts;
}

// Measuring makes Qt resolve the family and load its font engine; the width itself is not needed.
// The sample has both letters and digits.
void StyleFacade::loadFont(const QFont& font) { QFontMetricsF(font).horizontalAdvance(QStringLiteral("Quillow 0123")); }

StyleFacade* StyleFacade::create(QQmlEngine* engine, QJSEngine*) {
  StyleFacade* style = facadesOf(engine).style;
  // Without this the QML engine would take ownership of the singleton it is handed and delete it
  // on shutdown, although it belongs to C++.
  QJSEngine::setObjectOwnership(style, QJSEngine::CppOwnership);
  return style;
}

void StyleFacade::applyTheme(const std::string& id) {
  const Theme& theme = themeById(id);
  const ThemeTokens& t = theme.tokens;
  // The order here is a contract with the getters in the header, which read tokens_ by fixed
  // index: 0 is bg, 6 is primary, 10 is border. Moving an entry on one side only would swap
  // colours without any error.
  const std::string_view values[11] = {t.bg,      t.bgElev,  t.bgInput,    t.text,  t.dim,   t.faint,
                                       t.primary, t.accent2, t.primaryDim, t.error, t.border};
  for (int i = 0; i < 11; ++i) tokens_[i] = hex(values[i]);
  themeId_ = QString::fromStdString(id);
  emit themeChanged();
  // The look's fills, edges, shades and filled-button text are computed from the tokens, so their
  // bindings must be read again although the layout is the same.
  emit lookChanged();
}

QString StyleFacade::uiFont() const {
  switch (look().face) {
    case Face::Serif: return serifFont_;
    case Face::Mono: return monoFont_;
    case Face::Sans: break;
  }
  // Sans ends here, as would a value outside the enumeration.
  return uiBaseFont_;
}

void StyleFacade::measureBarButton() {
  QFont button(uiFont());
  button.setPixelSize(13);
  // The height is rounded up before the padding so that the text is not cut: 16.4 becomes 17, and
  // the button 25 pixels high. The result depends on uiFont(), so it has to be measured again
  // whenever the look changes.
  barButtonHeight_ = int(std::ceil(QFontMetricsF(button).height())) + 8;
}

void StyleFacade::applyLayout(const std::string& id) {
  layoutId_ = QString::fromStdString(id);
  // Only the address is kept, so the look must outlive this facade. It is set before uiFont() is
  // called below, which picks the family from it.
  look_ = &lookOf(id);
  // Text that names no family is set in the layout's interface face too.
  QFont standard = QGuiApplication::font();
  standard.setFamily(uiFont());
  QGuiApplication::setFont(standard);
  // The height is renewed before layoutChanged, the signal on which bindings read barButtonHeight
  // again.
  measureBarButton();
  emit layoutChanged();
  emit lookChanged();
}

QString StyleFacade::themeName() const { return str(themeById(themeId_.toStdString()).name); }
bool StyleFacade::dark() const { return themeById(themeId_.toStdString()).dark; }

QString StyleFacade::layoutName() const {
  const Layout* layout = layoutById(layoutId_.toStdString());
  // An id that matches no layout is shown as it stands, without lower-casing.
  return layout ? str(layout->name).toLower() : layoutId_;
}

QColor StyleFacade::fillOf(const Surface& surface) const {
  QColor c = bgElev();
  c.setAlphaF(float(surface.fill));
  return c;
}

SurfaceShade StyleFacade::shadeOf(const Shade& shade) const {
  // The default shade is transparent, so its own none() is true as well.
  if (shade.none()) return {};
  return {shade.dy, shade.blur, shade.spread, withAlpha(shade.primary ? primary() : QColor(Qt::black), shade.alpha)};
}

QColor StyleFacade::edgeOf(const Surface& surface) const {
  switch (surface.edge) {
    case EdgeTone::None: return QColor(Qt::transparent);
    case EdgeTone::Border: return border();
    case EdgeTone::Faint: return faint();
    case EdgeTone::Primary: return primary();
    // Each channel is mixed linearly: tint 0 gives the border colour, 1 the primary. With a border
    // red of 0.2, a primary red of 0.8 and a tint of 0.25, the result is 0.15 + 0.2 = 0.35. The
    // mix is opaque whatever alpha the two colours had.
    case EdgeTone::Tinted: {
      const QColor b = border(), p = primary();
      const double t = surface.tint;
      return QColor::fromRgbF(float(b.redF() * (1 - t) + p.redF() * t), float(b.greenF() * (1 - t) + p.greenF() * t),
                              float(b.blueF() * (1 - t) + p.blueF() * t));
    }
  }
  return border();
}

QVariantList StyleFacade::themes() const {
  QVariantList list;
  // The namespace is spelled out because the member function of the same name hides the free one.
  for (const Theme& t : quillow::themes())
    list.append(QVariant::fromValue(ThemeRow{str(t.id), str(t.name), t.dark}));
  return list;
}

QVariantList StyleFacade::layouts() const {
  QVariantList list;
  for (const Layout& l : quillow::layouts())
    list.append(QVariant::fromValue(LayoutRow{str(l.id), str(l.name), str(l.blurb)}));
  return list;
}

QVariantMap StyleFacade::tokensOf(const QString& themeId) const {
  // This reads the theme's own table and not tokens_, so looking at another theme leaves the
  // current one as it is.
  const ThemeTokens& t = themeById(themeId.toStdString()).tokens;
  return {{"bg", hex(t.bg)},           {"bgElev", hex(t.bgElev)},   {"bgInput", hex(t.bgInput)},
          {"text", hex(t.text)},       {"dim", hex(t.dim)},         {"faint", hex(t.faint)},
          {"primary", hex(t.primary)}, {"accent2", hex(t.accent2)}, {"primaryDim", hex(t.primaryDim)},
          {"error", hex(t.error)},     {"border", hex(t.border)}};
}

}  // namespace quillow
