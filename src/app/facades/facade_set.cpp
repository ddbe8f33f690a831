// SPDX-License-Identifier: GPL-3.0-or-later
#include "facades/facade_set.hpp"

#include <QQmlEngine>

namespace quillow {

namespace {
// Carries the set as a child of its engine, so it lives exactly as long as the engine.
class FacadeHolder : public QObject {
 public:
  FacadeHolder(QQmlEngine* engine, const FacadeSet& set) : QObject(engine), set_(set) {
    setObjectName(QStringLiteral("quillowFacades"));
  }
  const FacadeSet& set() const { return set_; }

 private:
  FacadeSet set_;
};
}  // namespace

void attachFacades(QQmlEngine& engine, const FacadeSet& facades) { new FacadeHolder(&engine, facades); }

FacadeSet facadesOf(const QQmlEngine* engine) {
  if (!engine) return {};
  const auto* holder = engine->findChild<FacadeHolder*>(QStringLiteral("quillowFacades"), Qt::FindDirectChildrenOnly);
  return holder ? holder->set() : FacadeSet{};
}

FacadeSet facadesOf(const QObject* object) { return facadesOf(qmlEngine(object)); }

}  // namespace quillow
