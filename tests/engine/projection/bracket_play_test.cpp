/*
 * Plays brackets through play_double_elim and play_series while season::bracket_progress, fed the
 * same results, says which games are due, so the two must agree on pairings, order and champion.
 * The bits of a number choose the winners, and the tests count through the numbers to cover the
 * outcomes.
 */
#include "engine/projection/bracket_play.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/season/bracket.hpp"

namespace engine::projection {
namespace {

using season::BracketFormat;
using season::BracketGame;
using season::Champion;
using season::NextGames;

// Plays a bracket with the outcomes of `pattern` (bit i: the first-listed team wins game i + 1)
// and checks every game against what bracket_progress asks for next, and the champion at the
// end. Returns the number of games played.
int check_against_progress(BracketFormat format, const std::vector<std::int64_t>& teams,
                           unsigned pattern) {
  std::vector<BracketGame> played;
  std::vector<season::NextGame> due;  // games bracket_progress scheduled together, in order
  auto decide = [&](std::int64_t first, std::int64_t second) {
    // Progress is asked again only once the scheduled batch is used up, because it can name
    // several games at a time.
    if (due.empty()) {
      const auto progress = season::bracket_progress(format, teams, played);
      const auto* next = std::get_if<NextGames>(&progress);
      EXPECT_NE(next, nullptr) << "a game after the bracket was decided";
      if (next) due.assign(next->begin(), next->end());
    }
    // Nothing is due after a failure was recorded above; a fixed answer lets play go on without
    // touching the front of an empty vector.
    if (due.empty()) return true;
    const season::NextGame game = due.front();
    due.erase(due.begin());
    EXPECT_EQ(game.home, first) << "game " << played.size() + 1;
    EXPECT_EQ(game.away, second) << "game " << played.size() + 1;
    // The count of games already played is the bit index, so it must be read before the push:
    // pattern 5 has the first team win games 1 and 3.
    const bool first_wins = (pattern >> played.size()) & 1u;
    // The winner is stored first, whichever side it was listed on.
    played.push_back(first_wins ? BracketGame{first, second, game.slot}
                                : BracketGame{second, first, game.slot});
    return first_wins;
  };
  std::int64_t champion = 0;
  if (format == BracketFormat::DoubleElim)
    champion = play_double_elim(std::array{teams[0], teams[1], teams[2], teams[3]}, decide);
  else
    champion = play_series(teams[0], teams[1], decide);
  // A game still due here would mean that play stopped before the schedule was finished.
  EXPECT_TRUE(due.empty());
  EXPECT_EQ(season::bracket_progress(format, teams, played),
            season::BracketProgress{Champion{champion}});
  return static_cast<int>(played.size());
}

TEST(BracketPlay, DoubleEliminationAgreesWithBracketProgressForEveryOutcome) {
  int shortest = 99;
  int longest = 0;
  // Seven games at most need seven bits, hence 128 patterns; a bracket over in six ignores the top
  // bit.
  for (unsigned pattern = 0; pattern < 128; ++pattern) {
    SCOPED_TRACE(pattern);
    const int games = check_against_progress(BracketFormat::DoubleElim, {11, 22, 33, 44}, pattern);
    shortest = std::min(shortest, games);
    longest = std::max(longest, games);
  }
  EXPECT_EQ(shortest, 6);
  EXPECT_EQ(longest, 7);
}

TEST(BracketPlay, SeriesAgreesWithBracketProgressForEveryOutcome) {
  for (unsigned pattern = 0; pattern < 8; ++pattern) {
    SCOPED_TRACE(pattern);
    check_against_progress(BracketFormat::Series, {5, 9}, pattern);
  }
}

}  // namespace
}  // namespace engine::projection
