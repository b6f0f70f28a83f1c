/*
 * Builds the JSON object for an award row, handing the award kind, the position and the colors to
 * writers shared with other views so that their form is decided in one place. A list is the same
 * object repeated for each row.
 */
#include "app/stats/award_row_json.hpp"

#include "app/career/optional_json.hpp"
#include "app/history/view_fields.hpp"
#include "app/recruiting/position_writers.hpp"

namespace app::stats {

Json write_award_row(const AwardRow& row) {
  Json out;
  out["year"] = row.year;
  history::write_award_kind_field(out, row.kind);
  out["conference_id"] = career::optional_json(row.conference_id);
  out["conference"] = career::optional_json(row.conference);
  out["team"] = row.team;
  out["slot"] = career::optional_json(row.slot);
  out["player_id"] = row.player_id;
  out["name"] = row.name;
  recruiting::write_position_field(out, "position", row.position);
  out["class"] = row.class_text;
  out["program_id"] = row.program_id;
  out["school"] = row.school;
  out["nickname"] = row.nickname;
  history::write_colors_field(out, {row.primary_color, row.secondary_color});
  out["line"] = row.line;
  out["face_key"] = row.face_key;
  // Starting from an array makes a row without cells give [], where a default Json would give
  // null.
  Json cells = Json::array();
  for (const auto& [value, label] : row.extra_stats) cells.push_back(Json::array({value, label}));
  out["extra_stats"] = std::move(cells);
  return out;
}

Json write_award_rows(const std::vector<AwardRow>& rows) {
  // No rows likewise give [], not null.
  Json out = Json::array();
  for (const AwardRow& row : rows) out.push_back(write_award_row(row));
  return out;
}

}  // namespace app::stats
