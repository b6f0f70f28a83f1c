#pragma once
// Season award selection: who is eligible, how candidates are valued and ordered, and how
// winners fill the slots of single awards, award teams, position awards and finalist lists.
// Pure: candidates come in, picks go out; an empty candidate list gives empty results.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/position.hpp"
#include "engine/stats/award_kind.hpp"
#include "engine/stats/award_slot.hpp"
#include "engine/stats/league_totals.hpp"
#include "engine/stats/war.hpp"

namespace engine::stats {

// National (none) or one conference.
using AwardScope = std::optional<int64_t>;

// One player-season of the year: a player with rows for two programs is two candidates.
struct AwardCandidate {
  int64_t player_id = 0;
  int64_t program_id = 0;
  int64_t conference_id = 0;
  std::vector<Fielding> fielding;  // raw, his lines of that year and program
  Batting batting;
  Pitching pitching;  // hr, bb, hbp and so are not read for candidates
  bool freshman = false;
  Position award_position = Position::DesignatedHitter;
};

// Games at one position, for choosing the award position.
struct PositionGames {
  Position position = Position::C;
  uint32_t g = 0;
};

// A listed SP or RP: SP when twice his starts reach his pitching games (at least 1), else RP.
// Anyone else: the position of his fielding row with the most games (ties to the earlier
// position), or his listed position without rows.
Position award_position(Position listed, uint32_t pitching_g, uint32_t pitching_gs,
                        std::span<const PositionGames> fielding_games);

struct RankedCandidate {
  const AwardCandidate* candidate = nullptr;
  double value = 0.0;
};
using RankedList = std::vector<RankedCandidate>;

struct AwardPick {
  AwardScope conference;
  int64_t player_id = 0;
  int64_t program_id = 0;
  AwardKind kind = AwardKind::PlayerOfYear;
  std::optional<AwardSlot> slot;
  uint8_t team = 1;
  bool operator==(const AwardPick&) const = default;
};

struct FinalistPick {
  AwardScope conference;
  int64_t player_id = 0;
  int64_t program_id = 0;
  AwardKind kind = AwardKind::PlayerOfYear;
  uint8_t rank = 1;  // 1 is the winner
  bool operator==(const FinalistPick&) const = default;
};

// The league context of the candidates themselves, eligible or not.
LeagueContext award_league_context(std::span<const AwardCandidate> candidates);

// The eligible candidates (RP 45 outs, SP 120 outs, others 100 PA) by WAR, best first, ties by
// player id. Entries point into `candidates`, which must outlive the list.
RankedList rank_award_candidates(std::span<const AwardCandidate> candidates);

// The distinct conferences of the list, ascending.
std::vector<int64_t> distinct_conference_ids(const RankedList& ranked);

// The entries of one conference, in ranked order.
RankedList conference_entries(const RankedList& ranked, int64_t conference_id);

// Player, pitcher and freshman of the year of the scope.
void pick_single_awards(const RankedList& ranked, AwardScope scope, std::vector<AwardPick>& picks);

// One award team: each slot of the team template takes the best entry that fits and is not
// in `placed`; a slot nothing fits stays empty.
void pick_award_teams(const RankedList& ranked, AwardKind kind, AwardScope scope, uint8_t team,
                      std::vector<int64_t>& placed, std::vector<AwardPick>& picks);

// The candidates with a gold-glove score (fielding runs at their award position against the
// league rate there, for 540 outs or more at it; never a pitcher), best first.
RankedList rank_gold_glove_candidates(const LeagueContext& context,
                                      std::span<const AwardCandidate> candidates);

// Gold gloves and silver sluggers, nationally and then per conference.
std::vector<AwardPick> select_season_awards(std::span<const AwardCandidate> candidates);

// Up to n finalists of each single award; rank 1 is the winner pick_single_awards names.
void pick_award_finalists(const RankedList& ranked, AwardScope scope, uint8_t n,
                          std::vector<FinalistPick>& finalists);

// Every award of the season in the order written: national singles, all-American teams 1 to 3,
// each conference's singles and all-conference team, then the position awards.
std::vector<AwardPick> season_award_picks(std::span<const AwardCandidate> candidates);

// Every finalist of the season: 5 per kind nationally, then 3 per kind in each conference.
std::vector<FinalistPick> season_finalist_picks(std::span<const AwardCandidate> candidates);

}  // namespace engine::stats
