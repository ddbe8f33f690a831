// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time to the first frame that shows the text, and resident memory at that moment,
// for Quillow and for an empty Qt Quick window, started alternately in the same run. With
// --trace, Quillow is then started again with its start-up marks kept, and their medians are
// printed as a table: when each step ended after the process was started, and what it took.
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

struct Sample {
  double ms;
  double rssMb;
};

double steadyMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Runs `binary` to its first frame; `output` receives what it printed, `startMs` when it was started.
bool runOnce(const QString& binary, const QProcessEnvironment& env, Sample& out, QByteArray* output = nullptr,
             double* startMs = nullptr) {
  QProcess p;
  p.setProcessEnvironment(env);
  const double start = steadyMs();
  p.start(binary, {});
  if (!p.waitForFinished(30'000)) return false;
  double frame = 0;
  long rss = 0;
  const QByteArray line = p.readAllStandardOutput();
  if (std::sscanf(line.constData(), "first-text-frame-ms %lf rss-kb %ld", &frame, &rss) != 2) return false;
  out = {frame - start, rss / 1024.0};
  if (output) *output = line;
  if (startMs) *startMs = start;
  return true;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// Quillow started `runs` times with its marks kept: the median of each mark, in the order of the
// first run, with the time since the mark before; then each part of the first window created on
// its own.
int printTrace(QProcessEnvironment env, int runs) {
  env.insert("QUILLOW_STARTUP_TRACE", "1");
  std::vector<std::string> order;
  std::map<std::string, std::vector<double>> at, took, parts;
  std::vector<std::string> partOrder;
  std::vector<double> frames;
  for (int i = 0; i < runs; ++i) {
    Sample s;
    QByteArray output;
    double start = 0;
    if (!runOnce(QUILLOW_BINARY, env, s, &output, &start)) {
      std::fprintf(stderr, "traced quillow run failed\n");
      return 1;
    }
    frames.push_back(s.ms);
    for (const QByteArray& line : output.split('\n')) {
      double ms = 0, tookMs = 0;
      int used = 0;
      if (std::sscanf(line.constData(), "trace-mark %lf %lf %n", &ms, &tookMs, &used) == 2) {
        const std::string what = line.mid(used).toStdString();
        if (!at.count(what)) order.push_back(what);
        at[what].push_back(ms - start);
        if (tookMs >= 0) took[what].push_back(tookMs);
      } else if (std::sscanf(line.constData(), "trace-part %lf %n", &ms, &used) == 1) {
        const std::string what = line.mid(used).toStdString();
        if (!parts.count(what)) partOrder.push_back(what);
        parts[what].push_back(ms);
      }
    }
  }
  std::printf("\nstart-up trace, %d runs, medians (ms since the process was started)\n", runs);
  std::printf("| step | ends at | since the step before | took |\n|---|---:|---:|---:|\n");
  std::stable_sort(order.begin(), order.end(),
                   [&](const std::string& a, const std::string& b) { return median(at[a]) < median(at[b]); });
  double before = 0;
  for (const std::string& what : order) {
    const double end = median(at[what]);
    char tookText[32] = "";
    if (took.count(what)) std::snprintf(tookText, sizeof tookText, "%.1f", median(took[what]));
    std::printf("| %s | %.1f | %.1f | %s |\n", what.c_str(), end, end - before, tookText);
    before = end;
  }
  std::printf("| first text frame reported | %.1f | %.1f | |\n", median(frames), median(frames) - before);
  std::printf("\neach part of the first window created again on its own after the first frame (median of 5 each)\n");
  for (const std::string& what : partOrder) std::printf("  %-14s %.2f ms\n", what.c_str(), median(parts[what]));
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  bool trace = false;
  int runs = 15;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--trace") == 0) trace = true;
    else runs = std::atoi(argv[i]);
  }
  QTemporaryDir data;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QUILLOW_DATA_DIR", data.path());
  env.insert("QUILLOW_STATE_DIR", data.path() + "/state");
  env.insert("QUILLOW_INSTANCE_NAME", "quillow-startup-bench");
  // The empty window once as it is and once with its heap set up as Quillow sets up its own.
  QProcessEnvironment preparedHeap = env;
  preparedHeap.insert("EMPTY_WINDOW_PREPARED_HEAP", "1");
  std::vector<double> appMs, appMb, emptyMs, emptyMb, preparedMs;
  for (int i = 0; i < runs; ++i) {
    Sample s;
    if (!runOnce(QUILLOW_BINARY, env, s)) {
      std::fprintf(stderr, "quillow run failed\n");
      return 1;
    }
    appMs.push_back(s.ms);
    appMb.push_back(s.rssMb);
    if (!runOnce(EMPTY_WINDOW_BINARY, env, s)) {
      std::fprintf(stderr, "empty window run failed\n");
      return 1;
    }
    emptyMs.push_back(s.ms);
    emptyMb.push_back(s.rssMb);
    if (!runOnce(EMPTY_WINDOW_BINARY, preparedHeap, s)) {
      std::fprintf(stderr, "empty window run failed\n");
      return 1;
    }
    preparedMs.push_back(s.ms);
  }
  std::printf("platform %s, %d runs each, medians\n", qPrintable(env.value("QT_QPA_PLATFORM", "default")), runs);
  std::printf("start to first text frame: quillow %.1f ms, empty window %.1f ms, ratio %.2f (target <= 1.5)\n",
              median(appMs), median(emptyMs), median(appMs) / median(emptyMs));
  std::printf("  empty window with the same heap set-up: %.1f ms, ratio %.2f\n", median(preparedMs),
              median(appMs) / median(preparedMs));
  std::printf("resident memory at that frame: quillow %.1f MiB, empty window %.1f MiB, ratio %.2f (target <= 2)\n",
              median(appMb), median(emptyMb), median(appMb) / median(emptyMb));
  return trace ? printTrace(env, runs) : 0;
}
