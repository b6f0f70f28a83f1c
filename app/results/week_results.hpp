#pragma once
// The results section of the week report, from the program's schedule alone: the span's
// series with their verdicts, its headline and counts, and the season record and streak as
// they stood at the span's end. Pure; only played "regular" games are used.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/json.hpp"
#include "app/season/schedule_store.hpp"

namespace app::results {

struct WeekSeriesGame {
  std::int64_t game_id = 0;
  std::string weekday;
  std::uint32_t runs_for = 0;
  std::uint32_t runs_against = 0;
};

// Consecutive games against one opponent within one week.
struct WeekSeries {
  std::int32_t week = 0;
  std::int64_t opponent_id = 0;
  std::string opponent;
  bool home = false;
  bool conference = false;
  bool rival = false;
  std::vector<WeekSeriesGame> games;
  std::optional<std::string> verdict;  // two games or more only
};

struct WeekResults {
  std::vector<WeekSeries> series;
  std::string title;
  std::uint32_t w = 0, l = 0, conf_w = 0, conf_l = 0;  // the span's
  std::array<std::uint32_t, 2> record{};               // the season's up to the span's end
  std::array<std::uint32_t, 2> conf_record{};
  std::int32_t streak = 0;  // wins positive, losses negative
};

// Over the games with first_day <= day < end_day; `single_week` lets a series headline be the
// title.
WeekResults week_results(const std::vector<season::ScheduleRow>& schedule, std::int32_t first_day,
                         std::int32_t end_day, bool single_week);

// The series with the most games (two or more), the later one on equal counts.
const WeekSeries* main_series(const std::vector<WeekSeries>& series);
std::string series_headline(const WeekSeries& series);

Json week_series_json(const WeekSeries& series);

}  // namespace app::results
