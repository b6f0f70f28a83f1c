#pragma once
// The facts a year of league history tells: its champion and title history, the preseason
// No. 1, long shots, ended droughts, conference runs, ended tournament streaks, the best record
// and the biggest prestige rise; and the succession of single-season records. Pure functions of
// their arguments: the same history always gives the same facts.
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/history/season_summary.hpp"

namespace engine::history {

// Every program's seasons, newest first, pointing into the caller's summary list (which must
// outlive the index).
struct SeasonIndex {
  std::unordered_map<std::int64_t, std::vector<const SeasonSummary*>> by_program;
  std::optional<std::int32_t> first_year;  // none without summaries
};

SeasonIndex index_seasons(std::span<const SeasonSummary> summaries);

struct NationalChampion {
  std::int64_t program_id = 0;
  std::uint32_t titles = 0;    // up to and including the year
  std::uint32_t straight = 0;  // consecutive title seasons ending with the year
  std::uint32_t in_five = 0;   // title seasons in the year and the four before
  std::optional<std::int32_t> previous_title_year;
};
struct WireToWire {
  std::int64_t program_id = 0;
};
struct PreseasonNumberOne {
  std::int64_t program_id = 0;
  Finish finish = Finish::None;
};
struct LongShot {
  std::int64_t program_id = 0;
  std::uint32_t rpi_rank = 0;
  Finish finish = Finish::None;
};
struct ChampionshipReturn {
  std::int64_t program_id = 0;
  std::uint32_t gap = 0;
};
struct DroughtOver {
  std::int64_t program_id = 0;
  std::uint32_t gap = 0;
};
struct ConferenceRun {
  std::int64_t program_id = 0;
  std::uint32_t run = 0;
};
struct StreakOver {
  std::int64_t program_id = 0;
  std::uint32_t trips = 0;
};
struct BestRecord {
  std::int64_t program_id = 0;
  std::uint32_t w = 0;
  std::uint32_t l = 0;
};
struct OnTheRise {
  std::int64_t program_id = 0;
  std::int64_t prestige_before = 0;
  std::int64_t prestige_after = 0;
};

using HistoryFact =
    std::variant<NationalChampion, WireToWire, PreseasonNumberOne, LongShot, ChampionshipReturn,
                 DroughtOver, ConferenceRun, StreakOver, BestRecord, OnTheRise>;

// The facts of `year`, in a fixed order: champion, preseason No. 1, long shots, championship
// returns, tournament droughts, conference runs, ended streaks, best record, biggest rise. Only
// programs with a season in `year` take part.
std::vector<HistoryFact> summarize_history(const SeasonIndex& index, std::int32_t year);

// One closed season's best value of a statistic.
struct Mark {
  std::int32_t year = 0;
  double value = 0.0;
};

struct RecordBreak {
  double value = 0.0;
  std::int32_t year = 0;
  std::int32_t previous_year = 0;
  double previous_value = 0.0;
};

// New single-season records in year order. The first three years set the standing record
// (the earliest holder of the best of them); a later mark breaks it only by exceeding it.
// Fewer than four marks break nothing.
std::vector<RecordBreak> record_breaks(std::span<const Mark> marks);

}  // namespace engine::history
