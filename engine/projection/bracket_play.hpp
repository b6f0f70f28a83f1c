#pragma once
// Brackets played out at once, game after game, by a decider, following the rules of
// bracket_progress (engine/season/bracket.hpp) without building its game lists: the season
// projection plays hundreds of them per simulated season.
#include <array>
#include <utility>

namespace engine::projection {

// decide(first, second) is true when the first-listed team wins; it is called once per game, in
// the order the games are played.

// Four teams in pod order: games 1 (t1-t4) and 2 (t2-t3); 3 (their losers) and 4 (their
// winners), the team earlier in the pod listed first; 5 (loser of 4 and winner of 3, the earlier
// first); 6 (the unbeaten winner of 4 first against the winner of 5); 7 repeats 6 when the
// unbeaten team lost it.
template <class Team, class Decide>
Team play_double_elim(const std::array<Team, 4>& pod, Decide&& decide) {
  auto game = [&](int first, int second) {
    return decide(pod[first], pod[second]) ? std::pair{first, second} : std::pair{second, first};
  };
  auto earlier_first = [&](int a, int b) { return a < b ? game(a, b) : game(b, a); };
  const auto [w1, l1] = game(0, 3);
  const auto [w2, l2] = game(1, 2);
  const auto [w3, l3] = earlier_first(l1, l2);
  const auto [w4, l4] = earlier_first(w1, w2);
  const auto [w5, l5] = earlier_first(w3, l4);
  if (game(w4, w5).first == w4) return pod[w4];
  return pod[game(w4, w5).first];
}

// Two teams, the first listed first in every game, until one has won two.
template <class Team, class Decide>
Team play_series(Team first, Team second, Decide&& decide) {
  int first_wins = 0;
  int second_wins = 0;
  while (first_wins < 2 && second_wins < 2) (decide(first, second) ? first_wins : second_wins)++;
  return first_wins == 2 ? first : second;
}

}  // namespace engine::projection
