/*
 * Turns a season's candidates into award picks and finalist lists. Single awards, award teams and
 * finalists draw on one list of candidates with enough playing time, ordered by WAR, while gold
 * gloves and silver sluggers each have a list with its own gate and value. League rates come from
 * the same candidates that are being judged, so adding or dropping one can shift the values of the
 * others. The pickers walk a list from the front and take the first entry that fits, so a list
 * must be sorted before it reaches them.
 */
#include "engine/stats/award_selection.hpp"

#include <algorithm>
#include <array>
#include <set>

#include "engine/numeric.hpp"

namespace engine::stats {
namespace {

constexpr uint32_t kRelieverOuts = 45;
constexpr uint32_t kStarterOuts = 120;
constexpr uint32_t kHitterPa = 100;
constexpr uint64_t kGoldGloveOuts = 540;  // 180 innings at the position

// The award position alone decides which playing time counts: a pitcher's plate appearances are
// ignored, and so are a hitter's outs pitched. A starter with 119 outs fails, while a reliever
// with 45 passes.
bool is_eligible(const AwardCandidate& c) {
  switch (c.award_position) {
    case Position::ReliefPitcher:
      return c.pitching.outs >= kRelieverOuts;
    case Position::StartingPitcher:
      return c.pitching.outs >= kStarterOuts;
    default:
      return c.batting.pa >= kHitterPa;
  }
}

bool is_hitter(const AwardCandidate& c) { return !is_pitcher(c.award_position); }

// Best value first, ties by the lower player id; stable.
void sort_ranked(RankedList& list) {
  // The order is descending because a positive result means a holds the larger value. One player
  // can be two candidates with different programs; if their values tie as well, neither sorts
  // first and the stable sort leaves them in input order.
  std::stable_sort(list.begin(), list.end(),
                   [](const RankedCandidate& a, const RankedCandidate& b) {
                     const auto order = total_order(a.value, b.value);
                     if (order != 0) return order > 0;
                     return a.candidate->player_id < b.candidate->player_id;
                   });
}

AwardPick make_pick(const AwardCandidate& c, AwardScope scope, AwardKind kind,
                    std::optional<AwardSlot> slot, uint8_t team) {
  return {scope, c.player_id, c.program_id, kind, slot, team};
}

WarBreakdown candidate_war(const LeagueContext& context, const AwardCandidate& c) {
  return compute_war(context, {c.fielding, c.batting, c.pitching, c.award_position});
}

// The fielding runs at his award position against the league rate there; none for pitchers
// and for fewer than 540 outs there.
std::optional<double> gold_glove_score(const LeagueContext& context, const AwardCandidate& c) {
  if (is_pitcher(c.award_position)) return std::nullopt;
  bool any = false;
  uint64_t outs = 0;
  double score = 0.0;
  // The league's fielding runs per out at this position, which turns his outs into the runs an
  // average fielder would have had.
  const double rate = context.fielding_rates[position_index(c.award_position)].fld;
  for (const Fielding& f : c.fielding) {
    if (f.position != c.award_position) continue;
    any = true;
    outs += f.outs;
    // With a rate of 0.01, a row of 600 outs and 9 runs scores 9 - 6 = 3.
    score += f.fld - f.outs * rate;
  }
  // The minimum applies to the summed outs, so two rows of 300 at the position qualify together
  // although neither would alone.
  if (!any || outs < kGoldGloveOuts) return std::nullopt;
  return score;
}

// Fills each slot with the best entry of the scope that fits and holds no slot yet. Here the full
// list comes in and the scope filters it, unlike pick_award_teams, where the caller filters first.
template <size_t N>
void pick_position_awards(const RankedList& list, AwardKind kind, AwardScope scope,
                          const std::array<AwardSlot, N>& slots, std::vector<AwardPick>& picks) {
  // Local to the call, so a player takes at most one slot per kind and scope but can win both
  // nationally and in his conference. It also makes the repeated Outfield slots go to three
  // different players.
  std::set<int64_t> placed;
  for (AwardSlot slot : slots) {
    for (const RankedCandidate& entry : list) {
      const AwardCandidate& c = *entry.candidate;
      if (scope && c.conference_id != *scope) continue;
      if (!fits_position_award_slot(slot, c.award_position) || placed.contains(c.player_id))
        continue;
      placed.insert(c.player_id);
      picks.push_back(make_pick(c, scope, kind, slot, 1));
      break;
    }
  }
}

// Takes the first n entries that pass keep. The rank moves only on a kept entry, so a list of
// hitter, pitcher, hitter, pitcher filtered for pitchers gives ranks 1 and 2; equal values still
// get separate ranks.
template <class Keep>
void pick_finalists_of(const RankedList& ranked, AwardScope scope, uint8_t n, AwardKind kind,
                       Keep keep, std::vector<FinalistPick>& finalists) {
  uint8_t rank = 0;
  for (const RankedCandidate& entry : ranked) {
    if (rank == n) break;
    const AwardCandidate& c = *entry.candidate;
    if (!keep(c)) continue;
    finalists.push_back({scope, c.player_id, c.program_id, kind, ++rank});
  }
}

}  // namespace

Position award_position(Position listed, uint32_t pitching_g, uint32_t pitching_gs,
                        std::span<const PositionGames> fielding_games) {
  if (is_pitcher(listed)) {
    // Counting at least one game makes a pitcher who has not appeared a reliever, since 0 >= 1
    // fails. With 10 games, 5 starts make a starter (10 >= 10) and 4 do not (8 < 10).
    const uint64_t games = std::max<uint64_t>(pitching_g, 1);
    return 2 * uint64_t{pitching_gs} >= games ? Position::StartingPitcher : Position::ReliefPitcher;
  }
  const PositionGames* best = nullptr;
  for (const PositionGames& row : fielding_games) {
    // Breaking ties by position index keeps the answer the same whatever order the rows arrive in.
    if (best == nullptr || row.g > best->g ||
        (row.g == best->g && position_index(row.position) < position_index(best->position)))
      best = &row;
  }
  return best ? best->position : listed;
}

LeagueContext award_league_context(std::span<const AwardCandidate> candidates) {
  LeagueTotals totals;
  for (const AwardCandidate& c : candidates) {
    add_batting(totals.batting, c.batting);
    add_pitching(totals.pitching, c.pitching);
    // Fielding lines are collected side by side, not summed as batting and pitching are, so each
    // keeps its own position.
    totals.fielding.insert(totals.fielding.end(), c.fielding.begin(), c.fielding.end());
  }
  return build_league_context(totals);
}

RankedList rank_award_candidates(std::span<const AwardCandidate> candidates) {
  // Built before the playing-time filter, so candidates who cannot be ranked still count towards
  // the rates that value the others.
  const LeagueContext context = award_league_context(candidates);
  RankedList ranked;
  for (const AwardCandidate& c : candidates)
    if (is_eligible(c)) ranked.push_back({&c, candidate_war(context, c).war});
  sort_ranked(ranked);
  return ranked;
}

std::vector<int64_t> distinct_conference_ids(const RankedList& ranked) {
  std::set<int64_t> ids;
  // Only conferences with at least one ranked entry appear, so a conference without eligible
  // candidates gets no singles, team or finalists.
  for (const RankedCandidate& entry : ranked) ids.insert(entry.candidate->conference_id);
  return {ids.begin(), ids.end()};
}

// Filtering keeps the ranked order, so the result needs no new sort. Values stay measured against
// the whole season, not against the conference.
RankedList conference_entries(const RankedList& ranked, int64_t conference_id) {
  RankedList list;
  for (const RankedCandidate& entry : ranked)
    if (entry.candidate->conference_id == conference_id) list.push_back(entry);
  return list;
}

// The three searches are independent, so one player can be both player and freshman of the year.
// The scope is only written into the picks; the list must already be limited to it. A search that
// finds nobody adds no pick.
void pick_single_awards(const RankedList& ranked, AwardScope scope, std::vector<AwardPick>& picks) {
  auto first = [&](auto keep) -> const AwardCandidate* {
    for (const RankedCandidate& entry : ranked)
      if (keep(*entry.candidate)) return entry.candidate;
    return nullptr;
  };
  if (auto c = first(is_hitter))
    picks.push_back(make_pick(*c, scope, AwardKind::PlayerOfYear, std::nullopt, 1));
  if (auto c = first([](const AwardCandidate& x) { return is_pitcher(x.award_position); }))
    picks.push_back(make_pick(*c, scope, AwardKind::PitcherOfYear, std::nullopt, 1));
  if (auto c = first([](const AwardCandidate& x) { return x.freshman; }))
    picks.push_back(make_pick(*c, scope, AwardKind::FreshmanOfYear, std::nullopt, 1));
}

// The caller owns `placed`, and what it already holds decides who is barred. Slot order matters
// too: the DH slot fits any hitter and comes after the fielding slots, so it takes the best hitter
// left over; placed first, it would pull the top hitter away from his own position.
void pick_award_teams(const RankedList& ranked, AwardKind kind, AwardScope scope, uint8_t team,
                      std::vector<int64_t>& placed, std::vector<AwardPick>& picks) {
  for (AwardSlot slot : kTeamTemplate) {
    for (const RankedCandidate& entry : ranked) {
      const AwardCandidate& c = *entry.candidate;
      if (!fits_team_slot(slot, c.award_position)) continue;
      if (std::find(placed.begin(), placed.end(), c.player_id) != placed.end()) continue;
      placed.push_back(c.player_id);
      picks.push_back(make_pick(c, scope, kind, slot, team));
      break;
    }
  }
}

RankedList rank_gold_glove_candidates(const LeagueContext& context,
                                      std::span<const AwardCandidate> candidates) {
  RankedList ranked;
  for (const AwardCandidate& c : candidates)
    if (auto score = gold_glove_score(context, c)) ranked.push_back({&c, *score});
  sort_ranked(ranked);
  return ranked;
}

std::vector<AwardPick> select_season_awards(std::span<const AwardCandidate> candidates) {
  const LeagueContext context = award_league_context(candidates);
  const RankedList gold_gloves = rank_gold_glove_candidates(context, candidates);
  RankedList silver_sluggers;
  // Ranked by the batting part of the WAR breakdown alone, so fielding does not affect a silver
  // slugger.
  for (const AwardCandidate& c : candidates)
    if (is_hitter(c) && c.batting.pa >= kHitterPa)
      silver_sluggers.push_back({&c, candidate_war(context, c).batting});
  sort_ranked(silver_sluggers);

  // Gathered from both lists, because a conference may have a gold glove candidate but no
  // qualified hitter, or the reverse.
  std::set<int64_t> conferences;
  for (const RankedList* list : std::array<const RankedList*, 2>{&gold_gloves, &silver_sluggers})
    for (const RankedCandidate& entry : *list) conferences.insert(entry.candidate->conference_id);
  // The empty scope goes first, which puts the national picks ahead of the conference ones.
  std::vector<AwardScope> scopes = {std::nullopt};
  scopes.insert(scopes.end(), conferences.begin(), conferences.end());

  std::vector<AwardPick> picks;
  for (const AwardScope& scope : scopes) {
    pick_position_awards(gold_gloves, AwardKind::GoldGlove, scope, kGoldGloveTemplate, picks);
    pick_position_awards(silver_sluggers, AwardKind::SilverSlugger, scope, kSilverSluggerTemplate,
                         picks);
  }
  return picks;
}

// Rank 1 agrees with pick_single_awards only while both use the same three conditions and receive
// the same list, so change them together.
void pick_award_finalists(const RankedList& ranked, AwardScope scope, uint8_t n,
                          std::vector<FinalistPick>& finalists) {
  pick_finalists_of(ranked, scope, n, AwardKind::PlayerOfYear, is_hitter, finalists);
  pick_finalists_of(
      ranked, scope, n, AwardKind::PitcherOfYear,
      [](const AwardCandidate& c) { return is_pitcher(c.award_position); }, finalists);
  pick_finalists_of(
      ranked, scope, n, AwardKind::FreshmanOfYear,
      [](const AwardCandidate& c) { return c.freshman; }, finalists);
}

std::vector<AwardPick> season_award_picks(std::span<const AwardCandidate> candidates) {
  const RankedList ranked = rank_award_candidates(candidates);
  std::vector<AwardPick> picks;
  pick_single_awards(ranked, std::nullopt, picks);
  // Shared by the three rounds, so a member of the first team cannot appear on the second or
  // third. The conference loop starts a fresh list each time, which lets an all-American also make
  // his all-conference team.
  std::vector<int64_t> all_americans;
  for (uint8_t team = 1; team <= 3; ++team)
    pick_award_teams(ranked, AwardKind::AllAmerican, std::nullopt, team, all_americans, picks);
  for (int64_t conference : distinct_conference_ids(ranked)) {
    const RankedList members = conference_entries(ranked, conference);
    pick_single_awards(members, conference, picks);
    std::vector<int64_t> placed;
    pick_award_teams(members, AwardKind::AllConference, conference, 1, placed, picks);
  }
  // Starts again from all candidates, since the position awards have their own gates: a fielder
  // with 80 plate appearances and 540 outs is missing from `ranked` but can still win a gold
  // glove.
  const std::vector<AwardPick> position_awards = select_season_awards(candidates);
  picks.insert(picks.end(), position_awards.begin(), position_awards.end());
  return picks;
}

// Ranks the candidates anew, so it must be given the same ones as season_award_picks for its first
// ranks to match the winners.
std::vector<FinalistPick> season_finalist_picks(std::span<const AwardCandidate> candidates) {
  const RankedList ranked = rank_award_candidates(candidates);
  std::vector<FinalistPick> finalists;
  pick_award_finalists(ranked, std::nullopt, 5, finalists);
  for (int64_t conference : distinct_conference_ids(ranked))
    pick_award_finalists(conference_entries(ranked, conference), conference, 3, finalists);
  return finalists;
}

}  // namespace engine::stats
