/*
 * Turns program cards and rated players into replies, as a Json tree or, for the league's rating
 * rows, as text appended to a string. A player's keys are listed once, in a template that runs
 * over either writer: JsonFields fills a tree and ObjectText writes text. A key added or moved
 * there therefore changes both forms.
 */
#include "app/roster/roster_json.hpp"

#include <string_view>
#include <utility>

#include "app/dispatch/object_text.hpp"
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

// The number of keys player_fields writes. It only sizes the reservation, so a wrong count costs
// memory or a reallocation, not a key.
constexpr std::size_t kPlayerKeys = 12;

// A tree's members, written as ObjectText writes them, so both forms share one list of keys.
class JsonFields {
 public:
  explicit JsonFields(Json::object_t& fields) : fields_(fields) {}
  JsonFields& integer(const char* key, std::int64_t value) {
    append_field(fields_, key, value);
    return *this;
  }
  JsonFields& text(const char* key, std::string_view value) {
    append_field(fields_, key, value);
    return *this;
  }
  JsonFields& integers(const char* key, const engine::RatingList& values) {
    append_field(fields_, key, values);
    return *this;
  }

 private:
  // Borrowed: the tree must outlive the writer.
  Json::object_t& fields_;
};

// Fields needs integer, text and integers, each returning the writer. Handing the writer back lets
// append_player_ratings_row chain its own keys after the player's.
template <class Fields>
Fields& player_fields(Fields& fields, const RosterPlayer& player) {
  return fields.integer("id", player.id)
      .text("first_name", player.first_name)
      .text("last_name", player.last_name)
      .text("position", engine::position_name(player.position))
      .text("class", player.class_label)
      .text("bats", player.bats)
      .text("throws", player.throws)
      .text("hometown", player.hometown)
      .text("home_state", player.home_state)
      .text("potential", player.potential)
      .integer("ovr", player.ovr)
      .integers("ratings", player.ratings);
}

}  // namespace

Json roster_player_json(const RosterPlayer& player) {
  Json json(Json::value_t::object);
  // get_ref throws unless the value already holds an object, hence the explicit type above. The
  // reference reaches into json itself, so what the writer adds is in the returned tree.
  auto& fields = json.get_ref<Json::object_t&>();
  fields.reserve(kPlayerKeys);
  JsonFields writer(fields);
  player_fields(writer, player);
  return json;
}

Json roster_players_json(std::span<const RosterPlayer> players) {
  Json json = Json::array();
  for (const RosterPlayer& player : players) json.push_back(roster_player_json(player));
  return json;
}

// Writes one object without a separator; player_ratings_text adds the commas and brackets.
void append_player_ratings_row(std::string& out, const PlayerRatingsRow& row) {
  dispatch::ObjectText object(out);
  player_fields(object, row.player)
      .integer("program_id", row.program_id)
      .text("school", row.school)
      .integer("conference_id", row.conference_id)
      .text("conference", row.conference);
}

}  // namespace app::roster
