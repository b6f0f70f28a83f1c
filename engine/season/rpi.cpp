/*
 * Computes each program's RPI in layers. The entries are first tallied into games and wins per
 * program and per opponent, over dense indexes. That table gives every program's OWP, and only
 * when OWP is complete for all of them can the second loop average it into OOWP. Only WP weighs
 * games by venue; the percentages inside OWP count each game as 1.
 */
#include "engine/season/rpi.hpp"

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/internal_error.hpp"

namespace engine::season {
namespace {

// A program's games against one opponent.
struct Meetings {
  std::size_t opponent = 0;
  std::uint32_t games = 0;
  std::uint32_t wins = 0;
};

// Programs by dense index (ids ascending), each with its entries in input order and its
// meetings per opponent, so "X's record without T" reads in O(log opponents) instead of a
// rescan of X's games.
struct Tally {
  std::vector<std::int64_t> ids;
  std::vector<std::vector<std::size_t>> entries;  // per program: indexes into the games
  // Parallel to the input: element e belongs to games[e].
  std::vector<std::size_t> opponent;              // per entry: the opponent's index
  std::vector<std::uint32_t> wins;                // per program
  std::vector<std::vector<Meetings>> meetings;    // per program, by ascending opponent index
};

// Dense indexes in ascending id order, one hash lookup per entry side.
void index_programs(std::span<const TeamGame> games, Tally& t,
                    std::vector<std::size_t>& program_of) {
  std::unordered_map<std::int64_t, std::size_t> index;
  // The map holds indexes in order of first appearance, and rank translates them to ascending id
  // order. Ids first seen as 30, 10, 20 give by_id 1, 2, 0 and rank 2, 0, 1.
  for (const TeamGame& game : games)
    if (index.try_emplace(game.program_id, t.ids.size()).second) t.ids.push_back(game.program_id);
  std::vector<std::size_t> by_id(t.ids.size());
  for (std::size_t i = 0; i < by_id.size(); ++i) by_id[i] = i;
  std::sort(by_id.begin(), by_id.end(),
            [&](std::size_t a, std::size_t b) { return t.ids[a] < t.ids[b]; });
  std::vector<std::size_t> rank(by_id.size());
  for (std::size_t r = 0; r < by_id.size(); ++r) rank[by_id[r]] = r;
  // This sort has to come after the one above, whose comparison reads the ids in first-seen order.
  std::sort(t.ids.begin(), t.ids.end());

  program_of.reserve(games.size());
  t.opponent.reserve(games.size());
  for (const TeamGame& game : games) {
    auto opponent = index.find(game.opponent_id);
    // An opponent that is never a program_id has no record to average, so the input is refused.
    if (opponent == index.end()) internal_error("RPI opponent without games of its own");
    program_of.push_back(rank[index.at(game.program_id)]);
    t.opponent.push_back(rank[opponent->second]);
  }
}

Tally tally(std::span<const TeamGame> games) {
  Tally t;
  std::vector<std::size_t> program_of;
  index_programs(games, t, program_of);
  const std::size_t n = t.ids.size();
  t.entries.resize(n);
  t.wins.assign(n, 0);
  for (std::size_t e = 0; e < games.size(); ++e) {
    t.entries[program_of[e]].push_back(e);
    if (games[e].won) ++t.wins[program_of[e]];
  }
  t.meetings.resize(n);
  for (std::size_t p = 0; p < n; ++p) {
    // Sorting a copy leaves the entries in input order, the order in which the sums further down
    // run.
    std::vector<std::size_t> order = t.entries[p];
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return t.opponent[a] < t.opponent[b]; });
    for (std::size_t e : order) {
      // Equal opponents are now side by side, so comparing with the last element is enough to
      // merge them. The list also comes out ascending, as the binary search in percentage_without
      // needs.
      if (t.meetings[p].empty() || t.meetings[p].back().opponent != t.opponent[e])
        t.meetings[p].push_back({t.opponent[e], 0, 0});
      ++t.meetings[p].back().games;
      if (games[e].won) ++t.meetings[p].back().wins;
    }
  }
  return t;
}

// X's plain winning percentage in its games against programs other than T; 0 when none.
double percentage_without(const Tally& t, std::size_t x, std::size_t without) {
  const auto& list = t.meetings[x];
  auto found = std::lower_bound(
      list.begin(), list.end(), without,
      [](const Meetings& m, std::size_t opponent) { return m.opponent < opponent; });
  const Meetings against = found != list.end() && found->opponent == without ? *found : Meetings{};
  // Example: 10 games with 6 wins, of which 3 games and 2 wins came against T, leave 4 / 7. If T
  // was the only opponent, 0 games remain and the guard below returns before the division.
  const auto games = static_cast<std::uint32_t>(t.entries[x].size()) - against.games;
  if (games == 0) return 0.0;
  return static_cast<double>(t.wins[x] - against.wins) / static_cast<double>(games);
}

double weighted_percentage(std::span<const TeamGame> games,
                           const std::vector<std::size_t>& entries) {
  double won = 0;
  double all = 0;
  for (std::size_t e : entries) {
    // The two flags are equal for a home win and for a road loss. A home win, a road win and a
    // home loss give (0.6 + 1.4) / (0.6 + 1.4 + 1.4), about 0.588.
    const double weight = games[e].won == games[e].home ? 0.6 : 1.4;
    if (games[e].won) won += weight;
    all += weight;
  }
  // A program is indexed only through an entry of its own, so the divisor is above 0.
  return won / all;
}

}  // namespace

std::map<std::int64_t, RpiParts> rpi_components(std::span<const TeamGame> games) {
  const Tally t = tally(games);
  const std::size_t n = t.ids.size();

  std::vector<double> owp(n);
  for (std::size_t p = 0; p < n; ++p) {
    double sum = 0;
    // Runs per entry, not per opponent, so an opponent met three times counts three times.
    for (std::size_t e : t.entries[p]) sum += percentage_without(t, t.opponent[e], p);
    owp[p] = sum / static_cast<double>(t.entries[p].size());
  }

  std::map<std::int64_t, RpiParts> result;
  for (std::size_t p = 0; p < n; ++p) {
    double sum = 0;
    // The opponents' OWP values are used as they stand, including what p itself contributed to
    // them as their opponent.
    for (std::size_t e : t.entries[p]) sum += owp[t.opponent[e]];
    const double oowp = sum / static_cast<double>(t.entries[p].size());
    const double wp = weighted_percentage(games, t.entries[p]);
    const double rpi = (0.25 * wp + 0.5 * owp[p]) + 0.25 * oowp;
    // Indexes follow ascending ids, so each key belongs at the end and the hint is right.
    result.emplace_hint(result.end(), t.ids[p], RpiParts{rpi, owp[p], oowp});
  }
  return result;
}

std::map<std::int64_t, double> rpi_values(std::span<const TeamGame> games) {
  std::map<std::int64_t, double> values;
  for (const auto& [id, parts] : rpi_components(games))
    values.emplace_hint(values.end(), id, parts.rpi);
  return values;
}

}  // namespace engine::season
