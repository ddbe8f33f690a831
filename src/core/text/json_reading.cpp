// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/json_reading.hpp"

namespace quillow {

void JsonBuilder::begin(bool keep) {
  active_ = true;
  keep_ = keep;
  root_ = Json();
  open_.clear();
  depth_ = 0;
}

bool JsonBuilder::value(Json v) {
  if (keep_) place(std::move(v));
  if (depth_ > 0) return false;
  active_ = false;
  return true;
}

void JsonBuilder::open(Json container) {
  ++depth_;
  if (keep_) open_.push_back(place(std::move(container)));
}

bool JsonBuilder::close() {
  --depth_;
  if (keep_) open_.pop_back();
  if (depth_ > 0) return false;
  active_ = false;
  return true;
}

// Inside the open containers, which gain no other child while one of theirs is open: the
// pointers to them stay good.
Json* JsonBuilder::place(Json v) {
  if (open_.empty()) {
    root_ = std::move(v);
    return &root_;
  }
  Json& top = *open_.back();
  if (top.is_array()) {
    top.push_back(std::move(v));
    return &top.back();
  }
  // The ordered map is a vector of members underneath: appending to it is what is wanted here.
  auto& members = static_cast<std::vector<Json::object_t::value_type>&>(top.get_ref<Json::object_t&>());
  return &members.emplace_back(key_, std::move(v)).second;
}

namespace {

class DocumentEvents : public JsonEvents<DocumentEvents> {
 public:
  explicit DocumentEvents(JsonBuilder& out) : out_(out) { out_.begin(true); }
  bool scalar(Json v) {
    out_.value(std::move(v));
    return true;
  }
  bool opening(Json container) {
    out_.open(std::move(container));
    return true;
  }
  bool closing() {
    out_.close();
    return true;
  }
  bool named(std::string k) {
    out_.key(std::move(k));
    return true;
  }
  bool broken() { return false; }

 private:
  JsonBuilder& out_;
};

}  // namespace

Json parseJson(std::string_view text) {
  JsonBuilder builder;
  DocumentEvents events(builder);
  if (!Json::sax_parse(text, &events)) return Json(Json::value_t::discarded);
  return builder.take();
}

}  // namespace quillow
