#pragma once
// Reading JSON text from outside the program (files, request bodies) strictly: a key given
// twice in one object and anything but white space after the value are refused.
#include <stdexcept>
#include <string_view>

#include "json.hpp"

namespace app {

class JsonReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Parses one JSON value. Throws JsonReadError whose message is the reader's complaint
// (syntax errors carry their line and column).
Json parse_json_strict(std::string_view text);

}  // namespace app
