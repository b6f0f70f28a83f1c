#pragma once
// The position board of a program: its rostered players (signees left out) with their listed
// and original position of the year, their overall at every position of their side and whether
// they have been trained this year. Only reads.
#include <cstdint>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "app/json.hpp"
#include "engine/position.hpp"

namespace app::roster {

struct PositionBoardRow {
  std::int64_t id = 0;
  std::string name;  // first and last name
  std::string class_label;
  std::string potential;  // the grade as stored
  engine::Position listed = engine::Position::C;
  engine::Position original = engine::Position::C;  // before his first move of the year
  std::vector<std::int32_t> ovr_at;                 // C..DH for hitters, SP and RP for pitchers
  bool trained = false;
};

// In the roster's order (listed position, then overall). A recorded original position that is
// no code is a damaged save; failures otherwise as load_roster_ratings.
std::vector<PositionBoardRow> build_position_board(db::Connection& connection, std::int64_t program,
                                                   std::int64_t year);

// [{id, name, class, potential, listed, original, ovr_at, trained}, ...].
Json position_board_json(const std::vector<PositionBoardRow>& rows);

}  // namespace app::roster
