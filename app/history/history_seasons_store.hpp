#pragma once
// The material of the history views: every closed season of every program with its school,
// the conference it played in that year and its preseason rank, and every conference
// tournament title. Read afresh on each call; failures (a value out of its field's range
// included) are AppError::db and fail the whole load.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/history/season_summary.hpp"

namespace app::history {

struct HistorySeason {
  std::int64_t program_id = 0;
  std::string school;
  std::string conference;  // abbreviation of the season's conference
  std::int64_t conference_id = 0;
  std::int32_t year = 0;
  std::uint32_t w = 0, l = 0, conf_w = 0, conf_l = 0;
  std::uint32_t conf_rank = 0;
  std::optional<std::uint32_t> rpi_rank;
  engine::history::Finish finish = engine::history::Finish::None;
  std::int64_t prestige_before = 0;
  std::int64_t prestige_after = 0;
  std::optional<std::uint32_t> preseason_rank;

  engine::history::SeasonSummary summary() const;
};

// Every season by year, then program id. A row without a conference counts in the program's
// current one; a season whose program or conference row is gone is left out.
std::vector<HistorySeason> load_history_seasons(db::Connection& connection);

// load_history_seasons kept for the open save while none of the tables it reads changes.
std::shared_ptr<const std::vector<HistorySeason>> kept_history_seasons(db::Connection& connection);

struct ConferenceChampion {
  std::int64_t year = 0;
  std::int64_t conference_id = 0;
  std::int64_t champion_id = 0;
};

// Every decided conference tournament: a two-pod tournament only through its final (pod 0),
// a one-pod tournament through its only bracket. In no particular order.
std::vector<ConferenceChampion> load_conference_champions(db::Connection& connection);

// load_conference_champions kept for the open save while no bracket changes.
std::shared_ptr<const std::vector<ConferenceChampion>> kept_conference_champions(
    db::Connection& connection);

// The national champion's record in `year`'s final series as "W-L"; none when no decided game
// of the series counts.
std::optional<std::string> final_series_record(db::Connection& connection, std::int64_t year);

// A program as it stands now: its prestige and its conference's abbreviation.
struct ProgramNow {
  std::int64_t prestige = 0;
  std::string conference;
};

// Every program as it stands now, by id.
std::unordered_map<std::int64_t, ProgramNow> load_programs_now(db::Connection& connection);

}  // namespace app::history
