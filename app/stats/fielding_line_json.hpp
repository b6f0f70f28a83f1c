#pragma once
// How every reply writes fielding lines (the lineup screen, the player pages): one object per
// line with its 14 keys in a fixed order; the raw values behind the league adjustment stay out.
#include <span>
#include <string_view>

#include "app/json.hpp"
#include "engine/stats/season_line.hpp"

namespace app::stats {

// Appends `key`: [{year, program_id, position, g, pa, outs, po, a, e, oaa, fld, rng, arm, frm},
// ...] to `object`.
void write_fielding_line(Json& object, std::string_view key,
                         std::span<const engine::stats::FieldingLine> lines);

}  // namespace app::stats
