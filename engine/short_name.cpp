/*
 * Builds the short name by letting ICU find where the first code point ends, so a multi-byte
 * initial is kept whole.
 */
#include "engine/short_name.hpp"

#include <unicode/utf8.h>

#include <cstdint>

namespace engine {

std::string initial_and_last(std::string_view first, std::string_view last) {
  std::int32_t end = 0;
  if (!first.empty()) {
    UChar32 c;
    U8_NEXT(reinterpret_cast<const std::uint8_t*>(first.data()), end,
            static_cast<std::int32_t>(first.size()), c);
    (void)c;
  }
  // end is a byte count, 1 for an ASCII initial, and stays 0 only when the first name is empty.
  std::string name(end == 0 ? std::string_view(" ") : first.substr(0, static_cast<size_t>(end)));
  name += ". ";
  name += last;
  return name;
}

}  // namespace engine
