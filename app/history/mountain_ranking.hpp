#pragma once
// A mountain's ranked candidates as of a year, as the views read them: from the stored sums of
// the closed years when they stand, reading only the careers shown, else from the kept pool.
// Either way the same candidates in the same order, with the same scores.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "app/db/connection.hpp"
#include "app/history/kept_rushmore_pool.hpp"
#include "app/history/rushmore_face.hpp"
#include "engine/history/rushmore_scoring.hpp"

namespace app::history {

class MountainRanking {
 public:
  // As of `as_of`; none (no season closed yet) gives no candidates.
  MountainRanking(db::Connection& connection, const engine::history::Scope& scope,
                  std::optional<std::int64_t> as_of);

  // The given players among the candidates, in rank order.
  std::vector<engine::history::RushmoreCandidate> among(const std::set<std::int64_t>& players);

  // The first `count` candidates in rank order that qualify for a face and that `accept` takes.
  std::vector<engine::history::RushmoreCandidate> first_qualifying(
      std::size_t count, const std::function<bool(std::int64_t)>& accept);

  // Every candidate in rank order.
  std::vector<engine::history::RushmoreCandidate> all();

  // The scope's seasons of (at least) the given candidates; valid while this ranking lives.
  const FaceContext& face_context(std::span<const engine::history::RushmoreCandidate> shown);

 private:
  // The finished-careers query, through `index` when given, with `tail`; `player` binds ?4.
  db::CachedStatement finished(const char* index, const char* tail,
                               std::optional<std::int64_t> player = std::nullopt);
  engine::history::RushmoreCandidate scored(const db::Statement& row) const;

  db::Connection& connection_;
  engine::history::Scope scope_;
  std::optional<std::int64_t> as_of_;
  // From the pool when the sums do not stand.
  std::shared_ptr<RushmorePool> pool_;
  std::span<const engine::history::RushmoreCandidate> ranked_;
  // From the sums.
  engine::history::RushmoreBests bests_;
  std::vector<engine::history::RushmoreSeason> seasons_;
  FaceContext context_;
};

}  // namespace app::history
