#pragma once
// The lineup screen of one program: its rostered players with ratings, positional values,
// season lines and freshness on the program's next game day, the card in force beside the
// staff's automatic card and the starters the depth chart rests that day; beside it the
// weekly-starts table, the same for every save. Built from the save and the engine's lineup
// rules; only reads.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "app/projection/season_lines.hpp"
#include "engine/position.hpp"
#include "engine/sim/lineup_card.hpp"
#include "engine/sim/players.hpp"
#include "engine/sim/readiness.hpp"
#include "engine/stats/season_line.hpp"

namespace app::lineup {

// Whole numbers below are the engine's reals rounded half away from zero.
struct HitterRow {
  std::int64_t player_id = 0;
  std::string name;  // empty when missing
  engine::Position listed = engine::Position::DesignatedHitter;
  engine::sim::Hand bats = engine::sim::Hand::R;
  std::array<std::int32_t, 9> ovr_at{};    // position value at C, 1B, ..., DH (code order)
  std::array<std::int32_t, 4> batting{};   // contact, power, eye, speed
  std::array<std::int32_t, 4> fielding{};  // c_glove, if_glove, of_glove, arm
  std::optional<projection::SeasonBattingLine> stats;
  std::vector<engine::stats::FieldingLine> fielding_stats;
  std::int32_t condition = 100;
};

struct PitcherRow {
  std::int64_t player_id = 0;
  std::string name;
  engine::Position listed = engine::Position::StartingPitcher;
  std::int32_t sp = 0;  // role values without the listed-role bonus or readiness
  std::int32_t rp = 0;
  std::int32_t stamina = 0;
  std::array<std::int32_t, 5> pitching{};  // stamina, fastball, offspeed, control, iq
  std::optional<projection::SeasonPitchingLine> stats;
  engine::sim::Readiness readiness;
  std::uint32_t start_limit = 0;  // pitches allowed on the readiness day
  std::uint32_t relief_limit = 0;
};

// A starter of the card in force who sits on the readiness day, and who plays his slot.
struct Sit {
  std::int64_t player_id = 0;
  std::int64_t replaced_by = 0;
  engine::Position position = engine::Position::DesignatedHitter;
};

// Games a week of a regular per rest line 0..100, one list per position C..DH (code order).
using WeeklyStarts = std::array<std::array<double, 101>, 9>;

struct LineupView {
  bool custom = false;  // the card in force is the program's saved card
  engine::sim::LineupCard card;
  engine::sim::LineupCard auto_card;
  std::vector<HitterRow> hitters;    // by player id
  std::vector<PitcherRow> pitchers;  // by player id
  std::int32_t readiness_day = 0;
  std::optional<std::int32_t> next_game_day;
  std::vector<Sit> sits;  // in batting order
};

// The card in force of a program: its saved card while it fits the roster (custom), else the
// staff's automatic card, with depth by player id; and the roster it was checked against.
struct CardInForce {
  engine::sim::Roster roster;
  bool custom = false;
  engine::sim::LineupCard card;
  engine::sim::LineupCard auto_card;
  std::optional<engine::sim::ResolvedCard> resolved;  // the saved card's, when custom
};

// The card in force of `program`, from its players and saved card alone (no game day changes
// it). Refusals and failures as lineup_view's.
CardInForce card_in_force(db::Connection& connection, std::int64_t program);

// A hitter's value at `position`, rounded: his entry of HitterRow::ovr_at.
std::int32_t hitter_value_at(const engine::sim::Hitter& hitter, engine::Position position);

// The view of `program` for the game row's year. A program without rostered players is refused
// with "no roster", one with fewer than nine hitters with "a lineup needs nine hitters"; a saved
// card that no longer fits the roster is passed over for the automatic one. Failures of the
// loaders as they give them (AppError::db, a damaged save).
LineupView lineup_view(db::Connection& connection, std::int64_t program);

// The engine's weekly-starts table by position code, built on the first call in the process:
// apart from the view, so a reader of the card alone never pays for it.
const WeeklyStarts& weekly_starts_by_code();

// A pitcher's value in `role` (SP or RP): the role's overall weights over his five ratings,
// divided by 100 and rounded.
std::int32_t pitcher_role_value(const engine::sim::Pitcher& pitcher, engine::Position role);

// The pitch limits of a pitcher with stamina rating `stamina` and readiness `percent`:
// (s + 45) and (0.6 s + 10), each scaled by 0.4 + 0.6 percent / 100.
std::uint32_t start_pitch_limit(double stamina, int percent);
std::uint32_t relief_pitch_limit(double stamina, int percent);

}  // namespace app::lineup
