// hometown_map: where a program's players come from, current and former. Only reads.
#include "app/dispatch/command.hpp"
#include "app/profile/hometown_map_store.hpp"
#include "app/world/caller_ids.hpp"

namespace app::profile {
namespace {

Json player_json(const HometownPlayer& player) {
  Json json = Json::object();
  json["id"] = player.id;
  json["first_name"] = player.first_name;
  json["last_name"] = player.last_name;
  json["position"] = player.position;
  json["hometown"] = player.hometown;
  json["home_state"] = player.home_state;
  json["lat"] = player.lat;
  json["lon"] = player.lon;
  json["miles"] = player.miles;
  // Both years come from the player's seasons with this program, so a rostered player who has no
  // season row yet gets null for each.
  json["first_year"] = or_null(player.first_year);
  json["last_year"] = or_null(player.last_year);
  json["current"] = player.current;
  return json;
}

Json hometown_map(OpenSave& save, const std::int64_t& program_id) {
  // Runs before the campus and player queries, so an id it rejects goes no further.
  world::require_program_id(save.connection, program_id);
  // Loaded ahead of the players because each player's miles are measured from this campus; the
  // reply carries the same coordinates.
  const Campus campus = load_campus(save.connection, program_id);
  Json reply = Json::object();
  reply["campus"] = Json{
      {"city", campus.city}, {"state", campus.state}, {"lat", campus.lat}, {"lon", campus.lon}};
  Json players = Json::array();
  // Current and former players share one array in order of player id, told apart by "current".
  for (const HometownPlayer& player : load_hometown_players(save.connection, program_id, campus))
    players.push_back(player_json(player));
  reply["players"] = std::move(players);
  return reply;
}

const dispatch::Command<"hometown_map"> hometown_map_cmd(
    dispatch::argument<std::int64_t>("programId"), hometown_map);

}  // namespace
}  // namespace app::profile
