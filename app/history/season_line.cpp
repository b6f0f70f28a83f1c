/*
 * Writes a season as a JSON object whose keys appear in the order they are assigned, so moving a
 * line changes the reply.
 */
#include "app/history/season_line.hpp"

#include <string>

#include "app/history/finish_field.hpp"

namespace app::history {

Json write_history_season(const HistorySeason& season) {
  Json line = Json::object();
  line["program_id"] = season.program_id;
  line["school"] = season.school;
  line["conference"] = season.conference;
  line["w"] = season.w;
  line["l"] = season.l;
  line["conf_w"] = season.conf_w;
  line["conf_l"] = season.conf_l;
  // A season without a rank still gets the key, with null as its value.
  line["rpi_rank"] = or_null(season.rpi_rank);
  write_finish_field(line, "finish", season.finish);
  return line;
}

void write_history_season_field(Json& object, std::string_view key, const HistorySeason* season) {
  object[std::string(key)] = season ? write_history_season(*season) : Json(nullptr);
}

}  // namespace app::history
