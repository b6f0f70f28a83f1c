#pragma once
// The raw material of every Mount Rushmore and its ranked candidate lists. A pool is built
// from the save on each use (never stored); scoring turns it into one ranked list per scope.
#include <cstdint>
#include <limits>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/history/finish.hpp"
#include "engine/history/scope.hpp"
#include "engine/stats/award_kind.hpp"

namespace engine::history {

// One award of a player-season as the mountain counts it.
struct SeasonAward {
  bool national = false;  // the award row has no conference
  stats::AwardKind kind = stats::AwardKind::PlayerOfYear;
  std::uint8_t team = 0;  // the award team; valued for all-American honours only
};

// One player's season at one program.
struct RushmoreSeason {
  std::vector<SeasonAward> awards = {};  // in the order the award rows were stored
  std::int64_t player_id = 0;
  std::int64_t year = 0;
  std::int64_t program_id = 0;
  std::int64_t conference_id = 0;  // the conference the program played in that season
  double war = 0.0;
  bool qualifying = false;  // at least 100 plate appearances or 45 pitching outs
  bool conference_title = false;
  Finish finish = Finish::None;
};

// Whether a season's playing time counts for the finish bonus.
constexpr bool is_qualifying_season(std::int64_t pa, std::int64_t p_outs) {
  return pa >= 100 || p_outs >= 45;
}

// The facts that decide whether a player's career is over.
struct RushmoreCareer {
  std::int64_t hs_class = 0;
  bool departed = false;
  std::int64_t last_year = std::numeric_limits<std::int64_t>::min();  // latest season's year
};

struct CandidatePool {
  std::vector<RushmoreSeason> seasons;
  std::unordered_map<std::int64_t, RushmoreCareer> careers;  // by player id
};

// One player in one scope, summed over his seasons in that scope.
struct RushmoreCandidate {
  std::int64_t player_id = 0;
  double war = 0.0;  // a negative sum stays negative
  double honor_points = 0.0;
  double finish_bonus = 0.0;
  std::int64_t first = 0;
  std::int64_t last = 0;
  std::int64_t program_id = 0;  // of his latest season (the larger id within that year)
  double score = 0.0;           // 0 to 1, a weighted share of the scope's best values
  std::uint32_t seasons = 0;    // qualifying or not
};

// Ranked candidates (score descending, then player id) of every scope that has one, in
// scope order.
using ScopeCandidates = std::map<Scope, std::vector<RushmoreCandidate>>;

}  // namespace engine::history
