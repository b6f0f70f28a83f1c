#pragma once
// The standing section of the week report: the program's conference place and national RPI
// rank before and after the span, games back, the conference race and its berths, the
// projected odds before and after (through the odds cache) and the mandate pace. Reads the save;
// an odds cache miss projects and stores. Failures are the AppError of the step.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "app/json.hpp"
#include "app/projection/standings_odds_store.hpp"
#include "app/results/day_records_store.hpp"
#include "app/save/game_row_store.hpp"
#include "engine/career/career_types.hpp"
#include "engine/rules.hpp"

namespace app::results {

template <class T>
struct BeforeAfter {
  std::optional<T> before;
  std::optional<T> after;
};

struct RaceRow {
  std::int64_t program_id = 0;
  std::string school;
  engine::season::TeamRecord record;  // after the span; zeros without games
  std::uint32_t place = 0;
  std::optional<std::uint32_t> prior;  // none before conference play began
};

struct WeekRace {
  BeforeAfter<std::uint32_t> rpi;
  BeforeAfter<std::uint32_t> place;
  double games_back = 0;
  BeforeAfter<projection::StandingsOdds> odds;
  BeforeAfter<engine::career::Pace> pace;
  std::optional<std::uint32_t> goal_rpi;
  std::vector<RaceRow> race;
  std::uint32_t berths = 0;
};

struct RaceSpan {
  std::int64_t program = 0;
  std::int64_t conference = 0;
  std::int32_t first_day = 0;
  std::int32_t end_day = 0;
};

WeekRace week_race(db::Connection& connection, const save::GameRow& game, const RaceSpan& span,
                   const DayStandings& before, const DayStandings& after);

// 0 under "none" or with fewer than 4 programs; 8 under "standard" with 10 or more; else 4.
std::uint32_t conference_berths(engine::ConferenceTournaments rule, std::size_t programs);

Json race_row_json(const RaceRow& row);

}  // namespace app::results
