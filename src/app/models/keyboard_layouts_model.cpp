// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/keyboard_layouts_model.hpp"

#include <QFile>
#include <QXmlStreamReader>
#include <QtConcurrent/QtConcurrentRun>

#include "facades/facade_set.hpp"
#include "facades/store_facade.hpp"
#include "keyboard/layout.hpp"

namespace quillow {

namespace {

// 16 << 20 is 16,777,216 bytes, or 16 MiB.
constexpr qint64 kMaxDocumentBytes = 16 << 20;

QString xkbRulesFile() {
  // The variable replaces only the base directory; the path below it stays the same.
  const QByteArray root = qgetenv("XKB_CONFIG_ROOT");
  return (root.isEmpty() ? QStringLiteral("/usr/share/X11/xkb") : QString::fromLocal8Bit(root)) +
         QStringLiteral("/rules/evdev.xml");
}

// Runs on a worker thread, started by the constructor, and so uses nothing of the model. A file
// that can't be opened or is too large gives an empty list, which leaves the automatic entry
// alone.
QVector<LayoutChoice> readChoices() {
  QFile file(xkbRulesFile());
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxDocumentBytes) return {};
  return layoutChoicesOf(file.readAll());
}

// The name and description of the configItem the reader stands on.
std::pair<QString, QString> configItem(QXmlStreamReader& xml) {
  QString name, description;
  // The loop ends at the closing tag of the configItem, so the caller's own loop goes on with the
  // element after it. Other children are skipped whole.
  while (xml.readNextStartElement()) {
    if (xml.name() == QLatin1String("name")) name = xml.readElementText().trimmed();
    else if (xml.name() == QLatin1String("description")) description = xml.readElementText().trimmed();
    else xml.skipCurrentElement();
  }
  return {name, description};
}

}  // namespace

QVector<LayoutChoice> layoutChoicesOf(const QByteArray& document) {
  QVector<LayoutChoice> out;
  auto add = [&](const QString& id, const QString& description) {
    // An entry is kept only with a description to show and an id that parseLayoutId() accepts.
    if (!description.isEmpty() && parseLayoutId(id.toStdString())) out.push_back({id, description});
  };
  QXmlStreamReader xml(document);
  // xkbConfigRegistry / layoutList / layout / {configItem, variantList / variant / configItem}
  if (!xml.readNextStartElement()) return out;
  // Each nested loop ends at the closing tag of its own element, which holds only if every child
  // is read to its end or skipped. On malformed XML the reader stops giving elements, and what was
  // gathered until then is returned.
  while (xml.readNextStartElement()) {
    if (xml.name() != QLatin1String("layoutList")) {
      xml.skipCurrentElement();
      continue;
    }
    while (xml.readNextStartElement()) {
      if (xml.name() != QLatin1String("layout")) {
        xml.skipCurrentElement();
        continue;
      }
      QString layout;
      while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("configItem")) {
          const auto [name, description] = configItem(xml);
          // The name is kept for the variants that follow: layout "de" with variant "nodeadkeys"
          // gives the id "de(nodeadkeys)". A variantList met before the layout has a name is
          // skipped.
          layout = name;
          add(layout, description);
        } else if (xml.name() == QLatin1String("variantList") && !layout.isEmpty()) {
          while (xml.readNextStartElement()) {
            if (xml.name() != QLatin1String("variant")) {
              xml.skipCurrentElement();
              continue;
            }
            while (xml.readNextStartElement()) {
              if (xml.name() != QLatin1String("configItem")) {
                xml.skipCurrentElement();
                continue;
              }
              const auto [name, description] = configItem(xml);
              add(layout + QLatin1Char('(') + name + QLatin1Char(')'), description);
            }
          }
        } else {
          xml.skipCurrentElement();
        }
      }
    }
  }
  return out;
}

KeyboardLayoutsModel::KeyboardLayoutsModel(QObject* parent) : QAbstractListModel(parent) {
  // Connected before the future is set, so that the end of a quick read isn't missed. The watcher
  // signals in the model's thread, so `all_` is changed there and not by the worker.
  connect(&reading_, &QFutureWatcher<QVector<LayoutChoice>>::finished, this, [this] {
    all_ = reading_.result();
    refilter();
  });
  reading_.setFuture(QtConcurrent::run(readChoices));
  // Until the read is done `all_` is empty, and this shows the automatic entry by itself.
  refilter();
}

// Keeps the background read from outliving the model.
KeyboardLayoutsModel::~KeyboardLayoutsModel() { reading_.waitForFinished(); }

void KeyboardLayoutsModel::componentComplete() {
  StoreFacade* store = facadesOf(this).store;
  if (!store) return;
  connect(store, &StoreFacade::sessionChanged, this, [this](const FieldSet& fields) {
    // A new keyboard changes the automatic entry's name, and with it whether that entry fits the
    // search, so the list is rebuilt. Other settings can only move the mark of the current layout.
    if (has(fields, Field::Keyboard)) refilter();
    else if (has(fields, Field::Settings) && !shown_.isEmpty())
      emit dataChanged(index(0), index(int(shown_.size()) - 1), {CurrentRole});
    if (has(fields, Field::Settings)) emit currentRowChanged();
  });
  // The store can be reached now, so the automatic entry may get the keyboard's name, which the
  // filter compares too.
  refilter();
}

QString KeyboardLayoutsModel::current() const {
  StoreFacade* store = facadesOf(this).store;
  return store ? QString::fromStdString(store->state().settings.keyboardLayout) : QString();
}

QString KeyboardLayoutsModel::automaticName() const {
  StoreFacade* store = facadesOf(this).store;
  const QString name = store ? QString::fromStdString(store->state().keyboard->description()) : QString();
  // With a description of "German" the entry reads "automatic (German)"; without one it is plain
  // "automatic".
  return name.isEmpty() ? QStringLiteral("automatic") : QStringLiteral("automatic (%1)").arg(name);
}

void KeyboardLayoutsModel::setSearch(const QString& text) {
  if (text == search_) return;
  search_ = text;
  emit searchChanged();
  refilter();
}

void KeyboardLayoutsModel::refilter() {
  beginResetModel();
  shown_.clear();
  // Every word must occur in the name or the id, in any order and case: "dead ger" finds "German
  // (no dead keys)". An empty search has no words, so everything fits.
  const QStringList words = search_.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  auto fits = [&](const QString& name, const QString& id) {
    for (const QString& w : words)
      if (!name.contains(w, Qt::CaseInsensitive) && !id.contains(w, Qt::CaseInsensitive)) return false;
    return true;
  };
  // -1 stands for the automatic entry, which comes first; the other values are indexes into
  // `all_`. They hold only as long as `all_` is unchanged, so a new list needs a refilter.
  if (fits(automaticName(), QString())) shown_.push_back(-1);
  for (int i = 0; i < all_.size(); ++i)
    if (fits(all_[i].name, all_[i].id)) shown_.push_back(i);
  endResetModel();
  emit currentRowChanged();
}

// Gives a row among those shown, not an index into `all_`; -1 means that the search hides the
// current layout or that it isn't in the list.
int KeyboardLayoutsModel::currentRow() const {
  const QString id = current();
  for (int row = 0; row < shown_.size(); ++row) {
    const int i = shown_[row];
    // An empty setting means the automatic choice, so it matches only the -1 entry.
    if ((i < 0 && id.isEmpty()) || (i >= 0 && all_[i].id == id)) return row;
  }
  return -1;
}

int KeyboardLayoutsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(shown_.size()); }

QVariant KeyboardLayoutsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= shown_.size()) return {};
  const int i = shown_[index.row()];
  switch (role) {
    case IdRole: return i < 0 ? QString() : all_[i].id;
    case NameRole: return i < 0 ? automaticName() : all_[i].name;
    case CurrentRole: return index.row() == currentRow();
    default: return {};
  }
}

QHash<int, QByteArray> KeyboardLayoutsModel::roleNames() const {
  return {{IdRole, "layoutId"}, {NameRole, "name"}, {CurrentRole, "current"}};
}

}  // namespace quillow
