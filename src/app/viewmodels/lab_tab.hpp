// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tabs a lab's view offers ("type", "metrics", "browse") as QML sees them, and their stored
// names, which the store keeps and which only this header converts.
#include <QObject>
#include <QQmlEngine>
#include <string>
#include <string_view>

namespace quillow::qmlenums {

namespace LabTab {
Q_NAMESPACE
QML_ELEMENT
enum Value { Type, Metrics, Browse };
Q_ENUM_NS(Value)
}  // namespace LabTab

// The tab of a stored name; "type" for any name that is not a tab.
inline LabTab::Value labTabOf(std::string_view name) {
  return name == "metrics" ? LabTab::Metrics : name == "browse" ? LabTab::Browse : LabTab::Type;
}
inline std::string labTabName(LabTab::Value tab) {
  return tab == LabTab::Metrics ? "metrics" : tab == LabTab::Browse ? "browse" : "type";
}

}  // namespace quillow::qmlenums
