/*
 * Builds the small JSON pieces that replies share. recruit_json writes its position through
 * write_position_field, and that goes through position_code, so a position is spelled in one
 * place.
 */
#include "app/recruiting/position_writers.hpp"

#include <string>

namespace app::recruiting {

Json position_code(engine::Position position) { return Json(engine::position_name(position)); }

void write_position_field(Json& object, std::string_view key, engine::Position position) {
  // If the key is already present, its value is replaced.
  object[std::string(key)] = position_code(position);
}

Json write_colors(std::string_view primary, std::string_view secondary) {
  Json colors = Json::object();
  colors["primary"] = primary;
  colors["secondary"] = secondary;
  return colors;
}

Json recruit_json(std::int64_t recruit_id, const std::string& name, engine::Position position,
                  std::uint8_t stars) {
  Json json = Json::object();
  json["recruit_id"] = recruit_id;
  json["name"] = name;
  write_position_field(json, "position", position);
  json["stars"] = stars;
  return json;
}

}  // namespace app::recruiting
