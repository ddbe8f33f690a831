// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text filled with a sliding two-colour gradient, painted without shader effects so that it
// shows under every scene-graph backend.
#include <QColor>
#include <QPainterPath>
#include <QQuickPaintedItem>

namespace quillow {

class GradientText : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString text MEMBER text_ WRITE setText NOTIFY changed)
  Q_PROPERTY(QFont font MEMBER font_ WRITE setFont NOTIFY changed)
  Q_PROPERTY(QColor colorA MEMBER colorA_ WRITE setColorA NOTIFY changed)
  Q_PROPERTY(QColor colorB MEMBER colorB_ WRITE setColorB NOTIFY changed)
  // 0…1: how far the gradient has slid across; the pattern repeats every step of 1.
  Q_PROPERTY(qreal phase MEMBER phase_ WRITE setPhase NOTIFY changed)
  // When set, the text is one plain colour (colorA) with an optional glow.
  Q_PROPERTY(bool plain MEMBER plain_ WRITE setPlain NOTIFY changed)
  Q_PROPERTY(qreal glowRadius MEMBER glowRadius_ WRITE setGlowRadius NOTIFY changed)
  // 0…1: the glow's opacity at its strongest.
  Q_PROPERTY(qreal glowStrength MEMBER glowStrength_ WRITE setGlowStrength NOTIFY changed)

 public:
  explicit GradientText(QQuickItem* parent = nullptr);
  void paint(QPainter* painter) override;

  void setText(const QString& v);
  void setFont(const QFont& v);
  void setColorA(const QColor& v);
  void setColorB(const QColor& v);
  void setPhase(qreal v);
  void setPlain(bool v);
  void setGlowRadius(qreal v);
  void setGlowStrength(qreal v);

 signals:
  void changed();

 protected:
  void componentComplete() override;

 private:
  void relayout();

  QString text_;
  QFont font_;
  QColor colorA_, colorB_;
  qreal phase_ = 0;
  bool plain_ = false;
  qreal glowRadius_ = 0;
  qreal glowStrength_ = 0.7;
  QPainterPath path_;  // the text's outline, placed inside the glow margin
  qreal textWidth_ = 0;
};

}  // namespace quillow
