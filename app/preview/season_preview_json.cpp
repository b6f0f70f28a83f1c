/*
 * Turns a finished season preview into the JSON object sent as the reply. season_preview_json
 * writes the top-level keys and passes each vector of rows to list, which calls the writer given
 * to it on one item at a time and gathers the results into an array. The writers keep no state and
 * run no queries, so the reply depends only on the struct passed in. Values that may be absent
 * become null under their own key instead of dropping the key, so a reader finds the same keys in
 * each reply.
 */
#include "app/preview/season_preview_json.hpp"

#include <cmath>

#include "app/projection/projection_json.hpp"

namespace app::preview {
namespace {

// JSON has no notation for NaN or infinity, so either becomes null: 0.625 stays 0.625, while the
// result of 0.0 / 0.0 is written as null.
Json finite_or_null(double value) { return std::isfinite(value) ? Json(value) : Json(nullptr); }

// The pair becomes a two-element array read by position, wins first: 12 wins and 4 losses give
// [12,4]. A present 0-0 record is still [0,0], so null means there is no record at all.
Json won_lost(const std::optional<WonLost>& pair) {
  return pair ? Json::array({pair->first, pair->second}) : Json(nullptr);
}

Json unit_json(const UnitRank& unit) {
  Json json = Json::object();
  json["label"] = unit.label;
  json["value"] = finite_or_null(unit.value);
  json["national"] = unit.national;
  json["conference"] = unit.conference;
  // Null has two sources here, no earlier value or one that is not finite. The presence test must
  // come first, because dereferencing an empty optional is undefined.
  json["last"] = unit.last ? finite_or_null(*unit.last) : Json(nullptr);
  return json;
}

Json conference_row_json(const PreviewConferenceRow& row) {
  Json json = Json::object();
  json["program_id"] = row.program_id;
  json["school"] = row.school;
  json["poll_rank"] = or_null(row.poll_rank);
  json["power"] = finite_or_null(row.power);
  json["wins"] = row.wins;
  json["losses"] = row.losses;
  json["conf_wins"] = row.conf_wins;
  json["conf_losses"] = row.conf_losses;
  json["conf_title"] = row.conf_title;
  json["field"] = row.field;
  return json;
}

Json series_json(const PreviewSeries& series) {
  Json json = Json::object();
  json["week"] = series.week;
  json["days"] = series.days;
  json["opponent_id"] = series.opponent_id;
  json["opponent"] = series.opponent;
  json["home"] = series.home;
  json["conference"] = series.conference;
  json["poll_rank"] = or_null(series.poll_rank);
  json["power"] = finite_or_null(series.power);
  json["win_prob"] = finite_or_null(series.win_prob);
  json["expected_wins"] = finite_or_null(series.expected_wins);
  json["record"] = won_lost(series.record);
  return json;
}

Json player_line_json(const PlayerLine& line) {
  Json json = Json::object();
  json["id"] = line.id;
  json["name"] = line.name;
  json["position"] = engine::position_name(line.position);
  json["class"] = line.class_label;
  json["ovr"] = line.ovr;
  json["line"] = line.line;
  json["war"] = line.war ? finite_or_null(*line.war) : Json(nullptr);
  return json;
}

// Serves both the lineup and the staff arrays; the player is nested under its own key, in the same
// shape as a departure.
Json slot_json(const LineupSlot& slot) {
  Json json = Json::object();
  json["slot"] = slot.slot;
  json["player"] = player_line_json(slot.player);
  return json;
}

Json newcomer_json(const Newcomer& n) {
  Json json = Json::object();
  json["id"] = n.id;
  json["name"] = n.name;
  json["position"] = engine::position_name(n.position);
  json["ovr"] = n.ovr;
  json["stars"] = or_null(n.stars);
  json["potential"] = n.potential;
  return json;
}

Json breakout_json(const Breakout& b) {
  Json json = Json::object();
  json["id"] = b.id;
  json["name"] = b.name;
  json["position"] = engine::position_name(b.position);
  json["before"] = b.before;
  json["after"] = b.after;
  return json;
}

// The writer is a parameter, so one loop serves each row type, and items keep their vector order.
// Starting from Json::array() makes an empty vector come out as [] and not as null.
template <class T, class Write>
Json list(const std::vector<T>& items, Write write) {
  Json json = Json::array();
  for (const T& item : items) json.push_back(write(item));
  return json;
}

}  // namespace

Json season_preview_json(const SeasonPreview& p) {
  Json json = Json::object();
  json["year"] = p.year;
  json["school"] = p.school;
  json["conference"] = p.conference;
  json["poll_rank"] = or_null(p.poll_rank);
  json["conf_poll_rank"] = p.conf_poll_rank;
  json["conf_size"] = p.conf_size;
  json["power"] = finite_or_null(p.power);
  json["power_rank"] = p.power_rank;
  json["units"] = list(p.units, unit_json);
  json["projection"] = projection::season_projection_json(p.projection);
  json["conference_table"] = list(p.conference_table, conference_row_json);
  // Without a previous season the whole object is null, so a reader must test it before looking at
  // its fields.
  json["last"] = p.last ? history::season_row_json(*p.last) : Json(nullptr);
  json["last_regular"] = won_lost(p.last_regular);
  json["last_poll_rank"] = or_null(p.last_poll_rank);
  json["schedule"] = list(p.schedule, series_json);
  json["sos_rank"] = p.sos_rank;
  json["home_games"] = p.home_games;
  json["away_games"] = p.away_games;
  json["ranked_series"] = p.ranked_series;
  json["returning"] = p.returning;
  json["newcomers"] = list(p.newcomers, newcomer_json);
  json["departures"] = list(p.departures, player_line_json);
  json["war_returning"] = p.war_returning ? finite_or_null(*p.war_returning) : Json(nullptr);
  json["lineup"] = list(p.lineup, slot_json);
  json["staff"] = list(p.staff, slot_json);
  json["breakouts"] = list(p.breakouts, breakout_json);
  json["outlook"] = p.outlook;
  return json;
}

}  // namespace app::preview
