#pragma once
// SQL text put together from constant pieces.
#include <string>
#include <string_view>

namespace app::db {

// The pieces joined in order. One reserved string appended to: GCC 12 misreads the temporaries
// of a `std::string(...) + "..."` chain as copies out of bounds (-Warray-bounds, -Wrestrict).
template <class... Pieces>
std::string join_sql(const Pieces&... pieces) {
  std::string text;
  text.reserve((std::string_view(pieces).size() + ...));
  (text.append(std::string_view(pieces)), ...);
  return text;
}

}  // namespace app::db
