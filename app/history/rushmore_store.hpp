#pragma once
// The mountains in the save: rushmore_faces (the faces standing, picked or carved) and
// rushmore_events (the append-only log of arrivals). A scope is stored as its text and id,
// the nation always with id 0. Failures are AppError::db.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/history/rushmore_carving.hpp"
#include "engine/history/scope.hpp"

namespace app::history {

using MountainFaces = std::map<engine::history::Scope, std::vector<engine::history::MountainFace>>;

// Every face by scope, each list by year then player id; rows of an unknown scope text are
// skipped.
MountainFaces load_rushmore_faces(db::Connection& connection);

// The players a pick displaced from the scope's mountain who do not stand on it now.
std::set<std::int64_t> load_replaced_faces(db::Connection& connection,
                                           const engine::history::Scope& scope);

// Whether any face or event exists.
bool mountains_exist(db::Connection& connection);

// Writers inside the caller's transaction.
void delete_face(db::Transaction& transaction, const engine::history::Scope& scope,
                 std::int64_t player_id);
// An automatic face carved in `year`.
void insert_carved_face(db::Transaction& transaction, const engine::history::Scope& scope,
                        std::int64_t player_id, std::int64_t year);
// A coach's pick stamped `year`.
void insert_picked_face(db::Transaction& transaction, const engine::history::Scope& scope,
                        std::int64_t player_id, std::int64_t year, std::int64_t coach_id);
// Turns the player's picked face back into an automatic one; false when he has no picked face
// on the mountain.
bool clear_pick(db::Transaction& transaction, const engine::history::Scope& scope,
                std::int64_t player_id);
void insert_rushmore_event(db::Transaction& transaction, std::int64_t year,
                           const engine::history::Scope& scope, std::int64_t player_id,
                           std::optional<std::int64_t> replaced_id,
                           std::optional<std::int64_t> picked_by);

}  // namespace app::history
