#pragma once
// SQL text put together from constant pieces.
#include <string>
#include <string_view>

#include "engine/join_text.hpp"

namespace app::db {

// The pieces joined in order (see engine::join_text for why not a `+` chain).
template <class... Pieces>
std::string join_sql(const Pieces&... pieces) {
  return engine::join_text(pieces...);
}

}  // namespace app::db
