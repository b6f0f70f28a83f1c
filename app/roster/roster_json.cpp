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

// Keys appended in reply order without looking among those written before: the league's rating
// table writes ten thousand of these objects.
template <class Value>
void append(Json::object_t& fields, const char* key, Value&& value) {
  fields.emplace_back(key, std::forward<Value>(value));
}

void append_player_fields(Json::object_t& fields, const RosterPlayer& player) {
  append(fields, "id", player.id);
  append(fields, "first_name", player.first_name);
  append(fields, "last_name", player.last_name);
  append(fields, "position", engine::position_name(player.position));
  append(fields, "class", player.class_label);
  append(fields, "bats", player.bats);
  append(fields, "throws", player.throws);
  append(fields, "hometown", player.hometown);
  append(fields, "home_state", player.home_state);
  append(fields, "potential", player.potential);
  append(fields, "ovr", player.ovr);
  append(fields, "ratings", player.ratings);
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
  append(fields, "program_id", row.program_id);
  append(fields, "school", row.school);
  append(fields, "conference_id", row.conference_id);
  append(fields, "conference", row.conference);
  return json;
}

}  // namespace app::roster
