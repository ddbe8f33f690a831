// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small records held by the central store.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "metrics/result.hpp"
#include "metrics/keystroke.hpp"
#include "settings/modes.hpp"

namespace quillow {

enum class Status { Idle, Running, Paused, Finished };

// A code-lab, Bible or practice session pauses after this long without input.
inline constexpr double kIdlePauseMs = 3000;
// A finished practice test gives way to the next text after this long.
inline constexpr double kPracticeAutoNextMs = 2200;
const char* statusName(Status status);

// One file of a project folder as the host lists it.
struct ProjectFile {
  std::string rel;   // as shown: the name's bytes read as UTF-8
  std::string path;  // the name's bytes on disk when they differ from rel (not UTF-8); else empty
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

// One session: its text, what has been typed, its clock and its result. The store's state is a
// Session, a parked one is a Session with its mode, and the resume record stores one; adding a
// field here means adding it to `AppStore::assignSession` and to the snapshot's JSON form.
struct Session {
  std::u32string target;
  std::size_t typedLength = 0;  // the accepted text is target's first typedLength characters
  std::u32string errors;
  std::vector<Keystroke> keystrokes;
  std::optional<double> startTime;
  double durationMs = 0;
  double secondsLeft = 0;  // of a time-mode test
  double elapsedMs = 0;
  // What the text came from, by mode; the one of the session's mode is stored as "meta".
  std::string quoteAuthor;   // Mode::Quotes
  std::string filePath;      // Mode::CodeLab: the file's path under its project
  std::string chapterTitle;  // Mode::Bible: "Genesis 1"
  std::string language;
  std::string modeLabel;
  Status status = Status::Idle;
  std::optional<TestResult> result;
  bool lastWasRepeat = false;
  double pausedMs = 0;
  std::optional<double> pauseStart;
  double lastInputMs = 0;
  std::vector<VerseMark> verseMarks;

  std::u32string_view typed() const { return std::u32string_view(target).substr(0, typedLength); }
  bool operator==(const Session&) const = default;
};

// A parked session of one section: the session and the mode it was typed in.
struct SessionSnapshot : Session {
  Mode mode = Mode::Time;
  bool operator==(const SessionSnapshot&) const = default;
};

// Of quoteAuthor, filePath and chapterTitle the one `mode` uses, or nullptr for the other modes.
std::string* textOrigin(Session& session, Mode mode);
inline const std::string* textOrigin(const Session& session, Mode mode) {
  return textOrigin(const_cast<Session&>(session), mode);
}

}  // namespace quillow
