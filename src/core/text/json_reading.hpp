#pragma once
// JSON built from parser events in linear time: an object's members are appended in document
// order without a search for an earlier one of the same name (the ordered map's own insertion
// searches, which makes an object of n members cost n²). A name given twice is kept twice;
// lookups find the first.
#include <string>
#include <string_view>
#include <vector>

#include "text/json.hpp"

namespace quillow {

// One value from its events; `keep` false only follows its nesting (a value being skipped).
class JsonBuilder {
 public:
  bool active() const { return active_; }
  void begin(bool keep);
  // A scalar, or the opening and closing of a container; true when it completes the value.
  bool value(Json v);
  void open(Json container);
  bool close();
  void key(std::string k) { key_ = std::move(k); }
  Json take() { return std::move(root_); }

 private:
  Json* place(Json v);

  Json root_;
  std::vector<Json*> open_;
  std::string key_;
  int depth_ = 0;
  bool active_ = false, keep_ = false;
};

// The document `text`, or a discarded value when it is not one whole JSON document.
Json parseJson(std::string_view text);

}  // namespace quillow
