#pragma once
// A program's season as the history views write it (the season line).
#include <optional>
#include <string_view>

#include "app/history/history_seasons_store.hpp"
#include "app/json.hpp"

namespace app::history {

// {"program_id","school","conference","w","l","conf_w","conf_l","rpi_rank","finish"}.
Json write_history_season(const HistorySeason& season);

// Adds `key` with the season line, or null when there is no season.
void write_history_season_field(Json& object, std::string_view key, const HistorySeason* season);

}  // namespace app::history
