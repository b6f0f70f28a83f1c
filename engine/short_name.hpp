#pragma once
// A player's name as box scores print it.
#include <string>
#include <string_view>

namespace engine {

// "S. Ortiz": the first code point of the first name (a malformed byte stands alone), a full
// stop and a space, then the last name; a space stands in for the initial of an empty name.
std::string initial_and_last(std::string_view first, std::string_view last);

}  // namespace engine
