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

class DocumentEvents {
 public:
  explicit DocumentEvents(JsonBuilder& out) : out_(out) { out_.begin(true); }
  bool null() { return scalar(Json(nullptr)); }
  bool boolean(bool b) { return scalar(Json(b)); }
  bool number_integer(Json::number_integer_t n) { return scalar(Json(n)); }
  bool number_unsigned(Json::number_unsigned_t n) { return scalar(Json(n)); }
  bool number_float(Json::number_float_t d, const Json::string_t&) { return scalar(Json(d)); }
  bool string(Json::string_t& s) { return scalar(Json(std::move(s))); }
  bool binary(Json::binary_t&) { return scalar(Json()); }
  bool start_object(std::size_t) { return opening(Json::object()); }
  bool start_array(std::size_t) { return opening(Json::array()); }
  bool end_object() { return closing(); }
  bool end_array() { return closing(); }
  bool key(Json::string_t& k) {
    out_.key(std::move(k));
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

 private:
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
