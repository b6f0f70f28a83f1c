#include "app/history/kept_rushmore_pool.hpp"

#include <sqlite3.h>

#include "app/db/kept_value.hpp"
#include "app/db/rows.hpp"
#include "app/history/rushmore_pool_store.hpp"
#include "app/save/game_row_store.hpp"
#include "engine/history/rushmore_scoring.hpp"

namespace app::history {
namespace {

// The pool kept for a connection, with the change count and year in play it was built at.
struct KeptPool {
  std::int64_t changes = -1;
  std::int64_t year = 0;
  std::shared_ptr<RushmorePool> pool;
};

std::int64_t input_changes(db::Connection& connection) {
  auto query = connection.cached("SELECT changes FROM rushmore_inputs_state");
  if (!query->step()) return -1;
  return db::strict_int(*query, 0);
}

}  // namespace

RushmorePool::RushmorePool(db::Connection& connection, engine::history::CandidatePool pool)
    : connection_(connection), pool_(std::move(pool)) {}

std::span<const engine::history::RushmoreCandidate> RushmorePool::ranked(
    const engine::history::Scope& scope, std::optional<std::int64_t> as_of) {
  const auto key = std::pair(scope, as_of);
  auto found = ranked_.find(key);
  if (found == ranked_.end())
    found =
        ranked_.emplace(key, engine::history::rushmore_scope_candidates(pool_, as_of, scope)).first;
  return found->second;
}

const FaceContext& RushmorePool::face_context(const engine::history::Scope& scope) {
  auto found = contexts_.find(scope);
  if (found == contexts_.end())
    found = contexts_.emplace(scope, build_face_context(connection_, pool_.seasons, scope)).first;
  return found->second;
}

std::shared_ptr<RushmorePool> current_rushmore_pool(db::Connection& connection) {
  const bool in_transaction = sqlite3_get_autocommit(connection.handle()) == 0;
  const std::int64_t year = save::load_game_row(connection).year;
  KeptPool& kept = db::kept_slot_of<KeptPool>(connection);
  const std::int64_t changes = input_changes(connection);
  // Inside a transaction too: the count only grows, so an unmoved one means unchanged rows.
  if (kept.pool && kept.changes == changes && kept.year == year) return kept.pool;
  auto pool = std::make_shared<RushmorePool>(connection, build_rushmore_candidates(connection));
  // Never kept from a transaction, which may yet be rolled back to the count it started at; a
  // count that moved while building means another connection wrote meanwhile.
  const bool keepable = !in_transaction && changes >= 0 && !live_seasons_count(connection, year) &&
                        input_changes(connection) == changes;
  if (keepable) kept = {changes, year, pool};
  return pool;
}

}  // namespace app::history
