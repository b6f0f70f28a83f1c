#pragma once
// Text joined from pieces into one reserved string. GCC 12 misreads the temporaries of a
// `"..." + std::string(...)` chain as copies out of bounds at -O3 (-Wstringop-overflow,
// -Warray-bounds, -Wrestrict); appending to one string gives it nothing to misread.
#include <string>
#include <string_view>

namespace engine {

template <class... Pieces>
std::string join_text(const Pieces&... pieces) {
  std::string text;
  text.reserve((std::string_view(pieces).size() + ...));
  (text.append(std::string_view(pieces)), ...);
  return text;
}

}  // namespace engine
