#pragma once
// One player of a mountain as the interface sees it: a standing face, a candidate or a face
// just carved, with his numbers, honours and team success in the scope.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/db/connection.hpp"
#include "app/history/view_fields.hpp"
#include "app/json.hpp"
#include "engine/history/rushmore_types.hpp"
#include "engine/position.hpp"

namespace app::history {

struct FaceHonor {
  engine::stats::AwardKind kind = engine::stats::AwardKind::PlayerOfYear;
  bool national = false;
  std::uint32_t count = 0;
};

struct RushmoreFace {
  std::int64_t player_id = 0;
  std::string name;
  engine::Position position = engine::Position::DesignatedHitter;
  std::int64_t program_id = 0;
  std::string school;
  SchoolColors colors;
  std::string face_key;  // "{id}|{name}|{hometown}, {state}"
  std::int64_t first = 0;
  std::int64_t last = 0;
  std::uint32_t seasons = 0;
  double war = 0.0;
  double score = 0.0;
  bool qualified = false;
  std::vector<FaceHonor> honors;
  std::uint32_t titles = 0;
  std::uint32_t omaha = 0;
  engine::history::Finish best_finish = engine::history::Finish::None;
  std::optional<std::int64_t> best_year;  // regional or deeper only
  std::optional<std::int64_t> carved;
  std::optional<std::string> picked_by;  // the picking coach's name
};

// A scope's seasons by player, pointing into the pool (which must outlive it).
struct FaceContext {
  db::Connection* connection = nullptr;
  std::unordered_map<std::int64_t, std::vector<const engine::history::RushmoreSeason*>> seasons;
};

FaceContext build_face_context(db::Connection& connection,
                               std::span<const engine::history::RushmoreSeason> seasons,
                               const engine::history::Scope& scope);

// AppError::no_rows when the player's or his program's row is missing; "unknown position: …"
// for a stored position that is none. A picking coach whose row is gone reads as none.
RushmoreFace load_face_details(const FaceContext& context,
                               const engine::history::RushmoreCandidate& candidate,
                               std::optional<std::int64_t> carved,
                               std::optional<std::int64_t> picked_by);

Json write_rushmore_face(const RushmoreFace& face);
Json write_face_list(const std::vector<RushmoreFace>& faces);

}  // namespace app::history
