#include "app/roster/roster_json.hpp"

#include <utility>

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

namespace {

constexpr std::size_t kPlayerKeys = 12;
constexpr std::size_t kRatingsRowKeys = kPlayerKeys + 4;

void append_player_fields(Json::object_t& fields, const RosterPlayer& player) {
  append_field(fields, "id", player.id);
  append_field(fields, "first_name", player.first_name);
  append_field(fields, "last_name", player.last_name);
  append_field(fields, "position", engine::position_name(player.position));
  append_field(fields, "class", player.class_label);
  append_field(fields, "bats", player.bats);
  append_field(fields, "throws", player.throws);
  append_field(fields, "hometown", player.hometown);
  append_field(fields, "home_state", player.home_state);
  append_field(fields, "potential", player.potential);
  append_field(fields, "ovr", player.ovr);
  append_field(fields, "ratings", player.ratings);
}

}  // namespace

Json roster_player_json(const RosterPlayer& player) {
  Json json(Json::value_t::object);
  auto& fields = json.get_ref<Json::object_t&>();
  fields.reserve(kPlayerKeys);
  append_player_fields(fields, player);
  return json;
}

Json roster_players_json(std::span<const RosterPlayer> players) {
  Json json = Json::array();
  for (const RosterPlayer& player : players) json.push_back(roster_player_json(player));
  return json;
}

Json player_ratings_row_json(const PlayerRatingsRow& row) {
  Json json(Json::value_t::object);
  auto& fields = json.get_ref<Json::object_t&>();
  fields.reserve(kRatingsRowKeys);
  append_player_fields(fields, row.player);
  append_field(fields, "program_id", row.program_id);
  append_field(fields, "school", row.school);
  append_field(fields, "conference_id", row.conference_id);
  append_field(fields, "conference", row.conference);
  return json;
}

}  // namespace app::roster
