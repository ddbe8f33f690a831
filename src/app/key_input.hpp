#pragma once
// Routes the window's keys and committed input-method text to the store.
#include <QObject>
#include <QQuickItem>

class QQuickWindow;

namespace quillow {

class StoreAdapter;

// Whether an item edits text itself (single-line or multi-line fields).
bool isTextEntry(const QQuickItem* item);

// Sees every key press of the window before its items do.
class KeyInput : public QObject {
  Q_OBJECT
 public:
  KeyInput(QQuickWindow* window, StoreAdapter* store);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QQuickWindow* window_;
  StoreAdapter* store_;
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
