#pragma once
// The recruit_favorites table: the recruits the player marked. Failures are AppError::db.
#include <cstdint>
#include <unordered_set>

#include "app/db/connection.hpp"

namespace app::recruiting {

// Every favourite goes: they belong to the player, not to a program, and are dropped when he
// changes programs. Inside the caller's transaction.
void clear_recruit_favorites(db::Transaction& transaction);

// Stars the recruit; one already starred stays starred. An id that is no player fails through
// the foreign key. Inside the caller's transaction, so it lands or goes with the caller's rows.
void add_favorite(db::Transaction& transaction, std::int64_t recruit_id);

// Unstars the recruit; one not starred changes nothing. Inside the caller's transaction.
void remove_favorite(db::Transaction& transaction, std::int64_t recruit_id);

// Every starred recruit id, of any class.
std::unordered_set<std::int64_t> favorite_ids(db::Connection& connection);

}  // namespace app::recruiting
