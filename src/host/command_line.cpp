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
  // Naming a value makes the parser consume the argument that follows. Without it, "-platform
  // offscreen" would leave "offscreen" as a positional argument, which readCommandLine refuses.
  for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger",
                           "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "display", "geometry"})
    options.append(QCommandLineOption(QString::fromLatin1(name), {}, QStringLiteral("value")));
  // The only one of these options that stands alone, without a value.
  options.append(QCommandLineOption(QStringLiteral("reverse")));
  for (QCommandLineOption& option : options) option.setFlags(QCommandLineOption::HiddenFromHelp);
  return options;
}

CommandLine failure(const QString& program, const QString& error) {
  // Messages show the bare file name: /usr/bin/quillow becomes "quillow".
  const QString name = QFileInfo(program).fileName();
  CommandLine out;
  out.exitCode = 2;
  // Both texts go in with a single arg call, so a "%1" inside the error, perhaps typed by the
  // user, is not replaced in turn.
  out.message = QStringLiteral("%1: %2\nTry '%1 --help' for the options.\n").arg(name, error);
  return out;
}

}  // namespace

QString defaultDataDirectory() {
  const QString forced = qEnvironmentVariable("QUILLOW_DATA_DIR");
  // A variable that is set but empty counts as unset.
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
  const QCommandLineOption exportTo(
      QStringLiteral("export"),
      QStringLiteral("Export everything to <file> (.json or .csv), no window."),
      QStringLiteral("file"));
  parser.addOption(exportTo);
  const QCommandLineOption importFrom(
      QStringLiteral("import"), QStringLiteral("Import the tests of the JSON export <file>, no window."),
      QStringLiteral("file"));
  parser.addOption(importFrom);
  QCommandLineOption launched(QStringLiteral("launched"));
  launched.setFlags(QCommandLineOption::HiddenFromHelp);
  parser.addOption(launched);
  parser.addOptions(toolkitOptions());

  const QString program = arguments.value(0, QString::fromLatin1(kExecutableName));
  // parse only reports a problem, where QCommandLineParser::process would print it and exit, and
  // would need an application object. An unknown option fails here even beside --help.
  if (!parser.parse(arguments)) return failure(program, parser.errorText());
  // Tested before the other options and the positional arguments, so --help wins over --version, a
  // stray argument or an empty file name.
  if (parser.isSet(help)) {
    // The help text names the program as started, which it asks the application object for.
    std::unique_ptr<QCoreApplication> helper;
    QByteArray path = program.toLocal8Bit();
    char* argv[] = {path.data(), nullptr};
    int argc = 1;
    // Only one application object may exist at a time, so a temporary one is made only when there
    // is none; it is gone when this block returns.
    if (!QCoreApplication::instance()) helper = std::make_unique<QCoreApplication>(argc, argv);
    CommandLine out;
    out.exitCode = 0;
    out.message = parser.helpText();
    return out;
  }
  if (parser.isSet(version)) {
    CommandLine out;
    out.exitCode = 0;
    out.message = QStringLiteral("%1 %2\n").arg(kExecutableName, kVersion);
    return out;
  }
  if (!parser.positionalArguments().isEmpty())
    return failure(program, QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));

  // From here on exitCode stays unset, which tells the caller to carry on.
  CommandLine out;
  out.dataDir = defaultDataDirectory();
  if (parser.isSet(dataDir)) {
    const QString folder = parser.value(dataDir);
    // "--data-dir=" gives an empty value, which would otherwise resolve to the current folder.
    if (folder.isEmpty()) return failure(program, QStringLiteral("The data folder of --data-dir is empty."));
    // Relative folders count from the current one: in /home/u, "../data" becomes /home/data.
    // Resolving it now keeps the meaning if the current folder changes later.
    out.dataDir = QDir::cleanPath(QDir::current().absoluteFilePath(folder));
  }
  if (parser.isSet(screenshot)) {
    const QString file = parser.value(screenshot);
    if (file.isEmpty()) return failure(program, QStringLiteral("The file of --screenshot is empty."));
    out.screenshot = QDir::current().absoluteFilePath(file);
  }
  // Both options go through the same checks; each pair ties an option to the field that receives
  // its path, and the first option name completes the error text.
  for (const auto& [option, target] : {std::pair{&exportTo, &out.exportFile}, std::pair{&importFrom, &out.importFile}}) {
    if (!parser.isSet(*option)) continue;
    const QString file = parser.value(*option);
    if (file.isEmpty()) return failure(program, QStringLiteral("The file of --%1 is empty.").arg(option->names().first()));
    // Only the test uses the lowered copy: "Results.JSON" passes and keeps its spelling in the
    // path.
    const QString lower = file.toLower();
    if (!lower.endsWith(QLatin1String(".json")) && !lower.endsWith(QLatin1String(".csv")))
      return failure(program, QStringLiteral("The file of --%1 must end in .json or .csv.").arg(option->names().first()));
    *target = QDir::cleanPath(QDir::current().absoluteFilePath(file));
  }
  // A non-empty path stands for "option given" here, which holds because the loop above has
  // refused empty values.
  if (!out.exportFile.isEmpty() && !out.importFile.isEmpty())
    return failure(program, QStringLiteral("--export and --import cannot be used together."));
  if ((!out.exportFile.isEmpty() || !out.importFile.isEmpty()) && !out.screenshot.isEmpty())
    return failure(program, QStringLiteral("--screenshot opens a window; --export and --import do not."));
  out.launched = parser.isSet(launched);
  return out;
}

}  // namespace quillow
