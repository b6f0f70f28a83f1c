/*
 * Turns a finished LineupView into the JSON answer, working from the outside in: write_lineup_view
 * fills the top object and calls helpers for the rows, cards and lists. Cards, hands, statistics
 * and readiness go through the lineup writers. The weekly-starts table is not part of the view; it
 * is fetched here while writing, and its first use in a process builds it.
 */
#include "app/lineup/lineup_view_json.hpp"

#include <cmath>

#include "app/lineup/lineup_writers.hpp"
#include "app/recruiting/position_writers.hpp"
#include "app/stats/fielding_line_json.hpp"

namespace app::lineup {
namespace {

using recruiting::write_position_field;

// A hitter without a batting line this year still gets the stats key, with null as its value.
Json hitter_json(const HitterRow& row) {
  Json out = Json::object();
  out["player_id"] = row.player_id;
  out["name"] = row.name;
  write_position_field(out, "listed", row.listed);
  write_hand_field(out, "bats", row.bats);
  out["ovr_at"] = row.ovr_at;
  out["batting"] = row.batting;
  out["fielding"] = row.fielding;
  write_batting_stats_field(out, "stats", row.stats);
  stats::write_fielding_line(out, "fielding_stats", row.fielding_stats);
  out["condition"] = row.condition;
  return out;
}

Json pitcher_json(const PitcherRow& row) {
  Json out = Json::object();
  out["player_id"] = row.player_id;
  out["name"] = row.name;
  write_position_field(out, "listed", row.listed);
  out["sp"] = row.sp;
  out["rp"] = row.rp;
  out["stamina"] = row.stamina;
  out["pitching"] = row.pitching;
  write_pitching_stats_field(out, "stats", row.stats);
  out["readiness"] = write_readiness(row.readiness);
  out["start_limit"] = row.start_limit;
  out["relief_limit"] = row.relief_limit;
  return out;
}

}  // namespace

Json write_lineup_view(const LineupView& view) {
  Json out = Json::object();
  out["custom"] = view.custom;
  write_card_field(out, "card", view.card);
  write_card_field(out, "auto", view.auto_card);
  Json hitters = Json::array();
  for (const HitterRow& row : view.hitters) hitters.push_back(hitter_json(row));
  out["hitters"] = std::move(hitters);
  Json pitchers = Json::array();
  for (const PitcherRow& row : view.pitchers) pitchers.push_back(pitcher_json(row));
  out["pitchers"] = std::move(pitchers);
  out["readiness_day"] = view.readiness_day;
  // Null tells the reader that no unplayed game of the program was found; readiness_day is filled
  // all the same.
  out["next_game_day"] = view.next_game_day ? Json(*view.next_game_day) : Json(nullptr);
  write_sits(out, view.sits);
  write_weekly_starts(out, weekly_starts_by_code());
  return out;
}

void write_sits(Json& object, std::span<const Sit> sits) {
  Json list = Json::array();
  for (const Sit& sit : sits) {
    Json entry = Json::object();
    entry["player_id"] = sit.player_id;
    entry["replaced_by"] = sit.replaced_by;
    write_position_field(entry, "position", sit.position);
    list.push_back(std::move(entry));
  }
  object["sits"] = std::move(list);
}

void write_weekly_starts(Json& object, const WeeklyStarts& table) {
  Json lists = Json::array();
  for (const auto& row : table) {
    Json list = Json::array();
    for (double games : row) list.push_back(std::isfinite(games) ? Json(games) : Json(nullptr));
    lists.push_back(std::move(list));
  }
  object["weekly_starts"] = std::move(lists);
}

}  // namespace app::lineup
