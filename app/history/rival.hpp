#pragma once
// One rival of a program with the head-to-head summary, as both rivalry views write it.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "app/db/connection.hpp"
#include "app/history/head_to_head_store.hpp"
#include "app/json.hpp"

namespace app::history {

struct Rival {
  std::int64_t program_id = 0;
  std::string school;
  std::string conference;  // abbreviation of the rival's current conference
  std::int64_t since = 0;
  double heat = 0.0;
  double heat_share = 0.0;  // of the save's hottest rivalry
  std::uint32_t w = 0, l = 0;
  std::uint32_t last10_w = 0, last10_l = 0;
  std::int64_t streak = 0;  // the latest run of equal results: + won, - lost
  std::uint32_t post_w = 0, post_l = 0;
  std::uint32_t close_w = 0, close_l = 0;  // one-run games
  std::optional<HeadToHeadGame> last;
};

// `games` against the rival in game order. AppError::no_rows when the rival's program or its
// conference row is missing.
Rival build_rival(db::Connection& connection, std::int64_t rival_id, std::int64_t since,
                  double heat, std::span<const HeadToHeadGame> games, double max_heat);

Json write_rival(const Rival& rival);

}  // namespace app::history
