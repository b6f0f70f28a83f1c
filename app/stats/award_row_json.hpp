#pragma once
// The one writer of an award row, shared by the award lists, the ceremony and the timeline.
#include "app/json.hpp"
#include "app/stats/award_rows_store.hpp"

namespace app::stats {

// {"year", "kind", "conference_id", "conference", "team", "slot", "player_id", "name",
// "position", "class", "program_id", "school", "nickname", "colors", "line", "face_key",
// "extra_stats": [[value, label] x 6]}.
Json write_award_row(const AwardRow& row);

// The rows as a JSON array, in order.
Json write_award_rows(const std::vector<AwardRow>& rows);

}  // namespace app::stats
