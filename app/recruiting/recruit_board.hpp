#pragma once
// The recruiting board: every recruit of the current class as the player's program sees him.
// What it shows of his overall depends on what the staff knows: a five-point window once
// scouted, an eleven-point window from his public overall inside the staff's coverage (the
// nearest recruits to campus), nothing otherwise. Reads only. Failures: AppError::db and the
// snapshot's damaged-save errors.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/db/connection.hpp"
#include "app/json.hpp"
#include "app/recruiting/place.hpp"
#include "engine/position.hpp"
#include "engine/recruiting/recruit_rankings.hpp"
#include "engine/recruiting/scouting.hpp"
#include "engine/recruiting/snapshot.hpp"

namespace app::recruiting {

// The program directly ahead of the player's in the race, else the one directly behind.
struct BoardRival {
  std::string school;
  std::string primary_color;
  std::string secondary_color;
};

struct RecruitRow {
  std::int64_t id = 0;
  std::string first_name;
  std::string last_name;
  engine::Position position = engine::Position::C;
  std::string hometown;
  std::string home_state;
  std::uint8_t stars = 0;
  std::optional<engine::recruiting::RatingRange> ovr;
  std::optional<std::string> potential;  // only when scouted
  bool scouted = false;
  std::int32_t interest = 0;
  std::uint32_t rank = 1;
  bool pitched_this_week = false;
  std::uint32_t pitches = 0;
  std::int64_t gained = 0;
  std::uint32_t busts = 0;
  std::array<std::uint8_t, 4> weeks{};
  bool target = false;
  std::optional<std::string> signed_with;
  bool leading = false;
  std::optional<Place> line;  // signing week only
  std::uint32_t national_rank = 0;
  std::uint32_t position_rank = 0;
  std::int32_t miles = 0;
  std::uint32_t depth = 0;
  double need = 0;
  std::optional<BoardRival> rival;
  std::int64_t margin = 0;
  std::int64_t gap = 0;
};

// The board with the snapshot it was built from, for callers that describe a recruit further.
struct RecruitBoard {
  std::shared_ptr<const engine::recruiting::RecruitingSnapshot> snapshot;
  std::vector<RecruitRow> rows;  // snapshot order; empty without the player's program
};

RecruitBoard load_board(db::Connection& connection);
std::vector<RecruitRow> load_recruit_board(db::Connection& connection);

// The `scouting_coverage` recruits nearest to the program's campus (then better national rank,
// then lower id); `national_ranks` parallel to the snapshot's recruits.
std::unordered_set<std::int64_t> covered_recruits(
    db::Connection& connection, const engine::recruiting::RecruitingSnapshot& snapshot,
    std::size_t program, const std::vector<std::uint32_t>& national_ranks);

// The row as the interface reads it, keys in the board's order.
Json write_recruit_row(const RecruitRow& row);

}  // namespace app::recruiting
