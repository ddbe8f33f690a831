// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time to the first frame that shows the text, and resident memory at that moment,
// for Quillow and for an empty Qt Quick window, started alternately in the same run.
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

struct Sample {
  double ms;
  double rssMb;
};

// Runs `binary` to its end and fills `out` from the line it prints; on failure returns false and
// leaves `out` as it was, so the caller must check before using it.
bool runOnce(const QString& binary, const QProcessEnvironment& env, Sample& out) {
  QProcess p;
  p.setProcessEnvironment(env);
  // Read just before the launch, so process creation counts too. The child reports a point in
  // time, not a duration, so its figure must come from the same steady clock for the subtraction
  // below to mean anything.
  const double start =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
  p.start(binary, {});
  // False when the program could not start or is still running after 30 s; destroying `p` then
  // kills it.
  if (!p.waitForFinished(30'000)) return false;
  double frame = 0;
  long rss = 0;
  const QByteArray line = p.readAllStandardOutput();
  // Both numbers must be read, and the output must begin with this text: anything printed ahead of
  // it fails the run.
  if (std::sscanf(line.constData(), "first-text-frame-ms %lf rss-kb %ld", &frame, &rss) != 2) return false;
  // KiB become MiB: 204800 gives 200.0.
  out = {frame - start, rss / 1024.0};
  return true;
}

// Sorts its own copy, so the caller's samples keep their order. An even count takes the upper
// middle value: {1, 2, 3, 4} gives 3.
double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const int runs = argc > 1 ? std::atoi(argv[1]) : 15;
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
    // Only the time is kept here; the memory ratio uses the plain empty window.
    preparedMs.push_back(s.ms);
  }
  std::printf("platform %s, %d runs each, medians\n", qPrintable(env.value("QT_QPA_PLATFORM", "default")), runs);
  std::printf("start to first text frame: quillow %.1f ms, empty window %.1f ms, ratio %.2f (target <= 1.5)\n",
              median(appMs), median(emptyMs), median(appMs) / median(emptyMs));
  std::printf("  empty window with the same heap set-up: %.1f ms, ratio %.2f\n", median(preparedMs),
              median(appMs) / median(preparedMs));
  std::printf("resident memory at that frame: quillow %.1f MiB, empty window %.1f MiB, ratio %.2f (target <= 2)\n",
              median(appMb), median(emptyMb), median(appMb) / median(emptyMb));
  return 0;
}
