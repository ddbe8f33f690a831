// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finds the keyboard layout typed on and keeps the store told: the settings' choice, else the X
// server's live keymap and its active group (followed through the server's keyboard events),
// else the system's configured layouts (org.freedesktop.locale1 over D-Bus), else US; outside X
// the typed keys confirm or correct that guess. Keymaps are compiled on a worker thread.
#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QTimer>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "keyboard/layout_match.hpp"
#include "keyboard_resolution.hpp"

namespace quillow {

class StoreFacade;

class KeyboardHost : public QObject, public QAbstractNativeEventFilter {
  Q_OBJECT
 public:
  explicit KeyboardHost(StoreFacade& store, QObject* parent = nullptr);
  ~KeyboardHost() override;

  // Starts finding the layout (after the first frame), and follows changes from then on.
  void start();
  // A key event's native keycode and text, for matching against the candidate layouts.
  void keyTyped(quint32 keycode, const QString& text);

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  void resolve();
  void applyResolved(ResolvedKeyboard resolved, quint64 generation);
  void show(const LayoutPtr& layout);

  StoreFacade& store_;
  std::thread worker_;
  quint64 generation_ = 0;
  ResolvedKeyboard current_;
  std::size_t matched_ = 0;  // the candidate the typed keys point at
  TypedKeys typed_;
  std::string chosen_;
  std::uint8_t xkbFirstEvent_ = 0;
  QTimer keymapSettle_;  // setxkbmap sends several notices at once: one reading after them
  bool started_ = false;
  bool busy_ = false, pending_ = false;  // one reading at a time; a change meanwhile reads again
};

// The system's configured keyboard from org.freedesktop.locale1 on the system bus; nothing
// without a bus or an answer.
std::optional<SystemKeyboard> readLocale1Keyboard();

}  // namespace quillow
