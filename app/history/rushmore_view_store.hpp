#pragma once
// What the mountain views read of one mountain: its face rows, its arrivals with names, and
// the automatic carvings of a year. Reads only; failures are AppError::db.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/history/scope.hpp"

namespace app::history {

struct FaceRow {
  std::int64_t year = 0;
  std::optional<std::int64_t> picked_by;
};

// The mountain's faces by player id.
std::unordered_map<std::int64_t, FaceRow> load_scope_faces(db::Connection& connection,
                                                           const engine::history::Scope& scope);

// One arrival on a mountain as shown.
struct MountainEvent {
  std::int64_t year = 0;
  std::int64_t player_id = 0;
  std::string name;
  std::string school;  // of his latest player season; "" without one
  std::optional<std::int64_t> replaced_id;
  std::optional<std::string> replaced;   // none without a player row
  std::optional<std::string> picked_by;  // the coach's name; none when automatic or gone
};

// Newest first, within a year the latest written first; arrivals whose player row is gone are
// left out.
std::vector<MountainEvent> load_mountain_events(db::Connection& connection,
                                                const engine::history::Scope& scope);

// An automatic arrival of a year.
struct Carving {
  std::int64_t player_id = 0;
  std::optional<std::int64_t> replaced_id;
  std::optional<std::string> replaced;
};

// The automatic arrivals of `year` on the mountain, in the order written.
std::vector<Carving> load_year_carvings(db::Connection& connection, std::int64_t year,
                                        const engine::history::Scope& scope);

// A program's current conference (id and name) and school; AppError::no_rows without both rows.
struct ProgramHome {
  std::int64_t conference_id = 0;
  std::string conference_name;
  std::string school;
};
ProgramHome load_program_home(db::Connection& connection, std::int64_t program_id);

}  // namespace app::history
