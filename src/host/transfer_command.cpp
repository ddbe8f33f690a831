// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer_command.hpp"

#include <QCoreApplication>
#include <QPointer>
#include <cstdio>

#include "command_line.hpp"
#include "core_services.hpp"
#include "data_folder.hpp"
#include "instance_guard.hpp"
#include "preference_store.hpp"
#include "quillow_identity.hpp"
#include "results_database.hpp"
#include "stored_preferences.hpp"
#include "transfer_job.hpp"

namespace quillow {

namespace {

// How long a running window is given to finish a handed-over export or import.
constexpr int kHandOverAnswerMs = 30 * 60 * 1000;

// The form in which a result travels between processes: a failure reads "1\t<line>", a success
// "0\t<line>". print() and the check in runTransferCommand() depend on these two prefixes.
QByteArray answerOf(const TransferOutcome& outcome) {
  return (outcome.failed ? "1\t" : "0\t") + outcome.line.toUtf8();
}

int print(const QByteArray& answer) {
  const bool ok = answer.startsWith("0\t");
  // Cuts after the first tab only, so later tabs in the line survive: "0\tdone" prints "done".
  const QByteArray line = answer.mid(answer.indexOf('\t') + 1);
  std::fprintf(ok ? stdout : stderr, "%s\n", line.constData());
  return ok ? 0 : 1;
}

// Runs `work` on a windowless core over `dataDir`, with its stored preferences applied first.
QByteArray runWindowless(const QString& dataDir, const std::function<void(CoreServices&, TransferDone)>& work) {
  const std::filesystem::path dir = dataDir.toStdString();
  // Both stores are declared before the core that holds pointers to them, so the core is destroyed
  // first.
  storage::PreferenceStore prefs(dir);
  storage::ResultsDatabase results(dir);
  CoreServices core(&prefs, &results, nullptr);
  // The callback runs on the store's worker thread, so the values are queued to the core's thread
  // and hydrate() runs from the event loop just below.
  prefs.readAll(storage::kStartupKeys, [&core](storage::PreferenceStore::Values values) {
    QMetaObject::invokeMethod(
        &core, [&core, values = std::move(values)] { core.store().hydrate(storage::storedPreferencesFrom(values)); },
        Qt::QueuedConnection);
  });
  while (!core.state().hydrated) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  QByteArray answer;
  bool done = false;
  // Capturing `answer` and `done` by reference holds because the loop below does not leave this
  // frame until `done` is set.
  work(core, [&](const TransferOutcome& outcome) {
    answer = answerOf(outcome);
    done = true;
  });
  while (!done) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  // Both stores are flushed before the answer goes back, so the result line is printed after these
  // calls and not ahead of them.
  results.flush();
  prefs.flush();
  return answer;
}

}  // namespace

bool wantsTransfer(const CommandLine& options) { return !options.exportFile.isEmpty() || !options.importFile.isEmpty(); }

int runTransferCommand(const CommandLine& options) {
  if (const QString problem = dataFolderProblem(options.dataDir); !problem.isEmpty()) {
    std::fprintf(stderr, "%s: %s\n", kExecutableName, qPrintable(problem));
    return 1;
  }
  // When both options are given the export wins and the import file is ignored.
  const bool exporting = !options.exportFile.isEmpty();
  const QString file = exporting ? options.exportFile : options.importFile;
  const QByteArray request = (exporting ? "export\t" : "import\t") + file.toUtf8();
  InstanceGuard guard(InstanceGuard::nameFor(options.dataDir));
  if (std::optional<QByteArray> answer = guard.ask(request, kHandOverAnswerMs)) {
    // An answer without a known prefix ends the command with 1. Going on to the windowless run
    // would open a second core on a folder that a window is using.
    if (!answer->startsWith("0\t") && !answer->startsWith("1\t")) {
      std::fprintf(stderr, "%s: the window running on %s did not answer the request\n", kExecutableName,
                   qPrintable(options.dataDir));
      return 1;
    }
    return print(*answer);
  }
  // Outlives the whole windowless run, which returns only after the transfer has reported its
  // outcome.
  QObject receiver;
  return print(runWindowless(options.dataDir, [&](CoreServices& core, TransferDone done) {
    if (exporting) runExport(core, file, exportFormOf(file.toStdString()), &receiver, std::move(done));
    else runImport(core, file, &receiver, std::move(done));
  }));
}

bool answerTransfer(CoreServices& core, const QByteArray& request, QObject* receiver,
                    std::function<void(const QByteArray&)> reply) {
  // Splits at the first tab, so a path that itself contains tabs stays whole.
  const qsizetype tab = request.indexOf('\t');
  if (tab < 0) return false;
  const QByteArray kind = request.left(tab);
  const QString file = QString::fromUtf8(request.mid(tab + 1));
  // Rejected before `reply` is moved away: after a false return it has not been called.
  if ((kind != "export" && kind != "import") || file.isEmpty()) return false;
  auto done = [reply = std::move(reply)](const TransferOutcome& outcome) { reply(answerOf(outcome)); };
  if (kind == "export") runExport(core, file, exportFormOf(file.toStdString()), receiver, std::move(done));
  else runImport(core, file, receiver, std::move(done));
  // True means that the request was accepted, not that it succeeded; success or failure is told
  // through `reply`.
  return true;
}

}  // namespace quillow
