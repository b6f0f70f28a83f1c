#pragma once
// The season preview of the player's program: its records, built by build_season_preview and
// written by season_preview_json.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/history/program_seasons_store.hpp"
#include "engine/position.hpp"
#include "engine/projection/season_projection.hpp"

namespace app::preview {

using WonLost = std::pair<std::uint32_t, std::uint32_t>;

// One unit against the league and the conference; ranks let values within 1e-9 share the
// better place.
struct UnitRank {
  std::string label;  // "Lineup", "Defense", "Rotation", "Bullpen"
  double value = 0;
  std::uint32_t national = 0;
  std::uint32_t conference = 0;
  std::optional<double> last;  // last preseason's value
};

struct PreviewConferenceRow {
  std::int64_t program_id = 0;
  std::string school;
  std::optional<std::uint32_t> poll_rank;  // only 25th or better
  double power = 0;
  double wins = 0, losses = 0, conf_wins = 0, conf_losses = 0, conf_title = 0, field = 0;
};

struct PreviewSeries {
  std::int32_t week = 0;
  std::vector<std::string> days;  // weekday names in game order
  std::int64_t opponent_id = 0;
  std::string opponent;
  bool home = false;
  bool conference = false;
  std::optional<std::uint32_t> poll_rank;  // only 25th or better
  double power = 0;
  double win_prob = 0;  // mean chance per game
  double expected_wins = 0;
  std::optional<WonLost> record;  // once a game of it is played
};

struct PlayerLine {
  std::int64_t id = 0;
  std::string name;
  engine::Position position = engine::Position::DesignatedHitter;
  std::string class_label;
  std::int32_t ovr = 0;
  std::string line;
  std::optional<double> war;
};

struct LineupSlot {
  std::string slot;
  PlayerLine player;
};

struct Newcomer {
  std::int64_t id = 0;
  std::string name;
  engine::Position position = engine::Position::DesignatedHitter;
  std::int32_t ovr = 0;
  std::optional<std::uint32_t> stars;
  std::string potential;
};

struct Breakout {
  std::int64_t id = 0;
  std::string name;
  engine::Position position = engine::Position::DesignatedHitter;
  std::int32_t before = 0;
  std::int32_t after = 0;
};

struct SeasonPreview {
  std::int64_t year = 0;
  std::string school;
  std::string conference;
  std::optional<std::uint32_t> poll_rank;
  std::uint32_t conf_poll_rank = 1;
  std::uint32_t conf_size = 0;
  double power = 0;
  std::uint32_t power_rank = 1;
  std::vector<UnitRank> units;
  engine::projection::SeasonProjection projection;
  std::vector<PreviewConferenceRow> conference_table;
  std::optional<history::SeasonRow> last;
  std::optional<WonLost> last_regular;
  std::optional<std::uint32_t> last_poll_rank;
  std::vector<PreviewSeries> schedule;
  std::uint32_t sos_rank = 1;
  std::uint32_t home_games = 0;
  std::uint32_t away_games = 0;
  std::uint32_t ranked_series = 0;
  std::uint32_t returning = 0;
  std::vector<Newcomer> newcomers;
  std::vector<PlayerLine> departures;
  std::optional<double> war_returning;
  std::vector<LineupSlot> lineup;
  std::vector<LineupSlot> staff;
  std::vector<Breakout> breakouts;
  std::vector<std::string> outlook;
};

}  // namespace app::preview
