#pragma once
// The player's regular-season games grouped into series, the candidates for one slot, and how
// replies write them.
#include <cstdint>
#include <vector>

#include "app/db/connection.hpp"
#include "app/json.hpp"
#include "app/save/game_row_store.hpp"
#include "app/swaps/swap_store.hpp"

namespace app::swaps {

struct SlateEntry {
  std::int64_t game_id = 0;  // the series' first game
  std::int32_t week = 0;
  bool midweek = false;
  bool home = false;
  bool conference = false;
  std::uint32_t games = 0;
  SwapProgram opponent;
};

// Played games and conference series included; "choose a program first" without a program.
std::vector<SlateEntry> build_swap_slate(db::Connection& connection, const save::GameRow& row);

struct SwapOption {
  SwapProgram program;
  std::int64_t opponent_id = 0;
  std::string opponent;
};

// The programs that could take the current opponent's place in the slot, nearest first.
std::vector<SwapOption> swap_options(db::Connection& connection, std::int64_t year,
                                     const SwapGame& swap, const SwapPrograms& programs);

Json swap_program_json(const SwapProgram& program);
Json swap_slate_json(const std::vector<SlateEntry>& slate);
Json swap_option_json(const SwapOption& option);

}  // namespace app::swaps
