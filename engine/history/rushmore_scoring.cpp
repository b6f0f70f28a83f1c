/*
 * Builds ranked candidate lists for the national, conference and program scopes from single player
 * seasons. Seasons of finished careers are put in a fixed order and summed into one candidate per
 * scope and player. Only when the sums are complete are the best values of each list taken, the
 * scores computed against them and the list sorted. A single scope is served by filtering the pool
 * and running the same scoring.
 */
#include "engine/history/rushmore_scoring.hpp"

#include <algorithm>
#include <array>
#include <functional>

#include "engine/numeric.hpp"

namespace engine::history {
namespace {

// The three weights add up to 1, so a candidate who leads a list in all three values, each above
// zero, scores 1.
constexpr double kWarWeight = 0.6;
constexpr double kHonorWeight = 0.3;
constexpr double kFinishWeight = 0.1;

// Finish bonus by finish order: none, conference, regional, super, cws, finals, champion.
constexpr std::array<double, 7> kFinishBonus = {0, 0, 2, 3, 5, 7, 10};

// A player has a separate running candidate in each scope, so the scope is part of the key.
struct AccumulatorKey {
  Scope scope;
  std::int64_t player_id = 0;
  bool operator==(const AccumulatorKey&) const = default;
};

struct AccumulatorHash {
  std::size_t operator()(const AccumulatorKey& key) const {
    std::size_t h = std::hash<std::int64_t>{}(key.player_id);
    h ^= std::hash<std::int64_t>{}(key.scope.id) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h * 31 + static_cast<std::size_t>(key.scope.kind);
  }
};

// A best of zero gives 0 instead of a division by zero, and a negative value counts as 0. WAR of 6
// against a best of 12 gives 0.5 * 0.6 = 0.3.
double share(double value, double best, double weight) {
  return best > 0 ? std::max(value, 0.0) / best * weight : 0.0;
}

// Scores are relative to this list's own bests, so the same player can score differently in
// another scope.
void rank(std::vector<RushmoreCandidate>& list) {
  const RushmoreBests bests = best_values(list);
  for (auto& c : list) c.score = candidate_score(c, bests);
  std::sort(list.begin(), list.end(), ranks_before);
}

}  // namespace

// Sets only the player, years and program; the same season must still go through add_season to be
// counted.
RushmoreCandidate start_candidate(const RushmoreSeason& season) {
  return {.player_id = season.player_id,
          .first = season.year,
          .last = season.year,
          .program_id = season.program_id};
}

void add_season(RushmoreCandidate& candidate, const RushmoreSeason& season) {
  double points = 0;
  for (const SeasonAward& award : season.awards) points += award_points(award);
  candidate.seasons += 1;
  candidate.war += season.war;
  candidate.honor_points += points;
  candidate.finish_bonus += season_finish_bonus(season);
  candidate.first = std::min(candidate.first, season.year);
  // The candidate carries the program of the latest season. On an equal year the season added
  // later wins, which in the scoring order below is the one with the higher program id.
  if (season.year >= candidate.last) {
    candidate.last = season.year;
    candidate.program_id = season.program_id;
  }
}

RushmoreBests best_values(std::span<const RushmoreCandidate> candidates) {
  RushmoreBests bests;
  for (const auto& c : candidates) {
    bests.war = std::max(bests.war, c.war);
    bests.honor_points = std::max(bests.honor_points, c.honor_points);
    bests.finish_bonus = std::max(bests.finish_bonus, c.finish_bonus);
  }
  return bests;
}

double candidate_score(const RushmoreCandidate& candidate, const RushmoreBests& bests) {
  double score = share(candidate.war, bests.war, kWarWeight);
  score += share(candidate.honor_points, bests.honor_points, kHonorWeight);
  score += share(candidate.finish_bonus, bests.finish_bonus, kFinishWeight);
  return score;
}

// The highest score this WAR allows, taking full shares for honors and finish: 6 against a best of
// 12 gives 0.3 + 0.3 + 0.1 = 0.7.
double score_bound(double war, const RushmoreBests& bests) {
  return share(war, bests.war, kWarWeight) + kHonorWeight + kFinishWeight;
}

bool ranks_before(const RushmoreCandidate& a, const RushmoreCandidate& b) {
  if (const auto order = total_order(a.score, b.score); order != 0) return order > 0;
  return a.player_id < b.player_id;
}

double award_points(const SeasonAward& award) {
  return stats::award_honor_points(award.kind, award.national, award.team);
}

double season_finish_bonus(const RushmoreSeason& season) {
  // Without this flag even a conference title earns nothing; with it, a champion who also won the
  // conference gets 10 + 1 = 11.
  if (!season.qualifying) return 0;
  return kFinishBonus[static_cast<std::size_t>(season.finish)] + (season.conference_title ? 1 : 0);
}

bool career_finished(const RushmoreCareer& career, std::int64_t as_of) {
  // For a class of 2020 the four years are up in 2024; in 2023 the career counts as finished only
  // if the player departed. A season after as_of rules it out either way.
  return career.last_year <= as_of && (career.hs_class <= as_of - 4 || career.departed);
}

ScopeCandidates score_rushmore_candidates(
    std::span<const RushmoreSeason> seasons,
    const std::unordered_map<std::int64_t, RushmoreCareer>& careers, std::int64_t as_of) {
  std::vector<const RushmoreSeason*> eligible;
  for (const RushmoreSeason& season : seasons) {
    if (season.year > as_of) continue;
    // A player without a career entry is left out.
    const auto career = careers.find(season.player_id);
    if (career != careers.end() && career_finished(career->second, as_of))
      eligible.push_back(&season);
  }
  // One fixed order, so the floating-point sums never depend on the pool's order.
  std::sort(eligible.begin(), eligible.end(), [](const RushmoreSeason* a, const RushmoreSeason* b) {
    if (a->player_id != b->player_id) return a->player_id < b->player_id;
    if (a->year != b->year) return a->year < b->year;
    return a->program_id < b->program_id;
  });

  ScopeCandidates scored;
  // Holds positions rather than pointers, because a list may move its elements as it grows.
  std::unordered_map<AccumulatorKey, std::size_t, AccumulatorHash> index;
  for (const RushmoreSeason* season : eligible) {
    for (const Scope scope : {Scope::national(), Scope::conference(season->conference_id),
                              Scope::program(season->program_id)}) {
      std::vector<RushmoreCandidate>& list = scored[scope];
      // The current size is the position the new candidate takes if the key is new, so it has to
      // be read before the push. For a known key the stored position stays.
      const auto [at, fresh] = index.try_emplace({scope, season->player_id}, list.size());
      if (fresh) list.push_back(start_candidate(*season));
      add_season(list[at->second], *season);
    }
  }
  // Ranking reorders the lists and makes the stored positions stale, so it must wait until every
  // season is added.
  for (auto& [scope, list] : scored) rank(list);
  return scored;
}

std::vector<RushmoreCandidate> rushmore_scope_candidates(const CandidatePool& pool,
                                                         std::optional<std::int64_t> as_of,
                                                         const Scope& scope) {
  if (!as_of) return {};
  std::vector<RushmoreSeason> in_scope;
  for (const RushmoreSeason& season : pool.seasons) {
    const bool inside = scope.kind == ScopeKind::National ||
                        (scope.kind == ScopeKind::Conference && season.conference_id == scope.id) ||
                        (scope.kind == ScopeKind::Program && season.program_id == scope.id);
    if (inside) in_scope.push_back(season);
  }
  // The other scopes scored here see only part of their seasons and are dropped; the requested one
  // has all of its own.
  ScopeCandidates scored = score_rushmore_candidates(in_scope, pool.careers, *as_of);
  const auto found = scored.find(scope);
  return found == scored.end() ? std::vector<RushmoreCandidate>{} : std::move(found->second);
}

}  // namespace engine::history
