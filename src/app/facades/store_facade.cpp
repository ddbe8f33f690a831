// SPDX-License-Identifier: GPL-3.0-or-later
#include "facades/store_facade.hpp"

#include "core_services.hpp"
#include "facades/facade_set.hpp"
#include "text/unicode.hpp"
#include "qt_strings.hpp"

namespace quillow {

// Passes QML's actions to the central store and turns the store's change sets into property
// signals. Three derived values are kept here: the word starts, the shown screen and the counter
// text. onStoreChanged() refreshes them, with the word starts first because the counter is
// computed from them. The assertions guard the casts between QML's enumerations and the core's,
// which go by number alone.
static_assert(int(SessionStatus::Idle) == int(Status::Idle) && int(SessionStatus::Running) == int(Status::Running) &&
              int(SessionStatus::Paused) == int(Status::Paused) &&
              int(SessionStatus::Finished) == int(Status::Finished));
static_assert(int(ScreenIds::Practice) == int(ScreenId::Practice) && int(ScreenIds::Typing) == int(ScreenId::Typing) &&
              int(ScreenIds::CodeLab) == int(ScreenId::CodeLab) && int(ScreenIds::Analysis) == int(ScreenId::Analysis) &&
              int(ScreenIds::History) == int(ScreenId::History) &&
              int(ScreenIds::Progress) == int(ScreenId::Progress) && int(ScreenIds::Bible) == int(ScreenId::Bible) &&
              int(ScreenIds::Results) == int(ScreenId::Results));

// The word starts are built at once, since wordStarts() dereferences the pointer unchecked. The
// counter text stays empty until a change that affects it.
StoreFacade::StoreFacade(CoreServices& core, QObject* parent)
    : QObject(parent), core_(core), wordStarts_(std::make_unique<WordStarts>(core.state().target)) {
  // Set before connecting, so that the first comparison in onStoreChanged() is made against the
  // real screen and not the default Typing.
  shownScreen_ = ScreenIds::Value(quillow::shownScreen(state()));
  connect(&core_, &CoreServices::changed, this, &StoreFacade::onStoreChanged);
}

StoreFacade* StoreFacade::create(QQmlEngine* engine, QJSEngine*) {
  StoreFacade* store = facadesOf(engine).store;
  // Keeps the QML engine from deleting an object the facade set still points to.
  QJSEngine::setObjectOwnership(store, QJSEngine::CppOwnership);
  return store;
}

AppStore& StoreFacade::core() { return core_.store(); }
const StoreState& StoreFacade::state() const { return core_.state(); }
double StoreFacade::nowMs() { return core_.nowMs(); }

ScreenIds::Value StoreFacade::screen() const {
  return ScreenIds::Value(int(state().screen));
}

// Uses the stored shownScreen_, not state().screen, so the address changes together with its
// notifier, shownScreenChanged.
QUrl StoreFacade::screenView() const { return viewUrl(screenInfo(ScreenId(shownScreen_)).view); }

QUrl StoreFacade::viewUrl(std::string_view view) {
  return view.empty() ? QUrl() : QUrl(QStringLiteral("qrc:/Quillow/qml/") + qstr(view));
}

QString StoreFacade::drillKeys() const {
  const StoreState& s = state();
  // A selection takes precedence; with nothing selected, all training characters are listed.
  const auto& keys = s.selectedTrainingChars.empty() ? s.trainingChars : s.selectedTrainingChars;
  QStringList list;
  for (char32_t c : keys) list.append(QString::fromUcs4(&c, 1).toUpper());
  return list.join(QLatin1Char(' '));
}

void StoreFacade::onStoreChanged(const FieldSet& f) {
  // Replaces the object, so a reference taken earlier from wordStarts() is invalid after a change
  // of target.
  if (has(f, Field::Target)) wordStarts_ = std::make_unique<WordStarts>(state().target);
  if (has(f, Field::Hydrated)) emit hydratedChanged();
  if (has(f, Field::Status)) emit statusChanged();
  if (has(f, Field::Screen)) emit screenChanged();
  // Either field can alter the result: finishing a test on Typing shows Results although the
  // screen stays the same.
  if (has(f, Field::Screen) || has(f, Field::Status)) {
    const auto shown = ScreenIds::Value(quillow::shownScreen(state()));
    if (shown != shownScreen_) {
      shownScreen_ = shown;
      emit shownScreenChanged();
    }
  }
  if (has(f, Field::TextOrigin)) emit quoteAuthorChanged();
  if (has(f, Field::ModeLabel)) emit modeLabelChanged();
  if (has(f, Field::Language)) emit languageChanged();
  if (has(f, Field::PersonalBest)) emit personalBestChanged();
  if (has(f, Field::TrainingChars) || has(f, Field::SelectedTrainingChars)) emit drillKeysChanged();
  if (has(f, Field::Keystrokes)) emit keystrokesChanged();
  if (has(f, Field::Target) || has(f, Field::Typed) || has(f, Field::Errors)) emit textChanged();
  emit sessionChanged(f);
  if (has(f, Field::Status) || has(f, Field::SecondsLeft) || has(f, Field::ElapsedMs) || has(f, Field::Typed) ||
      has(f, Field::Target) || has(f, Field::Settings))
    refreshCounter();
}

void StoreFacade::refreshCounter() {
  const StoreState& s = state();
  const QString text = QString::fromStdString(quillow::counterText(
      {s.settings.mode, s.status, s.secondsLeft, s.elapsedMs, s.typedLength, s.target.size(), wordStarts_.get()}));
  // The elapsed time can advance without altering the text, and QML then needs no signal.
  if (text == counterText_) return;
  counterText_ = text;
  emit counterTextChanged();
}

void StoreFacade::newTest() { core().newTest(); }
void StoreFacade::restartTest() { core().restartTest(); }
void StoreFacade::closePastTest() { core().closePastTest(); }
void StoreFacade::backspace() { core().backspace(); }
void StoreFacade::backspaceWord() { core().backspaceWord(); }
void StoreFacade::typeIndent() { core().typeIndent(); }

void StoreFacade::openScreen(ScreenIds::Value screen) {
  core().openScreen(ScreenId(int(screen)));
}

void StoreFacade::setScreen(ScreenIds::Value screen) {
  core().setScreen(ScreenId(int(screen)));
}

void StoreFacade::startAdaptive(const QStringList& chars) {
  std::vector<char32_t> list;
  // Takes the first code point of each entry and skips empty ones: "ab", "", "c" gives a and c.
  for (const QString& c : chars)
    if (const auto points = c.toUcs4(); !points.isEmpty()) list.push_back(points.front());
  core().startAdaptive(list);
}

void StoreFacade::type(const QString& text) {
  // Goes by code points, so a character that takes two UTF-16 units is typed once, not as two
  // halves.
  for (uint c : text.toUcs4()) core().type(c);
}

// The QString's length can exceed targetLength, which counts code points and not UTF-16 units.
QString StoreFacade::targetText() const {
  const auto& t = state().target;
  return QString::fromUcs4(t.data(), qsizetype(t.size()));
}

}  // namespace quillow
