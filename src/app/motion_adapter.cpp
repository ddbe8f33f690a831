/*
 * Answers whether motion is reduced by asking the theme on every call, and relays the theme's
 * change signal as `changed` so bound durations are read again.
 */
#include "motion_adapter.hpp"

#include "theme_adapter.hpp"

namespace quillow {

MotionAdapter::MotionAdapter(QObject* parent) : QObject(parent) {
  if (auto* theme = ThemeAdapter::instance())
    connect(theme, &ThemeAdapter::reducedMotionChanged, this, &MotionAdapter::changed);
}

MotionAdapter* MotionAdapter::create(QQmlEngine* engine, QJSEngine*) { return new MotionAdapter(engine); }

// Without a theme motion is not reduced, so speed() gives 180.
bool MotionAdapter::reduced() const { return ThemeAdapter::instance() && ThemeAdapter::instance()->reducedMotion(); }

}  // namespace quillow
