#pragma once
// A played game read back as a box score: the game row, and each side's school, batting lines
// (by slot; a slot's starter first, then by player id) and pitching lines (order of appearance).
// Only reads; store failures are AppError::db.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"

namespace app::results {

struct BoxGame {
  std::int64_t year = 0;
  std::int32_t day = 0;
  std::string stage;
  std::array<std::int64_t, 2> programs{};  // away, home
  std::array<std::uint32_t, 2> runs{}, hits{}, errors{};
  std::string linescore;
};

// The game when it is played; none for an unplayed or unknown id.
std::optional<BoxGame> load_box_game(db::Connection& connection, std::int64_t game_id);

struct BoxBattingLine {
  std::int64_t player_id = 0;
  std::string name;  // "S. Ortiz"
  std::string position;
  std::uint32_t ab = 0, r = 0, h = 0, rbi = 0, bb = 0, so = 0, doubles = 0, triples = 0, hr = 0,
                sb = 0;
  std::optional<std::string> entered;  // none for a starter
};

struct BoxPitchingLine {
  std::int64_t player_id = 0;
  std::string name;
  std::uint32_t outs = 0, h = 0, r = 0, er = 0, bb = 0, so = 0, hr = 0, pitches = 0;
  std::optional<std::string> decision;
};

struct BoxTeam {
  std::int64_t program_id = 0;
  std::string school;
  std::string nickname;
  std::uint32_t runs = 0, hits = 0, errors = 0;
  std::vector<std::uint32_t> innings;
  std::vector<BoxBattingLine> batting;
  std::vector<BoxPitchingLine> pitching;
};

// Side 0 is the away team, 1 the home team; `innings` is that side's row of the line score.
BoxTeam load_box_lines(db::Connection& connection, std::int64_t game_id, const BoxGame& game,
                       int side, std::vector<std::uint32_t> innings);

}  // namespace app::results
