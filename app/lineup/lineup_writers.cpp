/*
 * Builds the JSON pieces for lineup cards, readiness and season statistics. Functions that take an
 * object attach their result to it under a key; the others return it for the caller to place.
 * Missing optional values, and the reals checked for being finite, are written as null rather than
 * left out, so the set of keys stays the same whatever the data.
 */
#include "app/lineup/lineup_writers.hpp"

#include <cmath>
#include <string>

#include "app/recruiting/position_writers.hpp"

namespace app::lineup {
namespace {

// JSON has no form for NaN or infinity, so such a value becomes null instead of reaching the
// output as a number.
Json finite_or_null(double x) { return std::isfinite(x) ? Json(x) : Json(nullptr); }

// An empty optional becomes an explicit null; an id of 0 is still written as 0, since the test is
// on presence, not on value.
template <class T>
Json id_or_null(const std::optional<T>& id) {
  return id ? Json(*id) : Json(nullptr);
}

}  // namespace

void write_hand_field(Json& object, std::string_view key, engine::sim::Hand hand) {
  object[std::string(key)] = engine::sim::hand_name(hand);
}

Json write_readiness(const engine::sim::Readiness& readiness) {
  Json out = Json::object();
  out["percent"] = readiness.percent;
  out["pitches_7_days"] = readiness.pitches_7_days;
  out["consecutive_days"] = readiness.consecutive_days;
  out["pitched_today"] = readiness.pitched_today;
  out["start_available"] = readiness.start_available;
  out["relief_available"] = readiness.relief_available;
  out["start_ready_in"] = readiness.start_ready_in;
  out["relief_ready_in"] = readiness.relief_ready_in;
  return out;
}

// The card's optional parts keep their keys: a card without closer, setup man or depth gives null
// for the first two and an empty array for depth.
void write_card_field(Json& object, std::string_view key, const engine::sim::LineupCard& card) {
  Json out = Json::object();
  write_slots(out, "order", card.order);
  out["rotation"] = card.rotation;
  out["closer"] = id_or_null(card.closer);
  out["setup"] = id_or_null(card.setup);
  out["depth"] = write_depth_rows(card.depth);
  object[std::string(key)] = std::move(out);
}

// The list keeps the span's order, which for a batting order is the batting place: the first entry
// bats first. The places themselves are not written out as numbers.
void write_slots(Json& object, std::string_view key, std::span<const engine::sim::Slot> slots) {
  Json list = Json::array();
  for (const engine::sim::Slot& slot : slots) {
    Json entry = Json::object();
    entry["player_id"] = slot.player_id;
    recruiting::write_position_field(entry, "position", slot.position);
    list.push_back(std::move(entry));
  }
  object[std::string(key)] = std::move(list);
}

// A row without a backup keeps its position and rest_below and has null as its backup.
Json write_depth_rows(std::span<const engine::sim::Depth> rows) {
  Json list = Json::array();
  for (const engine::sim::Depth& row : rows) {
    Json entry = Json::object();
    recruiting::write_position_field(entry, "position", row.position);
    entry["backup"] = id_or_null(row.backup);
    entry["rest_below"] = row.rest_below;
    list.push_back(std::move(entry));
  }
  return list;
}

// The position is written straight from the line, without the position writer that the fielding
// row uses. war is the one value here that can turn into null.
Json write_season_batting_line(const projection::SeasonBattingLine& line) {
  const engine::stats::SeasonBatting& c = line.counts;
  Json json = Json::object();
  json["player_id"] = line.player_id;
  json["name"] = line.name;
  json["position"] = line.position;
  json["g"] = c.g;
  json["pa"] = c.pa;
  json["ab"] = c.ab;
  json["r"] = c.r;
  json["h"] = c.h;
  json["doubles"] = c.doubles;
  json["triples"] = c.triples;
  json["hr"] = c.hr;
  json["rbi"] = c.rbi;
  json["bb"] = c.bb;
  json["so"] = c.so;
  json["hbp"] = c.hbp;
  json["sb"] = c.sb;
  json["cs"] = c.cs;
  json["sf"] = c.sf;
  json["war"] = finite_or_null(line.war);
  return json;
}

Json write_season_pitching_line(const projection::SeasonPitchingLine& line) {
  const engine::stats::SeasonPitching& c = line.counts;
  Json json = Json::object();
  json["player_id"] = line.player_id;
  json["name"] = line.name;
  json["position"] = line.position;
  json["g"] = c.g;
  json["gs"] = c.gs;
  json["w"] = c.w;
  json["l"] = c.l;
  json["sv"] = c.sv;
  json["outs"] = c.outs;
  json["h"] = c.h;
  json["r"] = c.r;
  json["er"] = c.er;
  json["bb"] = c.bb;
  json["so"] = c.so;
  json["hr"] = c.hr;
  json["hbp"] = c.hbp;
  json["fip_base"] = finite_or_null(line.fip_base);
  json["war"] = finite_or_null(line.war);
  return json;
}

// The five values from oaa to frm are checked one by one, so a single one that is not finite turns
// into null and the rest keep their numbers.
Json write_season_fielding_row(const projection::SeasonFieldingRow& row) {
  const engine::stats::FieldingLine& f = row.line;
  Json json = Json::object();
  json["player_id"] = row.player_id;
  json["name"] = row.name;
  json["year"] = f.year;
  json["program_id"] = f.program_id;
  recruiting::write_position_field(json, "position", f.position);
  json["g"] = f.g;
  json["pa"] = f.pa;
  json["outs"] = f.outs;
  json["po"] = f.po;
  json["a"] = f.a;
  json["e"] = f.e;
  json["oaa"] = finite_or_null(f.oaa);
  json["fld"] = finite_or_null(f.fld);
  json["rng"] = finite_or_null(f.rng);
  json["arm"] = finite_or_null(f.arm);
  json["frm"] = finite_or_null(f.frm);
  return json;
}

void write_batting_stats_field(Json& object, std::string_view key,
                               const std::optional<projection::SeasonBattingLine>& line) {
  object[std::string(key)] = line ? write_season_batting_line(*line) : Json(nullptr);
}

void write_pitching_stats_field(Json& object, std::string_view key,
                                const std::optional<projection::SeasonPitchingLine>& line) {
  object[std::string(key)] = line ? write_season_pitching_line(*line) : Json(nullptr);
}

}  // namespace app::lineup
