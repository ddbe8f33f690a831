// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The current theme's colours and the layout's look, for every view to bind to; applies the
// theme and layout the store asks for.
#include <QColor>
#include <QFont>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariantList>
#include <string>

#include "ports/services.hpp"
#include "settings/modes.hpp"
#include "theme/looks.hpp"

namespace quillow {

// A surface's shadow or glow with its colour resolved in the current theme.
struct SurfaceShade {
  Q_GADGET
  QML_VALUE_TYPE(surfaceShade)
  Q_PROPERTY(int dy MEMBER dy CONSTANT)
  Q_PROPERTY(int blur MEMBER blur CONSTANT)
  Q_PROPERTY(int spread MEMBER spread CONSTANT)
  Q_PROPERTY(QColor color MEMBER color CONSTANT)
 public:
  int dy = 0, blur = 0, spread = 0;
  QColor color = Qt::transparent;
  bool none() const { return color.alpha() == 0; }
  bool operator==(const SurfaceShade&) const = default;
};

// A theme as the settings dialog lists it.
struct ThemeRow {
  Q_GADGET
  QML_VALUE_TYPE(themeRow)
  Q_PROPERTY(QString id MEMBER id CONSTANT)
  Q_PROPERTY(QString name MEMBER name CONSTANT)
  Q_PROPERTY(bool dark MEMBER dark CONSTANT)
 public:
  QString id, name;
  bool dark = false;
  bool operator==(const ThemeRow&) const = default;
};

// A layout as the settings dialog lists it, with its one-line description.
struct LayoutRow {
  Q_GADGET
  QML_VALUE_TYPE(layoutRow)
  Q_PROPERTY(QString id MEMBER id CONSTANT)
  Q_PROPERTY(QString name MEMBER name CONSTANT)
  Q_PROPERTY(QString blurb MEMBER blurb CONSTANT)
 public:
  QString id, name, blurb;
  bool operator==(const LayoutRow&) const = default;
};

class StyleFacade : public QObject, public Appearance {
  Q_OBJECT
  QML_NAMED_ELEMENT(Style)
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
  // The primary colour at low opacity: active-entry indicators and selected rows.
  Q_PROPERTY(QColor primaryTint READ primaryTint NOTIFY themeChanged)

  Q_PROPERTY(QString layoutId READ layoutId NOTIFY layoutChanged)
  Q_PROPERTY(QString layoutName READ layoutName NOTIFY layoutChanged)
  Q_PROPERTY(int radius READ radius NOTIFY layoutChanged)
  Q_PROPERTY(QString uiFont READ uiFont NOTIFY layoutChanged)
  Q_PROPERTY(QString monoFont READ monoFont CONSTANT)
  Q_PROPERTY(QString serifFont READ serifFont CONSTANT)

  // The layout's look; surface colours follow the theme too.
  Q_PROPERTY(QColor panelColor READ panelColor NOTIFY lookChanged)
  Q_PROPERTY(QColor panelEdge READ panelEdge NOTIFY lookChanged)
  Q_PROPERTY(int panelEdgeWidth READ panelEdgeWidth NOTIFY lookChanged)
  Q_PROPERTY(quillow::SurfaceShade panelShade READ panelShade NOTIFY lookChanged)
  Q_PROPERTY(quillow::SurfaceShade topBarShade READ topBarShade NOTIFY lookChanged)
  Q_PROPERTY(quillow::SurfaceShade dialogShade READ dialogShade NOTIFY lookChanged)
  Q_PROPERTY(quillow::SurfaceShade listShade READ listShade NOTIFY lookChanged)
  Q_PROPERTY(QColor topBarColor READ topBarColor NOTIFY lookChanged)
  Q_PROPERTY(QColor topBarEdge READ topBarEdge NOTIFY lookChanged)
  Q_PROPERTY(int topBarEdgeWidth READ topBarEdgeWidth NOTIFY lookChanged)
  Q_PROPERTY(bool topBarUnderline READ topBarUnderline NOTIFY lookChanged)
  Q_PROPERTY(QColor dialogColor READ dialogColor NOTIFY lookChanged)
  Q_PROPERTY(QColor dialogEdge READ dialogEdge NOTIFY lookChanged)
  Q_PROPERTY(QColor actionColor READ actionColor NOTIFY lookChanged)
  Q_PROPERTY(QColor actionEdge READ actionEdge NOTIFY lookChanged)
  Q_PROPERTY(int actionEdgeWidth READ actionEdgeWidth NOTIFY lookChanged)
  Q_PROPERTY(QColor weakKeyRowColor READ weakKeyRowColor NOTIFY lookChanged)
  Q_PROPERTY(QColor weakKeyRowEdge READ weakKeyRowEdge NOTIFY lookChanged)
  Q_PROPERTY(int weakKeyRowEdgeWidth READ weakKeyRowEdgeWidth NOTIFY lookChanged)
  Q_PROPERTY(quillow::SurfaceShade weakKeyRowShade READ weakKeyRowShade NOTIFY lookChanged)
  Q_PROPERTY(bool italicHeadings READ italicHeadings NOTIFY lookChanged)
  Q_PROPERTY(int figureGlow READ figureGlow NOTIFY lookChanged)
  Q_PROPERTY(int caretWidth READ caretWidth NOTIFY lookChanged)
  Q_PROPERTY(int caretGlow READ caretGlow NOTIFY lookChanged)
  Q_PROPERTY(bool brandShimmer READ brandShimmer NOTIFY lookChanged)
  Q_PROPERTY(int brandGlow READ brandGlow NOTIFY lookChanged)
  Q_PROPERTY(bool backgroundGrid READ backgroundGrid NOTIFY lookChanged)
  Q_PROPERTY(bool accentGradient READ accentGradient NOTIFY lookChanged)
  // The height of a top-bar button, which every group of the top bar shares.
  Q_PROPERTY(int barButtonHeight READ barButtonHeight NOTIFY layoutChanged)
  // The text on a filled (primary) button.
  Q_PROPERTY(QColor filledText READ filledText NOTIFY lookChanged)

  // The type scale: every text's size, in whole pixels.
  Q_PROPERTY(int fontMicro READ fontMicro CONSTANT)        // 9: calendar and heat-map marks
  Q_PROPERTY(int fontTiny READ fontTiny CONSTANT)          // 10: upper legends, hints in lists
  Q_PROPERTY(int fontCaption READ fontCaption CONSTANT)    // 11: chips, key caps, small labels
  Q_PROPERTY(int fontSmall READ fontSmall CONSTANT)        // 12: secondary lines, hints
  Q_PROPERTY(int fontBody READ fontBody CONSTANT)          // 13: body text, buttons, tables
  Q_PROPERTY(int fontMedium READ fontMedium CONSTANT)      // 14: lines that lead a panel
  Q_PROPERTY(int fontLarge READ fontLarge CONSTANT)        // 15
  Q_PROPERTY(int fontLead READ fontLead CONSTANT)          // 16
  Q_PROPERTY(int fontSubtitle READ fontSubtitle CONSTANT)  // 17: a bar's caption
  Q_PROPERTY(int fontTitle READ fontTitle CONSTANT)        // 18: a dialog's or section's title
  Q_PROPERTY(int fontHeading READ fontHeading CONSTANT)    // 20: empty-state titles, prose text
  Q_PROPERTY(int fontHeadline READ fontHeadline CONSTANT)  // 22: a screen's header, the brand
  Q_PROPERTY(int fontDisplay READ fontDisplay CONSTANT)    // 24: stat values
  Q_PROPERTY(int fontDisplayLarge READ fontDisplayLarge CONSTANT)  // 26: large stat values
  Q_PROPERTY(int fontHero READ fontHero CONSTANT)          // 33: the lab's figure cards
  Q_PROPERTY(int fontResultAccuracy READ fontResultAccuracy CONSTANT)  // 34: the result's accuracy
  Q_PROPERTY(int fontResultSpeed READ fontResultSpeed CONSTANT)        // 48: the result's speed
  // Breakpoints: window widths (logical pixels) at which views change their arrangement.
  // At most this wide, a lab's figure cards take two columns instead of three.
  Q_PROPERTY(int narrowWindow READ narrowWindow CONSTANT)
  // At most this wide, practice and key analysis stack their side-by-side sections.
  Q_PROPERTY(int singleColumnWindow READ singleColumnWindow CONSTANT)
  Q_PROPERTY(int narrowTable READ narrowTable CONSTANT)
  // Narrower than this, the progress screen stacks the month under the day's details.
  Q_PROPERTY(int stackedCardsWindow READ stackedCardsWindow CONSTANT)

  // The pointer over anything clickable. Read from here, the views' bindings need no lookup in
  // Qt's enumerations, whose first use costs about 2 ms of start-up.
  Q_PROPERTY(Qt::CursorShape pointingCursor READ pointingCursor CONSTANT)
  Q_PROPERTY(Qt::CursorShape textCursor READ textCursor CONSTANT)
  // A themeRow and a layoutRow each.
  Q_PROPERTY(QVariantList themes READ themes CONSTANT)
  Q_PROPERTY(QVariantList layouts READ layouts CONSTANT)

 public:
  explicit StyleFacade(QObject* parent);
  // QML shares the instance the composition root attached to its engine.
  static StyleFacade* create(QQmlEngine* engine, QJSEngine*);

  // The fonts the typing screen of `mode` draws with in the current layout, `textFont` (the typed
  // text's) last.
  QList<QFont> typingScreenFonts(Mode mode, const QFont& textFont) const;
  // Loads `font` on the calling thread, so that text drawn with it there finds it ready.
  static void loadFont(const QFont& font);

  // Appearance
  void applyTheme(const std::string& themeId) override;
  void applyLayout(const std::string& layoutId) override;

  QString themeId() const { return themeId_; }
  QString themeName() const;
  bool dark() const;
  QColor bg() const { return tokens_[0]; }
  QColor bgElev() const { return tokens_[1]; }
  QColor bgInput() const { return tokens_[2]; }
  QColor text() const { return tokens_[3]; }
  QColor dim() const { return tokens_[4]; }
  QColor faint() const { return tokens_[5]; }
  QColor primary() const { return tokens_[6]; }
  QColor accent2() const { return tokens_[7]; }
  QColor primaryDim() const { return tokens_[8]; }
  QColor error() const { return tokens_[9]; }
  QColor border() const { return tokens_[10]; }
  QColor primaryTint() const { return withAlpha(primary(), 0.14); }

  QString layoutId() const { return layoutId_; }
  QString layoutName() const;
  int radius() const { return look().radius; }
  QString uiFont() const;
  QString monoFont() const { return monoFont_; }
  QString serifFont() const { return serifFont_; }

  QColor panelColor() const { return fillOf(look().panel); }
  QColor panelEdge() const { return edgeOf(look().panel); }
  int panelEdgeWidth() const { return look().panel.edge == EdgeTone::None ? 0 : 1; }
  SurfaceShade panelShade() const { return shadeOf(look().panelShade); }
  SurfaceShade topBarShade() const { return shadeOf(look().topBarShade); }
  SurfaceShade dialogShade() const { return shadeOf(look().dialogShade); }
  SurfaceShade listShade() const { return shadeOf(look().listShade); }
  QColor topBarColor() const { return fillOf(look().topBar); }
  QColor topBarEdge() const { return edgeOf(look().topBar); }
  int topBarEdgeWidth() const { return look().topBar.edge == EdgeTone::None ? 0 : 1; }
  bool topBarUnderline() const { return look().topBarUnderline; }
  QColor dialogColor() const { return fillOf(look().dialog); }
  QColor dialogEdge() const { return edgeOf(look().dialog); }
  QColor actionColor() const { return fillOf(look().action); }
  QColor actionEdge() const { return edgeOf(look().action); }
  int actionEdgeWidth() const { return look().action.edge == EdgeTone::None ? 0 : 1; }
  QColor weakKeyRowColor() const { return fillOf(look().weakKeyRow); }
  QColor weakKeyRowEdge() const { return edgeOf(look().weakKeyRow); }
  int weakKeyRowEdgeWidth() const { return look().weakKeyRow.edge == EdgeTone::None ? 0 : 1; }
  SurfaceShade weakKeyRowShade() const { return look().weakKeyRowShade ? panelShade() : SurfaceShade{}; }
  bool italicHeadings() const { return look().italicHeadings; }
  int figureGlow() const { return look().figureGlow; }
  int caretWidth() const { return look().caretWidth; }
  int caretGlow() const { return look().caretGlow; }
  bool brandShimmer() const { return look().brandShimmer; }
  int brandGlow() const { return look().brandGlow; }
  bool backgroundGrid() const { return look().backgroundGrid; }
  bool accentGradient() const { return look().accentGradient; }
  int barButtonHeight() const { return barButtonHeight_; }
  QColor filledText() const { return look().accentGradient ? QColor(Qt::white) : bg(); }

  static int fontMicro() { return 9; }
  static int fontTiny() { return 10; }
  static int fontCaption() { return 11; }
  static int fontSmall() { return 12; }
  static int fontBody() { return 13; }
  static int fontMedium() { return 14; }
  static int fontLarge() { return 15; }
  static int fontLead() { return 16; }
  static int fontSubtitle() { return 17; }
  static int fontTitle() { return 18; }
  static int fontHeading() { return 20; }
  static int fontHeadline() { return 22; }
  static int fontDisplay() { return 24; }
  static int fontDisplayLarge() { return 26; }
  static int fontHero() { return 33; }
  static int fontResultAccuracy() { return 34; }
  static int fontResultSpeed() { return 48; }
  static int narrowWindow() { return 720; }
  static int singleColumnWindow() { return 820; }
  // Tables narrower than this give their columns the narrow shares.
  static int narrowTable() { return 760; }
  static int stackedCardsWindow() { return 860; }

  static Qt::CursorShape pointingCursor() { return Qt::PointingHandCursor; }
  static Qt::CursorShape textCursor() { return Qt::IBeamCursor; }

  QVariantList themes() const;
  QVariantList layouts() const;
  // `color` at `alpha` opacity (a typed call, so the bindings that tint compile ahead of time).
  Q_INVOKABLE static QColor withAlpha(const QColor& color, qreal alpha) {
    QColor c = color;
    c.setAlphaF(float(alpha));
    return c;
  }
  // The tokens of any theme by id (for previews and charts).
  Q_INVOKABLE QVariantMap tokensOf(const QString& themeId) const;

 signals:
  void themeChanged();
  void layoutChanged();
  void lookChanged();

 private:
  const Look& look() const { return *look_; }
  void measureBarButton();
  QColor fillOf(const Surface& surface) const;
  QColor edgeOf(const Surface& surface) const;
  SurfaceShade shadeOf(const Shade& shade) const;

  QString themeId_ = "aurora";
  QString layoutId_ = "soft";
  const Look* look_ = &lookOf("soft");
  int barButtonHeight_ = 0;  // measured once per layout
  QColor tokens_[11];
  QString monoFont_, uiBaseFont_, serifFont_;
};

}  // namespace quillow
