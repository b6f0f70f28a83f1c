/*
 * Checks and writes the hand edits of the user's program mountain. Both entry points first call
 * edited_mountain, which settles the scope, the year and the coach or refuses. A pick then checks
 * the player against the ranking and the current faces, and writes the face and its event
 * together. Taking a pick back clears it, reads the faces again and hands them to carve_rushmore
 * with the ranking. In both, the commit is the last step, after everything that can throw.
 */
#include "app/history/rushmore_editing.hpp"

#include <algorithm>
#include <vector>

#include "app/error.hpp"
#include "app/history/carve_rushmore.hpp"
#include "app/history/rushmore_store.hpp"
#include "app/history/rushmore_view_store.hpp"
#include "app/history/scope_ranking.hpp"
#include "app/save/game_row_store.hpp"
#include "app/world/coaches_store.hpp"

namespace app::history {
namespace {

using engine::history::Scope;

// What an edit writes under: the program's scope, the year from the game row and the head coach's
// id.
struct EditedMountain {
  Scope scope;
  std::int64_t year = 0;
  std::int64_t coach_id = 0;
};

EditedMountain edited_mountain(db::Connection& connection) {
  const save::GameRow game = save::load_game_row(connection);
  if (!game.user_program_id) throw AppError::fixed("choose a program first");
  const auto coach = world::head_coach_id(connection, *game.user_program_id);
  if (!coach) throw AppError::fixed("only your current school's mountain can be edited");
  return {Scope::program(*game.user_program_id), game.year, *coach};
}

}  // namespace

void pick_rushmore_face(db::Connection& connection, std::int64_t player_id,
                        std::optional<std::int64_t> replace_id) {
  const EditedMountain mountain = edited_mountain(connection);
  const ScopeRanking ranking = rank_scope_now(connection, mountain.scope);
  // The ranking's candidates decide who may be picked; their place in it doesn't matter.
  if (std::none_of(ranking.candidates.begin(), ranking.candidates.end(),
                   [&](const auto& candidate) { return candidate.player_id == player_id; }))
    throw AppError::fixed("he didn't finish a career here");
  const auto faces = load_scope_faces(connection, mountain.scope);
  // This check comes before the one on replace_id, so naming the same standing player as both pick
  // and replacement is refused here.
  if (faces.contains(player_id)) throw AppError::fixed("he's already on the mountain");
  if (replace_id && !faces.contains(*replace_id))
    throw AppError::fixed("that player isn't on the mountain");
  // The mountain has four places. With three faces a pick without replace_id takes the free one;
  // with four it is refused. A replacement may be named even when a place is free, and the count
  // then stays the same.
  if (!replace_id && faces.size() > 3) throw AppError::fixed("choose a face to replace");

  db::Transaction transaction(connection);
  // The old face goes out in the same transaction as the new one comes in, so the mountain is
  // never stored with a place lost or a fifth face.
  if (replace_id) delete_face(transaction, mountain.scope, *replace_id);
  insert_picked_face(transaction, mountain.scope, player_id, mountain.year, mountain.coach_id);
  insert_rushmore_event(transaction, mountain.year, mountain.scope, player_id, replace_id,
                        mountain.coach_id);
  transaction.commit();
}

void unpick_rushmore_face(db::Connection& connection, std::int64_t player_id) {
  const EditedMountain mountain = edited_mountain(connection);
  db::Transaction transaction(connection);
  if (!clear_pick(transaction, mountain.scope, player_id))
    throw AppError::fixed("that face wasn't picked");
  const ScopeRanking ranking = rank_scope_now(connection, mountain.scope);
  // Read after clear_pick and on the same connection, so carve_rushmore works from the rows as
  // that call left them.
  MountainFaces all_faces = load_rushmore_faces(connection);
  const auto faces = all_faces.find(mountain.scope);
  // A scope with no entry in the map is carved from an empty list of faces.
  carve_rushmore(
      transaction, mountain.year, mountain.scope, ranking.candidates,
      faces == all_faces.end() ? std::vector<engine::history::MountainFace>() : faces->second);
  transaction.commit();
}

}  // namespace app::history
