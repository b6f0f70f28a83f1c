/*
 * Turns a projection into reply JSON, either whole or cut down to the three odds that are cached
 * and shown in standings. The key names are what readers of the replies look up, so renaming one
 * changes the reply.
 */
#include "app/projection/projection_json.hpp"

namespace app::projection {

Json standings_odds_json(const StandingsOdds& odds) {
  Json json = Json::object();
  json["conf_title"] = odds.conf_title;
  json["field"] = odds.field;
  json["cws"] = odds.cws;
  return json;
}

// The braces fill by position: this order must match that of the fields in StandingsOdds.
StandingsOdds odds_of(const engine::projection::SeasonProjection& projection) {
  return {projection.conf_title, projection.field, projection.cws};
}

Json season_projection_json(const engine::projection::SeasonProjection& p) {
  Json json = Json::object();
  json["wins"] = p.wins;
  json["losses"] = p.losses;
  json["conf_wins"] = p.conf_wins;
  json["conf_losses"] = p.conf_losses;
  json["conf_place"] = p.conf_place;
  json["win_counts"] = p.win_counts;
  json["conf_title"] = p.conf_title;
  json["conf_tournament"] = p.conf_tournament;
  json["field"] = p.field;
  json["national_seed"] = p.national_seed;
  json["super_regional"] = p.super_regional;
  json["cws"] = p.cws;
  json["champion"] = p.champion;
  return json;
}

}  // namespace app::projection
