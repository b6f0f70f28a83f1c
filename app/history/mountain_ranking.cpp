/*
 * Ranks a scope's finished careers by one of two routes, chosen once in the constructor. When the
 * stored sums are current it reads the three best values first, since scored needs them to turn a
 * career's sums into a score; otherwise it holds the kept pool and reads its ranked list. The
 * methods then test pool_ to take the matching route. Without an as_of year neither route is set
 * up, and the candidate methods return empty before touching a query.
 */
#include "app/history/mountain_ranking.hpp"

#include <algorithm>
#include <string>

#include "app/db/rows.hpp"
#include "app/history/rushmore_pool_store.hpp"
#include "app/history/rushmore_sums_store.hpp"
#include "engine/history/rushmore_carving.hpp"

namespace app::history {
namespace {

using engine::history::RushmoreBests;
using engine::history::RushmoreCandidate;

// A scope's careers finished by ?3: the player's latest season of all (his national row) is no
// later, and he is departed or at least four years out of high school.
constexpr const char* kFinished =
    "SELECT s.player_id, s.war, s.honor_points, s.finish_bonus, s.first_year, s.last_year, "
    "s.program_id, s.seasons FROM rushmore_sums s";
// CROSS JOIN makes SQLite keep the tables in the order written, so s is the outer loop and rows
// come in the order of the index a walk names. With ?3 = 2030 a rostered player counts if his
// hs_class is 2026 or earlier and his national last_year is 2030 or earlier.
constexpr const char* kJoins =
    " CROSS JOIN rushmore_sums n ON n.scope = 'national' AND n.scope_id = 0 "
    "AND n.player_id = s.player_id CROSS JOIN players p ON p.id = s.player_id "
    "WHERE s.scope = ?1 AND s.scope_id = ?2 AND n.last_year <= ?3 "
    "AND (p.status = 'departed' OR (p.status = 'rostered' AND p.hs_class <= ?3 - 4)) ";

// Each best value with the index that finds it first.
struct Measure {
  const char* index;
  const char* tail;
  double RushmoreBests::*best;
  double RushmoreCandidate::*value;
};
// In each entry the index, the ORDER BY column and both member pointers must name the same
// quantity, or a best would be taken from the wrong column.
constexpr Measure kMeasures[] = {{"rushmore_sums_war", "ORDER BY s.war DESC LIMIT 1",
                                  &RushmoreBests::war, &RushmoreCandidate::war},
                                 {"rushmore_sums_honor", "ORDER BY s.honor_points DESC LIMIT 1",
                                  &RushmoreBests::honor_points, &RushmoreCandidate::honor_points},
                                 {"rushmore_sums_bonus", "ORDER BY s.finish_bonus DESC LIMIT 1",
                                  &RushmoreBests::finish_bonus, &RushmoreCandidate::finish_bonus}};

RushmoreCandidate read_candidate(const db::Statement& row) {
  return {.player_id = db::strict_int(row, 0),
          .war = row.column_double(1),
          .honor_points = row.column_double(2),
          .finish_bonus = row.column_double(3),
          .first = db::strict_int(row, 4),
          .last = db::strict_int(row, 5),
          .program_id = db::strict_int(row, 6),
          .seasons = static_cast<std::uint32_t>(db::strict_int(row, 7))};
}

void sort_ranked(std::vector<RushmoreCandidate>& candidates) {
  std::sort(candidates.begin(), candidates.end(), engine::history::ranks_before);
}

}  // namespace

MountainRanking::MountainRanking(db::Connection& connection, const engine::history::Scope& scope,
                                 std::optional<std::int64_t> as_of)
    : connection_(connection), scope_(scope), as_of_(as_of) {
  if (!as_of_) return;
  if (!rushmore_sums_current(connection_)) {
    pool_ = current_rushmore_pool(connection_);
    // The span points into the pool's own list, which pool_ keeps alive as long as this object.
    ranked_ = pool_->ranked(scope_, as_of_);
    return;
  }
  for (const Measure& measure : kMeasures) {
    db::CachedStatement top = finished(measure.index, measure.tail);
    // A negative top value counts as 0, and with no finished career the best keeps its default.
    if (top->step()) bests_.*measure.best = std::max(0.0, read_candidate(*top).*measure.value);
  }
}

// Reads *as_of_, so callers must have checked it, and a tail with ?4 needs player. INDEXED BY
// makes SQLite refuse the statement when it cannot use the index, rather than quietly pick another
// plan.
db::CachedStatement MountainRanking::finished(const char* index, const char* tail,
                                              std::optional<std::int64_t> player) {
  // The walks name their index: the best values and the WAR order come straight off it.
  const std::string indexed = index ? std::string(" INDEXED BY ") + index : std::string();
  db::CachedStatement query = connection_.cached(kFinished + indexed + kJoins + tail);
  query->bind(1, engine::history::scope_text(scope_.kind))
      .bind(2, engine::history::scope_stored_id(scope_))
      .bind(3, *as_of_);
  if (player) query->bind(4, *player);
  return query;
}

RushmoreCandidate MountainRanking::scored(const db::Statement& row) const {
  RushmoreCandidate candidate = read_candidate(row);
  candidate.score = engine::history::candidate_score(candidate, bests_);
  return candidate;
}

std::vector<RushmoreCandidate> MountainRanking::among(const std::set<std::int64_t>& players) {
  std::vector<RushmoreCandidate> found;
  if (!as_of_) return found;
  if (pool_) {
    for (const RushmoreCandidate& candidate : ranked_)
      if (players.contains(candidate.player_id)) found.push_back(candidate);
    return found;
  }
  for (const std::int64_t player : players) {
    db::CachedStatement row = finished(nullptr, "AND s.player_id = ?4", player);
    if (row->step()) found.push_back(scored(*row));
  }
  sort_ranked(found);
  return found;
}

// On the sums route accept is asked in WAR order, also about careers later pushed out, so its
// answer must depend on the player alone.
std::vector<RushmoreCandidate> MountainRanking::first_qualifying(
    std::size_t count, const std::function<bool(std::int64_t)>& accept) {
  std::vector<RushmoreCandidate> taken;
  // A count of 0 must leave here: the walk below would otherwise read back() of an empty list.
  if (!as_of_ || count == 0) return taken;
  if (pool_) {
    for (const RushmoreCandidate& candidate : ranked_) {
      if (taken.size() == count) break;
      if (engine::history::qualifies_for_face(candidate) && accept(candidate.player_id))
        taken.push_back(candidate);
    }
    return taken;
  }
  // From the most WAR down, until no lower WAR can reach the score of the last one taken.
  db::CachedStatement rows =
      finished("rushmore_sums_war", "AND s.seasons >= 2 AND s.war >= 3.0 ORDER BY s.war DESC");
  while (rows->step()) {
    const RushmoreCandidate candidate = scored(*rows);
    // The comparison is strict because an equal score could still rank ahead on a tie: with a last
    // score of 61.0, a bound of 61.0 reads on and 60.9 stops.
    if (taken.size() == count &&
        engine::history::score_bound(candidate.war, bests_) < taken.back().score)
      break;
    // The seasons and WAR limits in the query must not drop a career that qualifies_for_face
    // takes, since the pool route applies only this test.
    if (!engine::history::qualifies_for_face(candidate) || !accept(candidate.player_id)) continue;
    taken.insert(
        std::upper_bound(taken.begin(), taken.end(), candidate, engine::history::ranks_before),
        candidate);
    if (taken.size() > count) taken.pop_back();
  }
  return taken;
}

std::vector<RushmoreCandidate> MountainRanking::all() {
  if (!as_of_) return {};
  if (pool_) return {ranked_.begin(), ranked_.end()};
  std::vector<RushmoreCandidate> every;
  db::CachedStatement rows = finished(nullptr, "");
  while (rows->step()) every.push_back(scored(*rows));
  sort_ranked(every);
  return every;
}

const FaceContext& MountainRanking::face_context(std::span<const RushmoreCandidate> shown) {
  if (pool_) return pool_->face_context(scope_);
  // Many careers of a program come in one read of its seasons; a few, career by career.
  constexpr std::size_t kCareerByCareer = 16;
  if (scope_.kind == engine::history::ScopeKind::Program && shown.size() > kCareerByCareer) {
    seasons_ = load_program_rushmore_seasons(connection_, scope_.id);
  } else {
    std::vector<std::int64_t> players;
    for (const RushmoreCandidate& candidate : shown) players.push_back(candidate.player_id);
    seasons_ = load_players_rushmore_seasons(connection_, players);
  }
  // A later call replaces seasons_ and context_, so a reference returned earlier then shows the
  // new careers.
  context_ = build_face_context(connection_, seasons_, scope_);
  return context_;
}

}  // namespace app::history
