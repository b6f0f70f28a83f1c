#pragma once
// The reads behind the standings table: a year's games, the conferences and every program
// with its conference of the year. Only reads; failures are
// AppError::db.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/db/connection.hpp"

namespace app::results {

struct YearGame {
  std::int64_t id = 0;
  std::int64_t home_id = 0;
  std::int64_t away_id = 0;
  bool played = false;  // runs are 0 until played
  std::uint32_t home_runs = 0;
  std::uint32_t away_runs = 0;
  std::int32_t day = 0;
  bool regular = false;
  bool conference = false;
};

// Every game of the year, played or not, every stage, by day and then id (the order of the
// year's index): one read for the records, the game pass and the remaining conference games.
std::vector<YearGame> load_year_games(db::Connection& connection, std::int64_t year);

struct ConferenceInfo {
  std::int64_t id = 0;
  std::string name;
  std::string abbrev;
  std::optional<std::uint32_t> tier;
};

// Tiered conferences first by tier, then by name.
std::vector<ConferenceInfo> load_standings_conferences(db::Connection& connection);

struct ProgramEntry {
  std::int64_t id = 0;
  std::string school;
  std::int64_t conference_id = 0;
  std::optional<std::uint32_t> conf_rank;  // its place once the year's season row is written
  std::optional<std::string> finish;       // and how its season ended, as that row stores it
};

// Every program with its conference of the year: its season row's when set, else its current;
// and the place and finish that row stores. A place of 0 (no conference list) counts as none.
std::vector<ProgramEntry> load_program_conferences(db::Connection& connection, std::int64_t year);

}  // namespace app::results
