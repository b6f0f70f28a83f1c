#include "app/roster/roster_json.hpp"

#include "engine/position.hpp"

namespace app::roster {

Json program_card_json(const ProgramCard& card) {
  Json json = Json::object();
  json["id"] = card.id;
  json["school"] = card.school;
  json["nickname"] = card.nickname;
  json["conference"] = card.conference;
  json["city"] = card.city;
  json["state"] = card.state;
  json["prestige"] = card.prestige;
  json["team_ovr"] = card.team_ovr;
  Json colors = Json::object();
  colors["primary"] = card.primary_color;
  colors["secondary"] = card.secondary_color;
  json["colors"] = std::move(colors);
  return json;
}

Json program_cards_json(std::span<const ProgramCard> cards) {
  Json json = Json::array();
  for (const ProgramCard& card : cards) json.push_back(program_card_json(card));
  return json;
}

Json roster_player_json(const RosterPlayer& player) {
  Json json = Json::object();
  json["id"] = player.id;
  json["first_name"] = player.first_name;
  json["last_name"] = player.last_name;
  json["position"] = engine::position_name(player.position);
  json["class"] = player.class_label;
  json["bats"] = player.bats;
  json["throws"] = player.throws;
  json["hometown"] = player.hometown;
  json["home_state"] = player.home_state;
  json["potential"] = player.potential;
  json["ovr"] = player.ovr;
  json["ratings"] = player.ratings;
  return json;
}

Json roster_players_json(std::span<const RosterPlayer> players) {
  Json json = Json::array();
  for (const RosterPlayer& player : players) json.push_back(roster_player_json(player));
  return json;
}

Json player_ratings_row_json(const PlayerRatingsRow& row) {
  Json json = roster_player_json(row.player);
  json["program_id"] = row.program_id;
  json["school"] = row.school;
  json["conference_id"] = row.conference_id;
  json["conference"] = row.conference;
  return json;
}

}  // namespace app::roster
