#pragma once
// Award rows as the award lists, the ceremony and the history timeline show them: each award
// or finalist joined to its player, program, conference and season line, with the stat texts.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/position.hpp"
#include "engine/stats/award_kind.hpp"
#include "engine/stats/award_stat_text.hpp"

namespace app::stats {

struct AwardRow {
  std::int64_t year = 0;
  engine::stats::AwardKind kind = engine::stats::AwardKind::PlayerOfYear;
  std::optional<std::int64_t> conference_id;  // none for a national award
  std::optional<std::string> conference;      // the conference's abbreviation
  std::int64_t team = 1;                      // 1 for finalists
  std::optional<std::string> slot;            // none for finalists
  std::int64_t player_id = 0;
  std::string name;
  engine::Position position = engine::Position::DesignatedHitter;
  std::string class_text;  // "FR" ... "SR", else "--"
  std::int64_t program_id = 0;
  std::string school;
  std::string nickname;
  std::string primary_color;
  std::string secondary_color;
  std::string line;
  std::string face_key;  // "{id}|{first} {last}|{hometown}, {state}"
  engine::stats::StatCells extra_stats;
};

// Which table the rows come from: the awards (with their team and slot), or the finalists
// (team 1, no slot).
enum class AwardTable { Awards, Finalists };

// A condition on the award alias `a` ("a.year = ?1"), a constant of the caller's code, and the
// values bound to its parameters in order.
struct AwardFilter {
  const char* sql;
  std::vector<std::int64_t> values;
};

// The rows in the order: year, national first, conferences by tier (untiered first) then name,
// then as written. An unknown kind or position is a damaged save; a count out of range in a
// present season row is a database error, while a missing season row reads as zeros.
std::vector<AwardRow> load_awards(db::Connection& connection, AwardTable table,
                                  const AwardFilter& filter);

// "FR", "SO", "JR" or "SR" for a year 1 to 4 past the high-school class; "--" otherwise.
std::string class_text(std::int64_t year, std::int64_t hs_class);

}  // namespace app::stats
