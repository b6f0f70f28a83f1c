/*
 * Turns a filled GameView into one JSON value. serialize_game_view is the entry point; it calls a
 * writer for each nested record, and each writer builds its own value and returns it for the
 * caller to place under a key. Nothing is kept between calls and the view is only read. The
 * assignments run in the order the keys are promised in, so moving a line can change the reply.
 */
#include "app/gameday/game_view_json.hpp"

#include <cmath>
#include <string>

#include "app/gameday/action_records.hpp"
#include "app/lineup/lineup_writers.hpp"
#include "app/recruiting/position_writers.hpp"

namespace app::gameday {
namespace {

using namespace engine::sim;

// Indexed by the numeric value of a substitution's kind, so the order here has to follow the enum:
// value 1 gives "pinch_hitter". A kind that is added or moved in the enum needs the same change
// here.
constexpr std::array<std::string_view, 5> kSubKinds = {"pitcher", "pinch_hitter", "pinch_runner",
                                                       "defense", "switch"};

using Counts = std::initializer_list<std::pair<const char*, std::uint32_t>>;

// JSON has no way to write NaN or infinity, so those become null, while a finite 0.25 stays a
// number. Floating-point fields written in this code go through here.
Json real(double x) { return std::isfinite(x) ? Json(x) : Json(nullptr); }

// Keeps the key in the reply when there is no value, with null under it. The test is for presence
// and not for truth: an optional holding 0 is written as 0. `write` runs only when a value exists,
// so it never has to handle the empty case.
template <class T, class Write>
Json optional_json(const std::optional<T>& value, Write write) {
  return value ? write(*value) : Json(nullptr);
}

Json team_header_json(const TeamHeader& team) {
  Json out = Json::object();
  out["program_id"] = team.program_id;
  out["school"] = team.school;
  out["nickname"] = team.nickname;
  out["colors"] = recruiting::write_colors(team.primary_color, team.secondary_color);
  out["w"] = team.w;
  out["l"] = team.l;
  return out;
}

// Hitters and pitchers share one shape: what does not apply to a player is left empty in the
// record and shows up as null, so a reader tests for null and not for a missing key.
Json player_json(const GamePlayer& player) {
  Json out = Json::object();
  out["name"] = player.name;
  out["last"] = player.last;
  out["face_key"] = player.face_key;
  out["class"] = player.class_code;
  recruiting::write_position_field(out, "listed", player.listed);
  lineup::write_hand_field(out, "hand", player.hand);
  out["ratings"] = player.ratings;
  out["ovr"] = player.ovr;
  out["condition"] = optional_json(player.condition, [](std::uint8_t c) { return Json(c); });
  out["readiness"] = optional_json(player.readiness, lineup::write_readiness);
  out["limit"] = optional_json(player.limit, [](std::uint32_t l) { return Json(l); });
  lineup::write_batting_stats_field(out, "batting", player.batting);
  lineup::write_pitching_stats_field(out, "pitching", player.pitching);
  return out;
}

// Each number is checked by itself, so one that is not finite becomes null without losing the
// other two.
Json odds_json(const Odds& odds) {
  return Json{{"reach", real(odds.reach)}, {"k", real(odds.k)}, {"hr", real(odds.hr)}};
}

// Starts from an explicit array because a default Json is null; with no entries the result is
// therefore [] and not null. The entries keep the order of the vector.
Json odds_entries_json(const std::vector<OddsEntry>& entries) {
  Json list = Json::array();
  for (const OddsEntry& entry : entries)
    list.push_back(Json{{"id", entry.id}, {"odds", odds_json(entry.odds)}});
  return list;
}

Json batting_json(const BattingLine& line) {
  Json out = Json::object();
  out["player_id"] = line.player_id;
  recruiting::write_position_field(out, "position", line.position);
  out["entered"] = optional_json(line.entered, [](Entered e) { return Json(entered_name(e)); });
  // The whole-number counters go through one list of key and value pairs, and their place in the
  // list is the order they are assigned in. A new counter needs one more pair here.
  for (const auto& [key, value] : Counts{{"pa", line.pa},
                                         {"ab", line.ab},
                                         {"r", line.r},
                                         {"h", line.h},
                                         {"doubles", line.doubles},
                                         {"triples", line.triples},
                                         {"hr", line.hr},
                                         {"rbi", line.rbi},
                                         {"bb", line.bb},
                                         {"so", line.so},
                                         {"hbp", line.hbp},
                                         {"sb", line.sb},
                                         {"cs", line.cs},
                                         {"sf", line.sf},
                                         {"sh", line.sh},
                                         {"fo", line.fo},
                                         {"po", line.po},
                                         {"a", line.a},
                                         {"e", line.e}})
    out[key] = value;
  // These are fractional, so they stay out of the list above: its values are unsigned 32-bit
  // integers, and 0.7 would be cut to 0 there.
  out["oaa"] = real(line.oaa);
  out["rng"] = real(line.range_runs);
  out["arm"] = real(line.arm);
  out["frm"] = real(line.frm);
  out["fld"] = real(line.fld);
  return out;
}

Json pitching_json(const StoredPitchingLine& line) {
  Json out = Json::object();
  out["player_id"] = line.player_id;
  out["started"] = line.started;
  for (const auto& [key, value] : Counts{{"outs", line.outs},
                                         {"bf", line.bf},
                                         {"pitches", line.pitches},
                                         {"h", line.h},
                                         {"r", line.r},
                                         {"er", line.er},
                                         {"bb", line.bb},
                                         {"so", line.so},
                                         {"hbp", line.hbp},
                                         {"hr", line.hr}})
    out[key] = value;
  out["def"] = real(line.def);
  // A pitcher without a decision gets null here; the key is still written.
  out["decision"] = optional_json(line.decision, [](Decision d) { return Json(decision_name(d)); });
  return out;
}

// Builds the lineup, batting and pitching arrays in local values first and moves them in, which
// avoids copying whole arrays. All three keep the order of the snapshot's vectors.
Json team_box_json(const TeamSnapshot& team) {
  Json lineup = Json::array();
  for (const LineupSnapshot& entry : team.lineup) {
    Json spot = Json::object();
    spot["id"] = entry.id;
    recruiting::write_position_field(spot, "position", entry.position);
    lineup.push_back(std::move(spot));
  }
  Json out = Json::object();
  out["lineup"] = std::move(lineup);
  out["up"] = team.up;
  out["pitcher"] = Json{{"id", team.pitcher.id},
                        {"pitches", team.pitcher.pitches},
                        {"limit", team.pitcher.limit},
                        {"fatigue", real(team.pitcher.fatigue)}};
  out["bench"] = team.bench;
  out["bullpen"] = team.bullpen;
  out["runs"] = team.runs;
  out["hits"] = team.hits;
  out["errors"] = team.errors;
  out["innings"] = team.innings;
  Json batting = Json::array();
  for (const BattingLine& line : team.batting) batting.push_back(batting_json(line));
  out["batting"] = std::move(batting);
  Json pitching = Json::array();
  for (const StoredPitchingLine& line : team.pitching) pitching.push_back(pitching_json(line));
  out["pitching"] = std::move(pitching);
  return out;
}

Json substitution_json(const Substitution& sub) {
  Json out = Json::object();
  out["at"] = sub.at;
  out["inning"] = sub.inning;
  out["top"] = sub.top;
  out["team"] = sub.team;
  // The cast gives the index into kSubKinds, which works only while the enum's values run from 0
  // in the order of that table.
  out["kind"] = kSubKinds[static_cast<std::size_t>(sub.kind)];
  out["player_in"] = sub.player_in;
  out["player_out"] = sub.player_out;
  out["position"] = optional_json(sub.position, recruiting::position_code);
  return out;
}

Json snapshot_json(const PauseSnapshot& state) {
  Json out = Json::object();
  out["inning"] = state.inning;
  out["top"] = state.top;
  out["outs"] = state.outs;
  out["over"] = state.over;
  // An empty base still adds an entry, a null, so a runner's place in the array tells which base
  // he is on. Skipping empty bases would lose that.
  Json bases = Json::array();
  for (const auto& runner : state.bases)
    bases.push_back(optional_json(runner, [](std::int64_t id) { return Json(id); }));
  out["bases"] = std::move(bases);
  // Away goes first, as in the view's own team headers, so the same index picks a team's header
  // and its box.
  out["teams"] =
      Json::array({team_box_json(state.teams[kAway]), team_box_json(state.teams[kHome])});
  // write_play_log produces text, not a Json value. Parsing it puts the plays into the reply as
  // structured data; assigning the string itself would send them as one quoted string.
  std::string plays;
  write_play_log(state.plays, plays);
  out["plays"] = Json::parse(plays);
  Json subs = Json::array();
  for (const Substitution& sub : state.subs) subs.push_back(substitution_json(sub));
  out["subs"] = std::move(subs);
  Json calls = Json::array();
  for (const CallKind call : state.calls) calls.push_back(call_kind_name(call));
  out["calls"] = std::move(calls);
  // Advice and odds exist only at some stops; at the others both are null, while the two lists
  // below become empty arrays.
  out["advice"] = optional_json(state.advice, write_action);
  out["odds"] = optional_json(state.odds, odds_json);
  out["bench_odds"] = odds_entries_json(state.bench_odds);
  out["pen_odds"] = odds_entries_json(state.pen_odds);
  return out;
}

}  // namespace

Json serialize_game_view(const GameView& view) {
  Json out = Json::object();
  out["game_id"] = view.game_id;
  out["started"] = view.started;
  out["stage"] = view.stage;
  out["week"] = view.week;
  out["weekday"] = view.weekday;
  out["user_side"] = view.user_side;
  // Index 0 is away and 1 is home, the same numbering as user_side, so a reader can use user_side
  // directly to find the player's team.
  out["teams"] = Json::array({team_header_json(view.teams[0]), team_header_json(view.teams[1])});
  Json players = Json::object();
  // JSON object keys must be strings, so player 12 is stored under "12". The ids elsewhere in the
  // reply stay numbers and have to be converted before a lookup here.
  for (const auto& [id, player] : view.players) players[std::to_string(id)] = player_json(player);
  out["players"] = std::move(players);
  out["state"] = snapshot_json(view.state);
  // The pre-game fields are written whether or not the game has started, so the reply keeps one
  // shape; once it has, the lists are simply empty.
  out["starters"] = view.starters;
  lineup::write_slots(out, "card", view.card);
  out["start_odds"] = odds_entries_json(view.start_odds);
  out["bat_odds"] = odds_entries_json(view.bat_odds);
  return out;
}

}  // namespace app::gameday
