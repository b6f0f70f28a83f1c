#pragma once
// The game-day screen's one record: the game and its place in the season, both teams with their
// records, every player who can appear with ratings, workload and season lines, the game at the
// current stop and, before the first pitch, the player's starter choice, card and odds. Built
// anew by every command that shows a game; only reads.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/db/connection.hpp"
#include "app/projection/season_lines.hpp"
#include "app/save/game_row_store.hpp"
#include "app/season/games_store.hpp"
#include "app/season/season_results_store.hpp"
#include "engine/position.hpp"
#include "engine/sim/decision_aids.hpp"
#include "engine/sim/lineup.hpp"
#include "engine/sim/players.hpp"

namespace app::gameday {

struct TeamHeader {
  std::int64_t program_id = 0;
  std::string school, nickname;
  std::string primary_color, secondary_color;
  std::uint32_t w = 0, l = 0;
};

// One player of the view; hitters carry a condition, pitchers a readiness and pitch limit.
struct GamePlayer {
  std::string name, last, face_key;  // empty when the player has no players row
  std::string class_code = "--";
  engine::Position listed = engine::Position::DesignatedHitter;
  engine::sim::Hand hand = engine::sim::Hand::R;
  std::vector<std::int32_t> ratings;  // eight (hitter) or five (pitcher), rounded
  std::vector<std::int32_t> ovr;      // nine position values (hitter) or SP, RP (pitcher)
  std::optional<std::uint8_t> condition;
  std::optional<engine::sim::Readiness> readiness;
  std::optional<std::uint32_t> limit;
  std::optional<projection::SeasonBattingLine> batting;
  std::optional<projection::SeasonPitchingLine> pitching;
};

struct GameView {
  std::int64_t game_id = 0;
  bool started = false;
  std::string stage;
  std::int32_t week = 1;
  std::string weekday;
  std::uint64_t user_side = 0;
  std::array<TeamHeader, 2> teams;  // away, home
  // In the order players were first added, so the same game gives the same reply.
  std::vector<std::pair<std::int64_t, GamePlayer>> players;
  engine::sim::PauseSnapshot state;
  // Pre-game view only; empty once the game has started.
  std::vector<std::int64_t> starters;
  std::vector<engine::sim::Slot> card;
  std::vector<engine::sim::OddsEntry> start_odds;
  std::vector<engine::sim::OddsEntry> bat_odds;
};

// Refuses with "choose a program first" without the player's program; loader failures as they
// come (a program of the game without a programs row is AppError::db).
GameView build_game_view(db::Connection& connection, const save::GameRow& row,
                         const season::DayGame& game, const std::array<engine::sim::Side, 2>& sides,
                         const engine::sim::PauseSnapshot& snapshot, bool started);

// The program's school, nickname, colours and its wins and losses in `results` (0-0 without).
TeamHeader team_header(db::Connection& connection, const season::SeasonResults& results,
                       std::int64_t program_id);

// Sorts pitchers (with their readiness) into the order of the starter choice: those able to
// start first, then by start score, highest first; stable for equal rows.
void sort_staff_rows(std::vector<engine::sim::Pitcher>& rows);

}  // namespace app::gameday
