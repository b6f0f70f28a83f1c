/*
 * Fits an offence and a defence value per program so that the runs a program scores come out near
 * the league mean plus its offence minus the opponent's defence. The games become rows over dense
 * program indexes, and the fit alternates between the two sets of values, which are then centred
 * and added into ratings. The ratings give the spread of the margins, and that spread scales the
 * expected wins, so the steps must run in this order.
 */
#include "engine/season/power.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace engine::season {
namespace {

constexpr double kTolerance = 1e-9;
constexpr int kMaxRounds = 5000;

// (team, opponent, runs scored by the team), two per game: home first.
struct Row {
  std::size_t team;
  std::size_t opponent;
  double runs;
};

struct League {
  // Free of duplicates as well, so a binary search turns an id into the index that the other
  // vectors share.
  std::vector<std::int64_t> ids;  // ascending
  // Rows 2g and 2g + 1 belong to game g; the loops in power_ratings that step by two rely on it.
  std::vector<Row> rows;
  std::vector<double> games_played;
  double mean_runs = 0;
};

League build_league(std::span<const PowerGame> games) {
  League league;
  for (const PowerGame& g : games) {
    league.ids.push_back(g.home_id);
    league.ids.push_back(g.away_id);
  }
  std::sort(league.ids.begin(), league.ids.end());
  league.ids.erase(std::unique(league.ids.begin(), league.ids.end()), league.ids.end());
  auto index = [&](std::int64_t id) {
    return static_cast<std::size_t>(std::lower_bound(league.ids.begin(), league.ids.end(), id) -
                                    league.ids.begin());
  };
  league.games_played.assign(league.ids.size(), 0.0);
  double total = 0;
  for (const PowerGame& g : games) {
    const std::size_t home = index(g.home_id);
    const std::size_t away = index(g.away_id);
    league.rows.push_back({home, away, static_cast<double>(g.home_runs)});
    league.rows.push_back({away, home, static_cast<double>(g.away_runs)});
    league.games_played[home] += 1;
    league.games_played[away] += 1;
    total += static_cast<double>(g.home_runs) + static_cast<double>(g.away_runs);
  }
  // Every game has two scores: a single 5-3 game gives 8 / 2 = 4. An empty list would divide by
  // zero, which the early return in power_ratings prevents.
  league.mean_runs = total / (2.0 * static_cast<double>(games.size()));
  return league;
}

// Replaces values[i] by sums[i] / games[i]; answers the largest change, folded into `largest`.
double settle(std::vector<double>& values, const std::vector<double>& sums,
              const std::vector<double>& games, double largest) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    // An id is indexed only because it appears in a game, so the divisor is at least 1.
    const double next = sums[i] / games[i];
    largest = std::max(largest, std::fabs(next - values[i]));
    values[i] = next;
  }
  return largest;
}

// Each round solves the offences with the defences held, then the defences from the new offences.
// For one 5-3 game with mean 4, the first round gives offences +1 and -1 and both defences 0; the
// second changes nothing and ends the loop.
void iterate(const League& league, std::vector<double>& off, std::vector<double>& def) {
  const std::size_t n = league.ids.size();
  const double m = league.mean_runs;
  std::vector<double> sums(n);
  for (int round = 0; round < kMaxRounds; ++round) {
    std::fill(sums.begin(), sums.end(), 0.0);
    for (const Row& r : league.rows) sums[r.team] += (r.runs - m) + def[r.opponent];
    double largest = settle(off, sums, league.games_played, 0.0);
    std::fill(sums.begin(), sums.end(), 0.0);
    for (const Row& r : league.rows) sums[r.opponent] += (off[r.team] + m) - r.runs;
    largest = settle(def, sums, league.games_played, largest);
    // By now largest covers both halves of the round, so the loop stops only when offences and
    // defences have both settled.
    if (largest < kTolerance) return;
  }
}

// Adding one constant to all offences and defences leaves the predicted runs unchanged, so the fit
// alone does not fix their level. Subtracting the mean does, and it keeps the differences between
// programs.
void centre(std::vector<double>& values) {
  double sum = 0;
  for (double v : values) sum += v;
  const double mean = sum / static_cast<double>(values.size());
  for (double& v : values) v -= mean;
}

}  // namespace

std::map<std::int64_t, TeamPower> power_ratings(std::span<const PowerGame> games) {
  if (games.empty()) return {};
  const League league = build_league(games);
  const std::size_t n = league.ids.size();
  std::vector<double> off(n, 0.0);
  std::vector<double> def(n, 0.0);
  iterate(league, off, def);
  centre(off);
  centre(def);
  std::vector<double> rating(n);
  for (std::size_t i = 0; i < n; ++i) rating[i] = off[i] + def[i];

  // The league's spread of margins around the predicted ones, never below one run.
  double squares = 0;
  for (std::size_t r = 0; r < league.rows.size(); r += 2) {
    const Row& home = league.rows[r];
    const double miss =
        (home.runs - league.rows[r + 1].runs) - (rating[home.team] - rating[home.opponent]);
    squares += miss * miss;
  }
  // The floor also keeps the divisor below away from 0: the single 5-3 game is fitted exactly, so
  // its raw spread is 0.
  const double sigma = std::max(std::sqrt(squares / static_cast<double>(games.size())), 1.0);

  std::vector<double> schedule(n, 0.0);
  std::vector<double> expected(n, 0.0);
  for (std::size_t r = 0; r < league.rows.size(); r += 2) {
    const std::size_t home = league.rows[r].team;
    const std::size_t away = league.rows[r].opponent;
    const double p = rating[home] - rating[away];
    schedule[home] += rating[away];
    schedule[away] += rating[home];
    // A logistic curve over the rating gap: equal programs get 0.5 each, while a gap of 2 with
    // sigma 1 gives the home side about 0.97 and the visitor about 0.03.
    expected[home] += 1.0 / (1.0 + std::exp(-1.702 * p / sigma));
    expected[away] += 1.0 / (1.0 + std::exp(1.702 * p / sigma));
  }

  std::map<std::int64_t, TeamPower> result;
  for (std::size_t i = 0; i < n; ++i)
    result.emplace_hint(
        result.end(), league.ids[i],
        TeamPower{rating[i], off[i], def[i], schedule[i] / league.games_played[i], expected[i]});
  return result;
}

}  // namespace engine::season
