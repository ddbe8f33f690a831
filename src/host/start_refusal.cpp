// SPDX-License-Identifier: GPL-3.0-or-later
#include "start_refusal.hpp"

#include <QEventLoop>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>

namespace quillow {

namespace {

// Shows one message in a small QML window built from the text below, and blocks in a local event
// loop until that window is hidden. The message reaches the QML as the context property `refusal`,
// and the window grows with the wrapped text from a floor of 150 pixels. A click on the button and
// the keys Return, Enter, Escape and Space all end in window.close(), which hides the window and
// so ends the loop.
constexpr const char* kView = R"qml(
import QtQuick
Window {
    id: window
    width: 460
    height: Math.max(150, message.implicitHeight + 100)
    visible: true
    title: "Quillow"
    color: "#1d1f24"
    Text {
        id: message
        x: 24; y: 24
        width: parent.width - 48
        wrapMode: Text.Wrap
        text: refusal
        color: "#e8e6e3"
        font.pixelSize: 14
    }
    Rectangle {
        id: close
        objectName: "closeRefusal"
        anchors { right: parent.right; bottom: parent.bottom; margins: 20 }
        width: 90; height: 32; radius: 6
        color: area.containsMouse || close.activeFocus ? "#3a3f4a" : "#2c3038"
        border.color: close.activeFocus ? "#8ab4f8" : "transparent"
        focus: true
        Keys.onReturnPressed: window.close()
        Keys.onEnterPressed: window.close()
        Keys.onEscapePressed: window.close()
        Keys.onSpacePressed: window.close()
        Text { anchors.centerIn: parent; text: "close"; color: "#e8e6e3"; font.pixelSize: 13 }
        MouseArea { id: area; anchors.fill: parent; hoverEnabled: true; onClicked: window.close() }
    }
}
)qml";

}  // namespace

void showStartRefusal(const QString& message) {
  QQmlApplicationEngine engine;
  // Set before loadData(), because the binding that reads `refusal` is evaluated while the
  // document loads.
  engine.rootContext()->setContextProperty(QStringLiteral("refusal"), message);
  engine.loadData(kView);
  auto* window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
  // QML that fails to load leaves no root object; entering the loop then would block with nothing
  // to close.
  if (!window) return;
  QEventLoop loop;
  QObject::connect(window, &QWindow::visibleChanged, &loop, [&loop](bool visible) { if (!visible) loop.quit(); });
  window->requestActivate();
  loop.exec();
}

}  // namespace quillow
