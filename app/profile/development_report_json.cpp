/*
 * Writes a loaded development report as JSON, without queries. development_report_json builds the
 * players array through entry_json, which adds a nested factor breakdown where one exists, and
 * then writes the program's inputs or null. Players keep the order in which the loader sorted
 * them.
 */
#include "app/profile/development_report.hpp"
#include "app/recruiting/position_writers.hpp"

namespace app::profile {
namespace {

// Several names occur at two levels: "staff" inside "points" comes from g.points, while the outer
// "staff" comes from g itself, so the two objects must not be merged.
Json breakdown_json(const engine::GrowthBreakdown& g) {
  Json points = Json::object();
  points["grade"] = g.points.grade;
  points["staff"] = g.points.staff;
  points["budget"] = g.points.budget;
  points["facility"] = g.points.facility;
  points["play"] = g.points.play;
  points["roll"] = g.points.roll;
  points["ceiling"] = g.points.ceiling;
  Json json = Json::object();
  json["points"] = std::move(points);
  json["gain"] = g.gain;
  json["staff"] = g.staff;
  json["budget"] = g.budget;
  json["facility"] = g.facility;
  json["play"] = g.play;
  json["roll"] = g.roll;
  json["facility_level"] = g.facility_level;
  json["share"] = g.share;
  return json;
}

Json entry_json(const DevelopmentEntry& entry) {
  Json json = Json::object();
  json["player_id"] = entry.player_id;
  json["name"] = entry.name;
  json["position"] = recruiting::position_code(entry.position);
  json["class"] = entry.class_label;
  json["potential"] = entry.potential;
  json["ovr_before"] = entry.ovr_before;
  json["ovr_after"] = entry.ovr_after;
  json["expected"] = entry.expected;
  Json ratings = Json::array();
  for (const RatingChange& change : entry.ratings)
    ratings.push_back(Json{
        {"name", std::string(change.name)}, {"before", change.before}, {"after", change.after}});
  json["ratings"] = std::move(ratings);
  // Null when the growth could not be taken apart; the overall ratings and "expected" are still
  // written for that player.
  json["factors"] = entry.factors ? breakdown_json(*entry.factors) : Json(nullptr);
  return json;
}

Json facility_json(const std::optional<FacilityEffect>& effect) {
  if (!effect) return nullptr;
  return Json{{"level", effect->level}, {"multiplier", effect->multiplier}};
}

Json inputs_json(const DevelopmentInputs& inputs) {
  Json json = Json::object();
  json["staff_rating"] = inputs.staff_rating;
  json["budget"] = inputs.budget;
  json["staff"] = inputs.multipliers.staff();
  // The multiplier for the budget is written as "money" because "budget" already holds the amount
  // itself.
  json["money"] = inputs.multipliers.budget();
  // Either facility may be null on its own, as each is filled from a different group of players.
  json["indoor"] = facility_json(inputs.indoor);
  json["dev_center"] = facility_json(inputs.dev_center);
  return json;
}

}  // namespace

Json development_report_json(const DevelopmentReport& report) {
  Json players = Json::array();
  for (const DevelopmentEntry& entry : report.players) players.push_back(entry_json(entry));
  Json json = Json::object();
  json["players"] = std::move(players);
  json["program"] = report.program ? inputs_json(*report.program) : Json(nullptr);
  return json;
}

}  // namespace app::profile
