#pragma once
// The roster half of the season preview: what the program keeps and loses from last season,
// who arrives, the card's lineup and staff, the biggest gains and last season's summary.
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "app/db/connection.hpp"
#include "app/preview/season_preview.hpp"
#include "app/projection/season_lines.hpp"

namespace app::preview {

// "{avg} · {hr} HR · {rbi} RBI", avg with three decimals and no leading zero (.000 without
// at-bats).
std::string season_line_text(const projection::SeasonBattingLine& line);
// "{era} ERA · {ip} IP · {sv} SV" with 5 saves or more, else "... · {so} SO".
std::string season_line_text(const projection::SeasonPitchingLine& line);

struct LastSeasonEntry {
  std::string line;
  double war = 0;
};
// Player id -> last season's line text and war; a pitching line replaces a batting line.
using LastSeasonMap = std::map<std::int64_t, LastSeasonEntry>;
LastSeasonMap last_season_map(const projection::SeasonLines& lines);

struct RosterEntry {
  std::string class_label;
  engine::Position position = engine::Position::DesignatedHitter;
  std::string name;
};
using RosterMap = std::map<std::int64_t, RosterEntry>;

// kept / total war of last season, clamped to 0..1, when the total is above 0.5.
std::optional<double> war_returning(const LastSeasonMap& last, const RosterMap& roster);

// A player's row: class "--" and an empty name off the roster; "Freshman" or "Did not play"
// without a line of last season.
PlayerLine player_line(std::int64_t id, engine::Position position, std::int32_t ovr,
                       const RosterMap& roster, const LastSeasonMap& last);

// Fills returning, war_returning, departures, newcomers, lineup, staff, breakouts, last and
// last_regular of P for `year`. Failures: "no roster" without rostered players, a database
// error, a damaged save for a stored position that is no position.
void fill_roster_sections(db::Connection& connection, std::int64_t program, std::int64_t year,
                          SeasonPreview& preview);

}  // namespace app::preview
