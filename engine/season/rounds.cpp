/*
 * Cuts seeded lists into brackets by fixed index patterns that set strong seeds against weak ones.
 * The field size decides which rounds are played, and round_pairings splits the programs of one
 * such round; for conferences, tournament_mode chooses the mode that conference_tournament_pods
 * carries out. Each pattern lists its places in ascending order, which keeps every pod in seed
 * order.
 */
#include "engine/season/rounds.hpp"

#include "engine/internal_error.hpp"

namespace engine::season {
namespace {

// The pod of the given places (0-based) of an ordered list.
std::vector<std::int64_t> pick(std::span<const std::int64_t> ordered,
                               std::initializer_list<std::size_t> places) {
  std::vector<std::int64_t> pod;
  // Places are not checked here, so the caller must make sure that the list reaches the largest
  // one.
  for (std::size_t place : places) pod.push_back(ordered[place]);
  return pod;
}

// The two final-site pods and the two pods of an eight-team conference share this split.
std::vector<std::vector<std::int64_t>> eight_into_two_pods(std::span<const std::int64_t> ordered) {
  // The split is balanced: as seeds counted from 1, each pod adds up to 18 (1+4+5+8 and 2+3+6+7).
  return {pick(ordered, {0, 3, 4, 7}), pick(ordered, {1, 2, 5, 6})};
}

}  // namespace

std::vector<RoundKind> field_rounds(std::uint64_t field_size) {
  switch (field_size) {
    case 64:
      return {RoundKind::Regional, RoundKind::Super, RoundKind::Cws};
    case 32:
      return {RoundKind::Regional, RoundKind::Cws};
    case 16:
      return {RoundKind::Super, RoundKind::Cws};
    default:
      return {RoundKind::Cws};
  }
}

std::vector<RoundBracket> round_pairings(RoundKind kind, std::span<const std::int64_t> s) {
  std::vector<RoundBracket> brackets;
  const std::size_t n = s.size();
  switch (kind) {
    case RoundKind::Regional: {
      // With n = 16, c is 4: pod 0 takes places 0, 7, 8, 15 and pod 3 takes 3, 4, 11, 12. Each
      // place below 4c is used once.
      const std::size_t c = n / 4;
      for (std::size_t k = 0; k < c; ++k)
        brackets.push_back(
            {BracketFormat::DoubleElim, pick(s, {k, 2 * c - 1 - k, 2 * c + k, 4 * c - 1 - k})});
      break;
    }
    case RoundKind::Super:
      // The pairs close in from both ends; an odd n leaves the middle program out.
      for (std::size_t k = 0; k < n / 2; ++k)
        brackets.push_back({BracketFormat::Series, {s[k], s[n - 1 - k]}});
      break;
    case RoundKind::Cws:
      // The split reads place 7, so a shorter list has to stop here.
      if (n < 8) internal_error("the final site needs eight programs, got " + std::to_string(n));
      for (auto& pod : eight_into_two_pods(s))
        brackets.push_back({BracketFormat::DoubleElim, std::move(pod)});
      break;
  }
  return brackets;
}

TournamentMode tournament_mode(ConferenceTournaments rule, std::size_t team_count) {
  if (rule == ConferenceTournaments::None || team_count < 4) return TournamentMode::None;
  // A Standard conference of eight or nine programs still plays Four, although it could fill both
  // pods.
  if (rule == ConferenceTournaments::Standard && team_count >= 10) return TournamentMode::Eight;
  return TournamentMode::Four;
}

std::vector<std::vector<std::int64_t>> conference_tournament_pods(
    TournamentMode mode, std::span<const std::int64_t> standings) {
  switch (mode) {
    case TournamentMode::None:
      return {};
    case TournamentMode::Four:
      if (standings.size() < 4) internal_error("a four-team tournament needs four programs");
      return {pick(standings, {0, 1, 2, 3})};
    case TournamentMode::Eight:
      if (standings.size() < 8) internal_error("an eight-team tournament needs eight programs");
      return eight_into_two_pods(standings);
  }
  return {};
}

}  // namespace engine::season
