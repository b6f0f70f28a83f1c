/*
 * Brings stored mountains into line with the current candidates by applying the departures and
 * arrivals that plan_carving works out. carve_rushmore_scopes reads the standing faces once and
 * calls carve_rushmore for one scope after another, all on the caller's transaction, which is not
 * committed here.
 */
#include "app/history/carve_rushmore.hpp"

#include <set>

#include "app/history/rushmore_store.hpp"

namespace app::history {

using engine::history::Scope;

void carve_rushmore(db::Transaction& transaction, std::int64_t year, const Scope& scope,
                    std::span<const engine::history::RushmoreCandidate> candidates,
                    std::span<const engine::history::MountainFace> faces) {
  // Only a program's mountain bars the players a coach's pick displaced.
  const std::set<std::int64_t> barred = scope.kind == engine::history::ScopeKind::Program
                                            ? load_replaced_faces(transaction.connection(), scope)
                                            : std::set<std::int64_t>{};
  const engine::history::CarvingPlan plan =
      engine::history::plan_carving(candidates, faces, barred);
  // Departures are deleted before arrivals are inserted, so the places they held are free by then.
  for (std::int64_t player : plan.departures) delete_face(transaction, scope, player);
  for (const auto& arrival : plan.arrivals) {
    insert_carved_face(transaction, scope, arrival.player_id, year);
    // The event records whom the newcomer replaced, next to the face stored just above.
    insert_rushmore_event(transaction, year, scope, arrival.player_id, arrival.replaced_id,
                          std::nullopt);
  }
}

void carve_rushmore_scopes(db::Transaction& transaction, std::int64_t year,
                           const engine::history::ScopeCandidates& candidates) {
  const MountainFaces faces = load_rushmore_faces(transaction.connection());
  // The union of both maps' keys: a scope with faces but no candidates is still carved, with an
  // empty candidate list, and a scope found in both is visited once.
  std::set<Scope> scopes;
  for (const auto& [scope, list] : candidates) scopes.insert(scope);
  for (const auto& [scope, list] : faces) scopes.insert(scope);
  for (const Scope& scope : scopes) {
    const auto ranked = candidates.find(scope);
    const auto standing = faces.find(scope);
    carve_rushmore(transaction, year, scope,
                   ranked == candidates.end()
                       ? std::span<const engine::history::RushmoreCandidate>{}
                       : std::span(ranked->second),
                   standing == faces.end() ? std::span<const engine::history::MountainFace>{}
                                           : std::span(standing->second));
  }
}

}  // namespace app::history
