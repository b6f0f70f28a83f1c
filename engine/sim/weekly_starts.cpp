#include "engine/sim/weekly_starts.hpp"

#include <cstdint>
#include <vector>

#include "engine/sim/condition.hpp"
#include "engine/sim/position_value.hpp"

namespace engine::sim {
namespace {

constexpr int kRuns = 32;
constexpr int kWeeks = 8;
constexpr int kCountedFrom = 4;  // weeks 5 to 8
constexpr std::array<int32_t, 4> kGameDays = {1, 4, 5, 6};

}  // namespace

WeeklyStartsTable build_weekly_starts_table() {
  // An appearance's fatigue depends only on the run (standing in for the save seed) and
  // the day (standing in for the game id), so each is drawn once and reused.
  std::array<std::array<uint8_t, kWeeks * 7>, kRuns> fatigue{};
  for (int run = 0; run < kRuns; ++run)
    for (int w = 0; w < kWeeks; ++w)
      for (int32_t d : kGameDays) {
        const int32_t day = 7 * w + d;
        fatigue[run][day] =
            appearance_fatigue(day, std::nullopt, true, static_cast<uint64_t>(run), day, 0).fatigue;
      }

  WeeklyStartsTable table{};
  std::vector<Appearance> history;
  history.reserve(kWeeks * kGameDays.size());
  for (size_t p = 0; p < kFillOrder.size(); ++p) {
    for (int threshold = 0; threshold <= 100; ++threshold) {
      int counted = 0;
      for (int run = 0; run < kRuns; ++run) {
        history.clear();
        for (int w = 0; w < kWeeks; ++w)
          for (int32_t d : kGameDays) {
            const int32_t day = 7 * w + d;
            if (hitter_condition(history, day) < threshold) continue;
            history.push_back(Appearance{day, fatigue[run][day], kFillOrder[p], true});
            if (w >= kCountedFrom) ++counted;
          }
      }
      table[p][threshold] = counted / static_cast<double>(kRuns * (kWeeks - kCountedFrom));
    }
  }
  return table;
}

const WeeklyStartsTable& weekly_starts_table() {
  static const WeeklyStartsTable table = build_weekly_starts_table();
  return table;
}

}  // namespace engine::sim
