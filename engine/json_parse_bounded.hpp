#pragma once
// Parsing a text from outside the process (a call from the interface) with a bound on the tree
// it makes: every value costs a node of about 150 bytes, so a text full of tiny values ("0,")
// would otherwise make a tree some 70 times its own size.
#include <cstddef>
#include <string_view>

#include "engine/json_read.hpp"

namespace engine {

// parse_json_value, except that a text of more than max_values values (every scalar, array and
// object counting one) throws "more than N values" with the place where the value past the limit
// starts, before that value is built.
JsonValue parse_json_value(std::string_view text, size_t max_values);

}  // namespace engine
