// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The facades one window's QML sees, handed to its engine by the composition root. QML reaches
// them as singletons; painted items and view-models look them up from their own engine.
#include <QObject>

class QQmlEngine;

namespace quillow {

class StoreFacade;
class SettingsFacade;
class StyleFacade;
class MotionFacade;

struct FacadeSet {
  StoreFacade* store = nullptr;
  SettingsFacade* settings = nullptr;
  StyleFacade* style = nullptr;
  MotionFacade* motion = nullptr;
};

// Hands `facades` to `engine` (before it creates any object); they must outlive it.
void attachFacades(QQmlEngine& engine, const FacadeSet& facades);
// The facades of the engine that created `object` (an empty set outside QML).
FacadeSet facadesOf(const QObject* object);
FacadeSet facadesOf(const QQmlEngine* engine);

}  // namespace quillow
