#include "app/recruiting/position_writers.hpp"

#include <string>

namespace app::recruiting {

Json position_code(engine::Position position) { return Json(engine::position_name(position)); }

void write_position_field(Json& object, std::string_view key, engine::Position position) {
  object[std::string(key)] = position_code(position);
}

Json write_colors(std::string_view primary, std::string_view secondary) {
  Json colors = Json::object();
  colors["primary"] = primary;
  colors["secondary"] = secondary;
  return colors;
}

}  // namespace app::recruiting
