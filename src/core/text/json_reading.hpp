// SPDX-License-Identifier: GPL-3.0-or-later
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

// The parser's events (nlohmann's SAX interface) turned into five for `Events` to define: a scalar,
// a container opened or closed, a member's name, and a parse error. Each returns whether to go on.
template <typename Events>
class JsonEvents {
 public:
  bool null() { return self().scalar(Json(nullptr)); }
  bool boolean(bool b) { return self().scalar(Json(b)); }
  bool number_integer(Json::number_integer_t n) { return self().scalar(Json(n)); }
  bool number_unsigned(Json::number_unsigned_t n) { return self().scalar(Json(n)); }
  bool number_float(Json::number_float_t d, const Json::string_t&) { return self().scalar(Json(d)); }
  bool string(Json::string_t& s) { return self().scalar(Json(std::move(s))); }
  bool binary(Json::binary_t&) { return self().scalar(Json()); }
  bool start_object(std::size_t) { return self().opening(Json::object()); }
  bool start_array(std::size_t) { return self().opening(Json::array()); }
  bool end_object() { return self().closing(); }
  bool end_array() { return self().closing(); }
  bool key(Json::string_t& k) { return self().named(std::move(k)); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return self().broken(); }

 private:
  Events& self() { return static_cast<Events&>(*this); }
};

// The document `text`, or a discarded value when it is not one whole JSON document.
Json parseJson(std::string_view text);

}  // namespace quillow
