// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns the window's key presses and committed input-method text into key presses for the
// core's key router, and applies what it decides to the store.
#include <QObject>
#include <QQuickItem>

#include "input/key_router.hpp"

class QKeyEvent;
class QQuickWindow;

namespace quillow {

class AppStore;

// Whether an item edits text itself (single-line or multi-line fields).
bool isTextEntry(const QQuickItem* item);

// The router's view of a key event.
KeyPress keyPressOf(const QKeyEvent& event, bool inTextEntry);
// Routes one key press and applies its action; returns whether the key was used.
bool routeToStore(AppStore& store, const KeyPress& press);
// Routes each character of text an input method committed (composed or dead-key characters).
bool routeCommittedText(AppStore& store, const QString& text, bool inTextEntry);

// Sees every key press of the window before its items do.
class KeyInput : public QObject {
  Q_OBJECT
 public:
  KeyInput(QQuickWindow* window, AppStore& store);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QQuickWindow* window_;
  AppStore& store_;
};

// The item that holds the focus outside text fields, so that input methods (compose, dead keys,
// on-screen pickers) deliver their committed characters to the session.
class InputSink : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
 public:
  explicit InputSink(QQuickItem* parent = nullptr);
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 protected:
  void inputMethodEvent(QInputMethodEvent* event) override;
};

}  // namespace quillow
