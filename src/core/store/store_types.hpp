#pragma once
// Small records held by the central store.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "metrics/result.hpp"
#include "metrics/keystroke.hpp"

namespace quillow {

enum class Status { Idle, Running, Paused, Finished };

// A code-lab, Bible or practice session pauses after this long without input.
inline constexpr double kIdlePauseMs = 3000;
const char* statusName(Status status);

// One file of a project folder as the host lists it.
struct ProjectFile {
  std::string rel;
  std::string name;
  std::string ext;
  std::int64_t size = 0;
  int lines = 0;
  int words = 0;
  int chars = 0;
  std::string language;  // from the name and, without an extension, the first bytes; "" when unread
  bool operator==(const ProjectFile&) const = default;
};

struct ProjectEntry {
  std::string rootPath;
  std::string name;
  std::vector<ProjectFile> files;
  bool operator==(const ProjectEntry&) const = default;
};

struct SourceRef {
  std::string rootPath;
  std::string rel;
  std::string name;
  bool operator==(const SourceRef&) const = default;
};

struct BibleRef {
  std::string book;
  int chapter = 1;
  bool operator==(const BibleRef&) const = default;
};

struct VerseMark {
  std::size_t index = 0;
  int n = 0;
  bool operator==(const VerseMark&) const = default;
};

// A parked session of one section.
struct SessionSnapshot {
  std::string mode;
  std::u32string target;
  std::size_t typedLength = 0;
  std::u32string errors;
  std::vector<Keystroke> keystrokes;
  std::optional<double> startTime;
  double durationMs = 0;
  double timeLeft = 0;
  double elapsedMs = 0;
  std::string meta;
  std::string language;
  std::string modeLabel;
  Status status = Status::Idle;
  std::optional<TestResult> result;
  bool lastWasRepeat = false;
  double pausedMs = 0;
  std::optional<double> pauseStart;
  double lastInputMs = 0;
  std::vector<VerseMark> verseMarks;
  bool operator==(const SessionSnapshot&) const = default;
};

}  // namespace quillow
