// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.hpp"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <memory>

#include "quillow_identity.hpp"

namespace quillow {

namespace {

// The options QGuiApplication reads itself, from its documentation: accepted here, hidden from
// the help, and left for it.
QList<QCommandLineOption> toolkitOptions() {
  QList<QCommandLineOption> options;
  for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger",
                           "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "display", "geometry"})
    options.append(QCommandLineOption(QString::fromLatin1(name), {}, QStringLiteral("value")));
  options.append(QCommandLineOption(QStringLiteral("reverse")));
  for (QCommandLineOption& option : options) option.setFlags(QCommandLineOption::HiddenFromHelp);
  return options;
}

CommandLine failure(const QString& program, const QString& error) {
  const QString name = QFileInfo(program).fileName();
  return {2, QStringLiteral("%1: %2\nTry '%1 --help' for the options.\n").arg(name, error), {}, {}};
}

}  // namespace

QString defaultDataDirectory() {
  const QString forced = qEnvironmentVariable("QUILLOW_DATA_DIR");
  if (!forced.isEmpty()) return forced;
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(kDataName);
}

CommandLine readCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);  // -platform, as Qt spells it
  parser.setApplicationDescription(
      QStringLiteral("Quillow, a typing trainer: timed, word-count, quote, code and custom tests measured keystroke "
                     "by keystroke.\n\nPreferences and results are kept in %1 (QUILLOW_DATA_DIR or --data-dir name "
                     "another folder).")
          .arg(QDir::toNativeSeparators(defaultDataDirectory())));
  // Qt's own help option would add --help-all, which lists Qt's options: these stay unlisted.
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
                                QStringLiteral("Displays help on commandline options."));
  parser.addOption(help);
  const QCommandLineOption version = parser.addVersionOption();
  const QCommandLineOption dataDir(QStringLiteral("data-dir"), QStringLiteral("Keep preferences and results in <folder>."),
                                   QStringLiteral("folder"));
  parser.addOption(dataDir);
  QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                QStringLiteral("Start, save a picture of the window in <file> and quit."),
                                QStringLiteral("file"));
  screenshot.setFlags(QCommandLineOption::HiddenFromHelp);
  parser.addOption(screenshot);
  parser.addOptions(toolkitOptions());

  const QString program = arguments.value(0, QString::fromLatin1(kExecutableName));
  if (!parser.parse(arguments)) return failure(program, parser.errorText());
  if (parser.isSet(help)) {
    // The help text names the program as started, which it asks the application object for.
    std::unique_ptr<QCoreApplication> helper;
    QByteArray path = program.toLocal8Bit();
    char* argv[] = {path.data(), nullptr};
    int argc = 1;
    if (!QCoreApplication::instance()) helper = std::make_unique<QCoreApplication>(argc, argv);
    return {0, parser.helpText(), {}, {}};
  }
  if (parser.isSet(version)) return {0, QStringLiteral("%1 %2\n").arg(kExecutableName, kVersion), {}, {}};
  if (!parser.positionalArguments().isEmpty())
    return failure(program, QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));

  CommandLine out;
  out.dataDir = defaultDataDirectory();
  if (parser.isSet(dataDir)) {
    const QString folder = parser.value(dataDir);
    if (folder.isEmpty()) return failure(program, QStringLiteral("The data folder of --data-dir is empty."));
    out.dataDir = QDir::cleanPath(QDir::current().absoluteFilePath(folder));
  }
  if (parser.isSet(screenshot)) {
    const QString file = parser.value(screenshot);
    if (file.isEmpty()) return failure(program, QStringLiteral("The file of --screenshot is empty."));
    out.screenshot = QDir::current().absoluteFilePath(file);
  }
  return out;
}

}  // namespace quillow
