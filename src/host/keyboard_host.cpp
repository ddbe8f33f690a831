// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyboard_host.hpp"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QGuiApplication>
#include <QPointer>
#include <utility>

#include "facades/store_facade.hpp"
#include "xkb_keymaps.hpp"

namespace quillow {

namespace {
constexpr int kKeymapSettleMs = 150;
constexpr int kLocale1TimeoutMs = 500;

bool onX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// Null without an application object or when the platform is not X11.
void* x11Connection() {
  auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? static_cast<void*>(x11->connection()) : nullptr;
}
}  // namespace

// Makes blocking bus calls, so resolve() runs it on its worker. A property that cannot be read
// becomes an empty string.
std::optional<SystemKeyboard> readLocale1Keyboard() {
  QDBusConnection bus = QDBusConnection::systemBus();
  if (!bus.isConnected()) return std::nullopt;
  QDBusInterface locale(QStringLiteral("org.freedesktop.locale1"), QStringLiteral("/org/freedesktop/locale1"),
                        QStringLiteral("org.freedesktop.locale1"), bus);
  if (!locale.isValid()) return std::nullopt;
  locale.setTimeout(kLocale1TimeoutMs);
  return systemKeyboardOf(locale.property("X11Model").toString().toStdString(),
                          locale.property("X11Layout").toString().toStdString(),
                          locale.property("X11Variant").toString().toStdString());
}

KeyboardHost::KeyboardHost(StoreFacade& store, QObject* parent) : QObject(parent), store_(store) {
  keymapSettle_.setSingleShot(true);
  keymapSettle_.setInterval(kKeymapSettleMs);
  connect(&keymapSettle_, &QTimer::timeout, this, &KeyboardHost::resolve);
  connect(&store_, &StoreFacade::sessionChanged, this, [this](const FieldSet& fields) {
    // Other settings changes leave the layout alone, and before start() nothing is read, as
    // start() resolves by itself.
    if (started_ && has(fields, Field::Settings) && store_.state().settings.keyboardLayout != chosen_) resolve();
  });
}

KeyboardHost::~KeyboardHost() {
  if (started_ && qApp) qApp->removeNativeEventFilter(this);
  // Destroying a std::thread that is still joinable ends the process.
  if (worker_.joinable()) worker_.join();
}

void KeyboardHost::start() {
  if (started_) return;
  started_ = true;
  if (onX11()) {
    // Offset by which nativeEventFilter() recognises keyboard notices; while it is zero, the
    // filter ignores every event.
    xkbFirstEvent_ = xkbFirstEvent(x11Connection());
    qApp->installNativeEventFilter(this);
  }
  resolve();
}

// Starts a reading on the worker and returns; applyResolved() finishes it on the application's
// thread. However many calls come while one runs, they leave a single pending flag and so lead to
// one more reading.
void KeyboardHost::resolve() {
  if (busy_) {
    pending_ = true;
    return;
  }
  busy_ = true;
  chosen_ = store_.state().settings.keyboardLayout;
  const quint64 generation = ++generation_;
  // The previous worker has posted its result by now, so this wait is short; assigning over a
  // joinable thread would end the process.
  if (worker_.joinable()) worker_.join();
  // The worker only carries this pointer along. It is tested in the queued call, on the
  // application's thread, and the worker uses copies rather than members.
  QPointer<KeyboardHost> self = this;
  worker_ = std::thread([self, generation, chosen = chosen_, x11 = onX11()] {
    XkbKeymaps keymaps;
    std::optional<LiveKeymap> live = x11 ? readX11Keymap() : std::nullopt;
    // The system's configuration is asked only when X gave no live keymap.
    std::optional<SystemKeyboard> configured = live ? std::nullopt : readLocale1Keyboard();
    ResolvedKeyboard resolved = resolveKeyboard(chosen, std::move(live), configured, keymaps);
    QMetaObject::invokeMethod(
        qApp, [self, generation, resolved = std::move(resolved)]() mutable {
          if (self) self->applyResolved(std::move(resolved), generation);
        },
        Qt::QueuedConnection);
  });
}

void KeyboardHost::applyResolved(ResolvedKeyboard resolved, quint64 generation) {
  // Cleared before the pending check; otherwise the resolve() below would only set the flag again
  // and no reading would start.
  busy_ = false;
  if (generation != generation_) return;
  // Something changed during the reading, so its result is dropped unseen and a fresh one is made.
  if (std::exchange(pending_, false)) {
    resolve();
    return;
  }
  current_ = std::move(resolved);
  matched_ = current_.active;
  // Keys typed before this reading must not count towards a match among the new candidates.
  typed_.clear();
  show(current_.layouts[current_.active]);
}

void KeyboardHost::show(const LayoutPtr& layout) { store_.core().setKeyboard(layout); }

void KeyboardHost::keyTyped(quint32 keycode, const QString& text) {
  if (current_.candidates.empty() || keycode == 0) return;
  const QList<uint> points = text.toUcs4();
  // Counted in code points, so a character stored as a surrogate pair still counts as one; keys
  // giving no text or several characters tell nothing about the layout.
  if (points.size() != 1) return;
  typed_.add({keycode, char32_t(points.front())});
  std::vector<const KeyboardLayout*> candidates;
  for (const LayoutPtr& l : current_.candidates) candidates.push_back(l.get());
  // Weighs the keys gathered so far against every candidate, given the current match; the store is
  // told only when the winner changes.
  const std::size_t best = matchLayout(candidates, typed_.keys(), matched_);
  if (best == matched_) return;
  matched_ = best;
  show(current_.candidates[best]);
}

bool KeyboardHost::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t" || !xkbFirstEvent_) return false;
  const XkbNotice notice = xkbNoticeOf(message, xkbFirstEvent_);
  if (notice.kind == XkbNotice::Keymap) {
    // Each notice restarts the timer: notices at 0, 40 and 90 ms lead to one resolve() at about
    // 240 ms.
    keymapSettle_.start();
  } else if (notice.kind == XkbNotice::Group && current_.source == KeyboardSource::XServer &&
             notice.group < current_.layouts.size() && notice.group != current_.active) {
    current_.active = notice.group;
    show(current_.layouts[notice.group]);
  }
  // False lets Qt go on handling the event, which it needs for its own keyboard state.
  return false;
}

}  // namespace quillow
