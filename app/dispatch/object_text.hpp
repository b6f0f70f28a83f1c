#pragma once
// A reply written straight to text, member by member in reply order: for replies of many
// thousand rows, whose tree would be built only to be written. Strings and reals read exactly as
// the JSON writer writes them in any other reply; a string that isn't UTF-8 throws
// AppError::message "a reply holds text that isn't valid UTF-8".
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "app/json.hpp"

namespace app::dispatch {

void append_value(std::string& out, const Json& value);

// Plain printable ASCII is copied as the writer would copy it; anything else goes through it.
void append_string(std::string& out, std::string_view text);

void append_integer(std::string& out, std::int64_t value);

// One object's members appended in order, its braces by its lifetime.
class ObjectText {
 public:
  explicit ObjectText(std::string& out) : out_(out) { out_ += '{'; }
  ~ObjectText() { out_ += '}'; }
  ObjectText(const ObjectText&) = delete;
  ObjectText& operator=(const ObjectText&) = delete;

  ObjectText& integer(std::string_view key, std::int64_t value) {
    append_integer(this->key(key), value);
    return *this;
  }
  ObjectText& text(std::string_view key, std::string_view value) {
    append_string(this->key(key), value);
    return *this;
  }
  ObjectText& integers(std::string_view key, std::span<const std::int32_t> values);
  ObjectText& value(std::string_view key, const Json& value) {
    append_value(this->key(key), value);
    return *this;
  }
  std::string& key(std::string_view key) {
    out_ += first_ ? "\"" : ",\"";
    first_ = false;
    out_ += key;
    return out_ += "\":";
  }

 private:
  std::string& out_;
  bool first_ = true;
};

}  // namespace app::dispatch
