#pragma once
// The season preview of program P for the game row's year, computed from the save on every
// call (a full projection included). Reads only.
#include <cstdint>

#include "app/db/connection.hpp"
#include "app/preview/season_preview.hpp"

namespace app::preview {

// Failures: "no roster" when P has no rostered player (or the save's programs and rosters
// disagree), a database error, a damaged save (an unreadable position, an unsupported field).
SeasonPreview build_season_preview(db::Connection& connection, std::int64_t program);

}  // namespace app::preview
