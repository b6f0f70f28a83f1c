/*
 * Appends plays to a string as a single JSON array, with each play's runner moves nested in its
 * object. The ordered JSON type keeps keys as inserted, so the sequence of assignments is the
 * output's field order.
 */
#include "engine/sim/play_log.hpp"

#include <array>
#include <nlohmann/json.hpp>

namespace engine::sim {

std::string_view play_event_name(PlayEvent event) {
  // Indexed by the event's numeric value without a range check, so a new PlayEvent needs its name
  // at the matching place.
  static constexpr std::array<std::string_view, 19> kNames = {
      "strikeout",       "walk",       "hit_by_pitch", "single",           "double",
      "triple",          "home_run",   "ground_out",   "fielders_choice",  "double_play",
      "fly_out",         "sac_fly",    "line_out",     "reached_on_error", "stolen_base",
      "caught_stealing", "wild_pitch", "sac_bunt",     "intentional_walk"};
  return kNames[static_cast<size_t>(event)];
}

void write_play_log(std::span<const PlayEntry> plays, std::string& out) {
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (const PlayEntry& play : plays) {
    nlohmann::ordered_json moves = nlohmann::ordered_json::array();
    for (const RunnerMove& move : play.moves)
      moves.push_back({{"player", move.player}, {"from", move.from}, {"to", move.to}});
    nlohmann::ordered_json entry;
    entry["inning"] = play.inning;
    entry["top"] = play.top;
    entry["batter"] = play.batter;
    entry["pitcher"] = play.pitcher;
    entry["event"] = play_event_name(play.event);
    entry["outs"] = play.outs;
    entry["runs"] = play.runs;
    entry["bases"] = play.bases;
    entry["pitches"] = play.pitches;
    // A play without a zone keeps the key, with null as its value.
    entry["zone"] =
        play.zone ? nlohmann::ordered_json(position_name(*play.zone)) : nlohmann::ordered_json();
    entry["moves"] = std::move(moves);
    array.push_back(std::move(entry));
  }
  // Text already in out is kept; no plays at all append [].
  out += array.dump();
}

}  // namespace engine::sim
