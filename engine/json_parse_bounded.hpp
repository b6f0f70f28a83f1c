#pragma once
// Parsing a text from outside the process (a call from the interface) with a bound on the tree
// it makes: every value costs a node of about 150 bytes, so a text full of tiny values ("0,")
// would otherwise make a tree some 70 times its own size.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json_read.hpp"

namespace engine {

// "more than N values" at a place, with where in the tree that place is.
class JsonValueLimitError : public JsonReadError {
 public:
  JsonValueLimitError(std::string message, TextPosition where,
                      std::vector<std::optional<std::string>> path);
  // The containers around the value past the limit, outermost first: the key of the member each
  // was reading, or none for an array.
  const std::vector<std::optional<std::string>>& path() const noexcept { return path_; }

 private:
  std::vector<std::optional<std::string>> path_;
};

// parse_json_value, except that a text of more than max_values values (every scalar, array and
// object counting one) throws JsonValueLimitError with the place where the value past the limit
// starts, before that value is built.
JsonValue parse_json_value(std::string_view text, size_t max_values);

// The text's outermost value with its own members or items, each container among them read and
// checked but kept empty: a text too large to read whole, told by what it holds at its top.
// Syntax faults throw as parse_json_value's do.
JsonValue parse_json_outer_level(std::string_view text);

}  // namespace engine
