#pragma once
// The conference standings of a season: records, form, RPI and strength-of-schedule ranks, run
// and batting totals, the berth race and power ratings of every program, one table per
// conference. Reads the save only; failures are AppError (database or rules).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/season/berth_states.hpp"

namespace app::results {

using WonLost = std::pair<std::uint32_t, std::uint32_t>;

struct PowerRow {
  std::uint32_t rank = 0;  // by rating
  double rating = 0, off = 0, def = 0, sos = 0;
  std::uint32_t sos_rank = 0;  // by sos
  double luck = 0;             // wins minus expected wins
};

struct StandingsRow {
  std::int64_t program_id = 0;
  std::string school;
  std::uint32_t conf_w = 0, conf_l = 0, w = 0, l = 0;
  std::optional<std::uint32_t> rpi_rank, rpi_prior;  // the year's, every stage
  std::optional<double> rpi;
  // Once the regular season is over, the rank in its RPI alone, on which the places were set.
  std::optional<std::uint32_t> regular_rpi_rank;
  std::optional<std::uint32_t> sos_rank;
  WonLost vs_top50{0, 0};
  std::uint32_t runs_for = 0, runs_against = 0;
  std::uint32_t hits = 0, home_runs = 0, stolen_bases = 0;
  std::uint32_t conf_rem = 0;
  WonLost last10{0, 0};
  std::int32_t streak = 0;  // +n straight wins, -n straight losses
  std::optional<engine::season::BerthState> berth;
  std::optional<std::string> finish;  // how the season ended, once it is closed
  std::optional<PowerRow> power;      // none without a played game
};

struct ConferenceStandings {
  std::int64_t conference_id = 0;
  std::string name;
  std::string abbrev;
  std::uint32_t berths = 0;
  std::optional<std::uint32_t> tier;
  std::uint32_t up = 0;
  std::uint32_t down = 0;
  std::vector<StandingsRow> rows;  // the order shown (shown_order.hpp)
};

// Conferences with at least one program, tiered ones first by tier, then by name.
std::vector<ConferenceStandings> build_standings(db::Connection& connection, std::int64_t year);

// build_standings, kept for the connection until its next write (db/kept_value.hpp): the
// standings and every game preview of a day share one build.
std::shared_ptr<const std::vector<ConferenceStandings>> kept_standings(db::Connection& connection,
                                                                       std::int64_t year);

}  // namespace app::results
