#include "engine/recruiting/picks_by_worth.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <vector>

namespace engine::recruiting {
namespace {

using Counts = std::array<std::int64_t, kPositionCount>;

// The rule as written: every pick values all remaining entries again under the current counts.
std::vector<std::size_t> picks_in_full(const std::vector<WorthEntry>& entries, Counts counted,
                                       double decay, std::size_t count) {
  std::vector<bool> taken(entries.size(), false);
  std::vector<std::size_t> picks;
  while (picks.size() < count) {
    std::optional<std::size_t> best;
    double best_value = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (taken[i]) continue;
      const double value =
          entries[i].worth * std::pow(decay, static_cast<double>(counted[entries[i].position]));
      if (!best || ranks_before(value, entries[i].id, best_value, entries[*best].id))
        best = i, best_value = value;
    }
    if (!best) break;
    taken[*best] = true;
    counted[entries[*best].position] += 1;
    picks.push_back(*best);
  }
  return picks;
}

// Worths from a few values, so that equal worths and equal scaled worths are common, on ids in
// shuffled order.
std::vector<WorthEntry> entries_of(std::mt19937_64& rng, std::size_t n,
                                   const std::vector<double>& worths) {
  std::vector<std::int64_t> ids(n);
  for (std::size_t i = 0; i < n; ++i) ids[i] = static_cast<std::int64_t>(3 * i + 7);
  std::shuffle(ids.begin(), ids.end(), rng);
  std::vector<WorthEntry> entries;
  for (std::size_t i = 0; i < n; ++i)
    entries.push_back({worths[rng() % worths.size()], ids[i], rng() % kPositionCount});
  return entries;
}

TEST(PicksByWorth, PickTheSameAsValuingEveryEntryAgainAfterEachPick) {
  struct Case {
    const char* name;
    double decay;
    std::vector<double> worths;
  };
  // 0.3 rounds some scaled worths onto others, which the ids then order; 1e-300 leaves the
  // normal range once halved a few times.
  const std::vector<Case> cases = {
      {"halving", 0.5, {0.0, 0.1, 0.2, 0.4, 0.8, 1.7, 3.4, 6.5}},
      {"a quarter", 0.25, {0.05, 0.2, 0.8, 1.0, 2.7}},
      {"no decay", 1.0, {0.3, 0.6, 1.2}},
      {"a decay not a power of two", 0.3, {0.09, 0.3, 1.0, 1.0 / 3.0, 0.1, 0.03}},
      {"worths near the smallest normal", 0.5, {1e-300, 2e-300, 1e-307, 4e-308}},
  };
  std::mt19937_64 rng(61);
  for (const Case& c : cases) {
    for (int round = 0; round < 40; ++round) {
      const std::size_t n = 1 + rng() % 300;
      const std::vector<WorthEntry> entries = entries_of(rng, n, c.worths);
      Counts counted{};
      for (auto& count : counted) count = static_cast<std::int64_t>(rng() % 3);
      const std::size_t count = rng() % (n + 5);
      EXPECT_EQ(picks_by_worth(entries, counted, c.decay, count),
                picks_in_full(entries, counted, c.decay, count))
          << c.name << ", round " << round;
    }
  }
}

// A week's targets are a few picks from a whole class: most entries of a position are passed
// over unsorted, which must not change a pick, ties of equal worth included.
TEST(PicksByWorth, AFewPicksFromManyEntriesPickTheSameAsValuingEveryEntry) {
  struct Case {
    const char* name;
    double decay;
    std::vector<double> worths;
  };
  const std::vector<Case> cases = {
      {"halving, many ties", 0.5, {0.1, 0.2, 0.4, 0.8}},
      {"halving, spread worths", 0.5, {0.013, 0.21, 0.37, 0.5, 0.77, 1.3, 2.9, 4.4, 6.5}},
      {"a decay not a power of two", 0.3, {0.09, 0.3, 1.0, 1.0 / 3.0}},
  };
  std::mt19937_64 rng(2027);
  for (const Case& c : cases) {
    for (const std::size_t count :
         {std::size_t{1}, std::size_t{2}, std::size_t{7}, std::size_t{30}}) {
      const std::vector<WorthEntry> entries = entries_of(rng, 1500 + rng() % 1500, c.worths);
      Counts counted{};
      for (auto& n : counted) n = static_cast<std::int64_t>(rng() % 3);
      EXPECT_EQ(picks_by_worth(entries, counted, c.decay, count),
                picks_in_full(entries, counted, c.decay, count))
          << c.name << ", " << count << " picks";
    }
  }
}

TEST(PicksByWorth, APickAtAPositionLowersTheRestThereOnly) {
  // Two shortstops of worth 1 and a catcher of 0.6: the second shortstop falls to 0.5 once the
  // first is picked, below the catcher.
  const std::vector<WorthEntry> entries = {{1.0, 4, 3}, {1.0, 2, 3}, {0.6, 9, 0}};
  EXPECT_EQ(picks_by_worth(entries, Counts{}, 0.5, 3), (std::vector<std::size_t>{1, 2, 0}));
  Counts catchers{};
  catchers[0] = 1;  // one catcher already chased: 0.3, last
  EXPECT_EQ(picks_by_worth(entries, catchers, 0.5, 3), (std::vector<std::size_t>{1, 0, 2}));
  EXPECT_EQ(picks_by_worth(entries, Counts{}, 0.5, 0), std::vector<std::size_t>{});
}

}  // namespace
}  // namespace engine::recruiting
