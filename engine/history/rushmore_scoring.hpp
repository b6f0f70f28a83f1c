#pragma once
// Mount Rushmore scoring: finished careers as of a year, summed per scope and ranked by a
// weighted share of the scope's best WAR (0.6), honour points (0.3) and finish bonus (0.1).
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/history/rushmore_types.hpp"

namespace engine::history {

// Award points of one award (its honour points, see award_honor_points).
double award_points(const SeasonAward& award);

// The finish bonus of one season: 0 unless qualifying; regional 2, super 3, cws 5, finals 7,
// champion 10, plus 1 for a conference title.
double season_finish_bonus(const RushmoreSeason& season);

// Whether the player's career is over as of `as_of`: his last season is no later and he is
// either departed or at least four years out of high school.
bool career_finished(const RushmoreCareer& career, std::int64_t as_of);

// A candidate of the season's player before any season is added: his years that season's.
RushmoreCandidate start_candidate(const RushmoreSeason& season);

// Adds a season to a candidate's sums, in the order every ranking adds them.
void add_season(RushmoreCandidate& candidate, const RushmoreSeason& season);

// The best values of a scope's candidates, each at least 0: the measures of their shares.
struct RushmoreBests {
  double war = 0.0;
  double honor_points = 0.0;
  double finish_bonus = 0.0;
};

RushmoreBests best_values(std::span<const RushmoreCandidate> candidates);

// A candidate's score against the scope's best values.
double candidate_score(const RushmoreCandidate& candidate, const RushmoreBests& bests);

// The highest score a candidate with `war` can reach: his WAR share with full honour and finish
// shares.
double score_bound(double war, const RushmoreBests& bests);

// Rank order: the higher score first (total order), then the lower player id.
bool ranks_before(const RushmoreCandidate& a, const RushmoreCandidate& b);

// Every scope's ranked candidates as of `as_of` (seasons up to that year of finished careers).
ScopeCandidates score_rushmore_candidates(
    std::span<const RushmoreSeason> seasons,
    const std::unordered_map<std::int64_t, RushmoreCareer>& careers, std::int64_t as_of);

// One scope's ranked candidates; empty without an as-of year or a candidate.
std::vector<RushmoreCandidate> rushmore_scope_candidates(const CandidatePool& pool,
                                                         std::optional<std::int64_t> as_of,
                                                         const Scope& scope);

}  // namespace engine::history
