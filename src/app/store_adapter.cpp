/*
 * Owns the store together with its clock and text sources, and connects it to QML. Input arrives
 * as key events, committed text or invokable actions; keys and committed text are routed against
 * the store's current state and then applied to it. The store answers through one listener with
 * the set of changed fields, from which the cached settings, word starts and counter are renewed
 * and the matching signals sent. A 100 ms timer drives the store's clock-based work, and the code
 * samples are loaded on a worker thread that is joined before destruction.
 */
#include "store_adapter.hpp"

#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QPointer>

#include "settings/settings.hpp"
#include "sources/code_languages.hpp"
#include "theme_adapter.hpp"

namespace quillow {

namespace {

// Set by the constructor and cleared by the destructor, so instance() is null outside that span
// and callers have to check it.
StoreAdapter* g_store = nullptr;

QVariantMap toVariantMap(const Json& json) {
  return QJsonDocument::fromJson(QByteArray::fromStdString(json.dump())).object().toVariantMap();
}

Json toJson(const QVariantMap& map) {
  const QByteArray bytes = QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(QJsonDocument::Compact);
  // With exceptions turned off, text that does not parse gives a discarded value instead of
  // throwing.
  return Json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
}

// The single code point of a key's text, or 0 when it is empty, longer, or a control character.
char32_t singleCharacter(const QString& text) {
  // Counted in code points, not UTF-16 units: an emoji stored as a surrogate pair is one
  // character, while a letter followed by a combining accent is two and gives 0.
  const QList<uint> points = text.toUcs4();
  if (points.size() != 1) return 0;
  const char32_t c = points.front();
  return (c < 0x20 || c == 0x7F) ? 0 : c;
}

}  // namespace

StoreAdapter::StoreAdapter(PreferenceWriter* prefs, ResultRecorder* results, QObject* parent)
    : QObject(parent), texts_(WordList::builtIn(), random_) {
  g_store = this;
  // The text builder gets its sources before the store is built on top of it.
  texts_.setQuoteSource(&quotes_);
  texts_.setCodeSource(&code_);
  store_ = std::make_unique<AppStore>(StoreServices{clock_, texts_, prefs, results, this, nullptr});
  store_->setListener([this](const FieldSet& fields) { onStoreChanged(fields); });
  // The listener reports only later changes, so the cached settings and word starts are seeded
  // from the initial state. wordStarts() dereferences its pointer, which therefore must not be
  // null.
  settings_ = toVariantMap(settingsToJson(state().settings));
  wordStarts_ = std::make_unique<WordStarts>(state().target);
  tick_.setInterval(100);
  tick_.setTimerType(Qt::PreciseTimer);
  connect(&tick_, &QTimer::timeout, this, [this] { store_->tick(); });
  tick_.start();
}

StoreAdapter::~StoreAdapter() {
  // The worker reads into code_ and uses this object, so it has to end before the members are
  // destroyed.
  waitForCodeSamples();
  if (g_store == this) g_store = nullptr;
}

StoreAdapter* StoreAdapter::instance() { return g_store; }

StoreAdapter* StoreAdapter::create(QQmlEngine*, QJSEngine*) {
  // The application owns this object; without the explicit C++ ownership the QML engine could
  // delete it as its own singleton.
  QJSEngine::setObjectOwnership(g_store, QJSEngine::CppOwnership);
  return g_store;
}

void StoreAdapter::hydrate(const StoredPreferences& stored) { store_->hydrate(stored); }

void StoreAdapter::loadCodeSamples() {
  // Assigning to a thread that is still joinable ends the program, so the flag lets the loader
  // start only once, even after a failed load.
  if (samplesRequested_) return;
  samplesRequested_ = true;
  // The code-sample document is decompressed and parsed off the UI thread; an untouched code
  // text is drawn again from the full pools once it is in.
  QPointer<StoreAdapter> self = this;
  samplesLoader_ = std::thread([this, self] {
    if (!code_.loadSamples()) return;
    // The store is told on this object's thread, not on the worker. A failed load posts nothing,
    // so the text in use stays.
    QMetaObject::invokeMethod(
        this, [self] { if (self) self->store_->codeSamplesLoaded(); }, Qt::QueuedConnection);
  });
}

// On return the samples have been read, but the store's notice is only queued: it is delivered
// when the event loop next runs.
void StoreAdapter::waitForCodeSamples() {
  loadCodeSamples();
  if (samplesLoader_.joinable()) samplesLoader_.join();
}

QStringList StoreAdapter::toStringList(const std::vector<char32_t>& chars) {
  QStringList list;
  for (char32_t c : chars) list.append(QString::fromUcs4(&c, 1));
  return list;
}

QVariantList StoreAdapter::codeLanguages() const {
  QVariantList list;
  for (const auto& l : quillow::codeLanguages()) {
    // The hint repeats a bullet as often as the difficulty says, so 3 gives three bullets.
    list.append(QVariantMap{{"value", QString::fromUtf8(l.id.data(), int(l.id.size()))},
                            {"label", QString::fromUtf8(l.name.data(), int(l.name.size()))},
                            {"hint", QString(l.difficulty, QChar(0x2022))}});
  }
  return list;
}

void StoreAdapter::onStoreChanged(const FieldSet& f) {
  // The caches are replaced before the signals that announce them, because slots connected
  // directly read the new values at once. The word starts come first, as the counter below is
  // computed from them.
  if (has(f, Field::Target)) wordStarts_ = std::make_unique<WordStarts>(state().target);
  if (has(f, Field::Settings)) {
    settings_ = toVariantMap(settingsToJson(state().settings));
    emit settingsChanged();
  }
  if (has(f, Field::Hydrated)) emit hydratedChanged();
  if (has(f, Field::Status)) emit statusChanged();
  if (has(f, Field::Screen)) emit screenChanged();
  if (has(f, Field::Meta)) emit metaChanged();
  if (has(f, Field::ModeLabel)) emit modeLabelChanged();
  if (has(f, Field::Language)) emit languageChanged();
  if (has(f, Field::PersonalBest)) emit personalBestChanged();
  if (has(f, Field::TrainingChars)) emit trainingCharsChanged();
  if (has(f, Field::SelectedTrainingChars)) emit selectedTrainingCharsChanged();
  if (has(f, Field::SourceTab)) emit sourceTabChanged();
  if (has(f, Field::BibleTab)) emit bibleTabChanged();
  if (has(f, Field::Keystrokes)) emit keystrokesChanged();
  if (has(f, Field::Target) || has(f, Field::Typed) || has(f, Field::Errors)) emit textChanged();
  // Listeners in C++ get the whole field set in one signal, after the single property signals and
  // before the counter is refreshed.
  emit sessionChanged(f);
  if (has(f, Field::Status) || has(f, Field::TimeLeft) || has(f, Field::ElapsedMs) || has(f, Field::Typed) ||
      has(f, Field::Target) || has(f, Field::Settings))
    refreshCounter();
}

void StoreAdapter::refreshCounter() {
  const StoreState& s = state();
  const QString text = QString::fromStdString(quillow::counterText(
      {s.settings.mode, s.status, s.timeLeft, s.elapsedMs, s.typedLength, s.target.size(), wordStarts_.get()}));
  // Time fields can change far more often than the text shown, so views are notified only when the
  // wording differs.
  if (text == counterText_) return;
  counterText_ = text;
  emit counterTextChanged();
}

void StoreAdapter::applyTheme(const std::string& themeId) {
  if (auto* theme = ThemeAdapter::instance()) theme->applyTheme(QString::fromStdString(themeId));
}

void StoreAdapter::applyLayout(const std::string& layoutId) {
  if (auto* theme = ThemeAdapter::instance()) theme->applyLayout(QString::fromStdString(layoutId));
}

void StoreAdapter::updateSettings(const QVariantMap& patch) { store_->updateSettings(toJson(patch)); }
void StoreAdapter::newTest() { store_->newTest(); }
void StoreAdapter::restartTest() { store_->restartTest(); }
void StoreAdapter::setScreen(const QString& screen) { store_->setScreen(screen.toStdString()); }
void StoreAdapter::backspace() { store_->backspace(); }
void StoreAdapter::backspaceWord() { store_->backspaceWord(); }
void StoreAdapter::typeIndent() { store_->typeIndent(); }

void StoreAdapter::startAdaptive(const QStringList& chars) {
  std::vector<char32_t> list;
  // Takes the first code point of each entry and drops empty ones: "a", "" and "bc" give a and b.
  for (const QString& c : chars)
    if (const auto points = c.toUcs4(); !points.isEmpty()) list.push_back(points.front());
  store_->startAdaptive(list);
}

void StoreAdapter::type(const QString& text) {
  // Each code point is a separate keystroke to the store, so "ab" makes two calls.
  for (uint c : text.toUcs4()) store_->type(c);
}

QString StoreAdapter::targetText() const {
  const auto& t = state().target;
  return QString::fromUcs4(t.data(), qsizetype(t.size()));
}

void StoreAdapter::apply(KeyAction action, char32_t ch) {
  switch (action) {
    case KeyAction::None:
    // Neither action touches the store; they differ only in that handleKey reports Swallow as
    // used, which suppresses the key's default.
    case KeyAction::Swallow:
      break;
    case KeyAction::ToggleBible:
      store_->updateSettings(Json{{"bibleVisible", !state().settings.bibleVisible}});
      break;
    case KeyAction::RestartTest: store_->restartTest(); break;
    case KeyAction::NewTest: store_->newTest(); break;
    case KeyAction::Type: store_->type(ch); break;
    // The line break is passed literally because handleKey leaves `ch` unset for Enter.
    case KeyAction::TypeLineBreak: store_->type(U'\n'); break;
    case KeyAction::TypeIndent: store_->typeIndent(); break;
    case KeyAction::Backspace: store_->backspace(); break;
    case KeyAction::BackspaceWord: store_->backspaceWord(); break;
  }
}

bool StoreAdapter::handleKey(const QKeyEvent& e, bool inTextEntry) {
  KeyPress press;
  const Qt::KeyboardModifiers mods = e.modifiers();
  press.ctrl = mods & Qt::ControlModifier;
  press.alt = mods & Qt::AltModifier;
  press.meta = mods & Qt::MetaModifier;
  press.inTextEntry = inTextEntry;
  // Taken from the key code, since with Ctrl held the event's text may be a control character,
  // which singleCharacter turns into 0.
  press.isLetterB = e.key() == Qt::Key_B;
  switch (e.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: press.key = KeyPress::Key::Enter; break;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab, so both count as Tab.
    case Qt::Key_Backtab: press.key = KeyPress::Key::Tab; break;
    case Qt::Key_Backspace: press.key = KeyPress::Key::Backspace; break;
    default:
      press.ch = singleCharacter(e.text());
      // Keys without a single printable character, such as arrows, become Other.
      press.key = press.ch ? KeyPress::Key::Character : KeyPress::Key::Other;
      break;
  }
  const KeyAction action = routeKey(press, keyContextOf(state()));
  apply(action, press.ch);
  return action != KeyAction::None;
}

bool StoreAdapter::handleCommittedText(const QString& text, bool inTextEntry) {
  bool used = false;
  // The context is built again for each code point, because applying one can change the state that
  // decides the next. One used character is enough for the whole text to count as used.
  for (uint c : text.toUcs4()) {
    KeyPress press;
    press.key = KeyPress::Key::Character;
    press.ch = (c < 0x20 || c == 0x7F) ? 0 : c;
    press.inTextEntry = inTextEntry;
    const KeyAction action = routeKey(press, keyContextOf(state()));
    apply(action, press.ch);
    used = used || action != KeyAction::None;
  }
  return used;
}

}  // namespace quillow
