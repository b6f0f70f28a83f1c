/*
 * Turns a finished PlayerCard into the JSON reply of the profile without touching the save. Small
 * helpers build the nested program, honour and booster objects and the arrays, and
 * player_card_json sets them beside the plain fields of the row. Parts that may be absent, such as
 * the program, the signing and the booster link, are written as null, so their keys stay in place.
 */
#include "app/profile/player_card.hpp"
#include "app/recruiting/position_writers.hpp"
#include "app/stats/fielding_line_json.hpp"

namespace app::profile {
namespace {

Json position_or_null(const std::optional<engine::Position>& position) {
  return position ? recruiting::position_code(*position) : Json(nullptr);
}

Json program_json(const ProgramRef& program) {
  Json json = Json::object();
  json["id"] = program.id;
  json["school"] = program.school;
  json["nickname"] = program.nickname;
  json["conference"] = program.conference;
  history::write_colors_field(json, program.colors);
  return json;
}

Json honor_json(const Honor& honor) {
  Json json = Json::object();
  json["year"] = honor.year;
  history::write_award_kind_field(json, honor.kind);
  json["conference"] = or_null(honor.conference);
  json["team"] = honor.team;
  json["slot"] = or_null(honor.slot);
  return json;
}

Json booster_json(const BoosterLink& booster) {
  Json json = Json::object();
  json["program_id"] = booster.program_id;
  json["school"] = booster.school;
  json["joined"] = booster.joined;
  json["left"] = or_null(booster.left);
  return json;
}

// Starts from an empty array, so a player with no games or honours gets [] and not null; entries
// keep the order of the vector.
template <class T, class Write>
Json list_json(const std::vector<T>& items, Write write) {
  Json list = Json::array();
  for (const T& item : items) list.push_back(write(item));
  return list;
}

}  // namespace

Json player_card_json(const PlayerCard& card) {
  const PlayerRow& row = card.row;
  // The same test by which build_player_card leaves ovr empty, so overall, potential and ratings
  // are withheld together. A change to one place has to be made in the other.
  const bool unsigned_player = card.shown.status == "unsigned";
  Json json = Json::object();
  json["id"] = card.id;
  json["first_name"] = row.first_name;
  json["last_name"] = row.last_name;
  json["position"] = recruiting::position_code(row.position);
  // Null unless he is shown as rostered, while "position" above is the listed one and is written
  // for everybody.
  json["playing"] = position_or_null(card.playing);
  json["class"] = card.shown.class_label;
  json["status"] = card.shown.status;
  json["bats"] = row.bats;
  json["throws"] = row.throws;
  json["hometown"] = row.hometown;
  json["home_state"] = row.home_state;
  json["program"] = row.program ? program_json(*row.program) : Json(nullptr);
  json["stars"] = or_null(row.stars);
  json["national_rank"] = or_null(row.national_rank);
  json["position_rank"] = or_null(row.position_rank);
  json["recruit_position"] = position_or_null(row.recruit_position);
  // A pair in fixed order, year then wave: a signing in wave 2 of 2031 becomes [2031, 2].
  json["signed"] =
      card.signing ? Json::array({card.signing->year, card.signing->wave}) : Json(nullptr);
  json["potential"] = unsigned_player ? Json(nullptr) : Json(row.potential);
  json["ovr"] = or_null(card.ovr);
  json["ratings"] = unsigned_player ? Json(nullptr) : Json(row.ratings);
  json["seasons"] = list_json(card.seasons, season_line_json);
  stats::write_fielding_line(json, "fielding", card.fielding);
  json["games"] = list_json(card.games, game_log_entry_json);
  json["rating_history"] = list_json(card.rating_history, rating_history_entry_json);
  json["honors"] = list_json(card.honors, honor_json);
  json["booster"] = card.booster ? booster_json(*card.booster) : Json(nullptr);
  return json;
}

}  // namespace app::profile
