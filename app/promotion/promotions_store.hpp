#pragma once
// The promotions table: each year's moves between tier conferences, written once and kept as
// history, and carried out by changing the programs' conference. Writers run inside the caller's
// transaction. Failures are AppError::db.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/promotion/promotion_moves.hpp"

namespace app::promotion {

// The year's season rows grouped by the conference they were played in.
std::map<std::int64_t, std::vector<engine::promotion::Finisher>> load_conference_finishers(
    db::Connection& connection, std::int64_t year);

struct Promotion {
  std::int64_t year = 0;
  std::int64_t program_id = 0;
  std::int64_t from_conference_id = 0;
  std::int64_t to_conference_id = 0;
};

// One row; a second row for the same year and program fails on the primary key.
void insert_promotion(db::Transaction& transaction, const Promotion& promotion);

// A move of `year` as the promotion page lists it, with the season the program played.
struct ListedMove {
  std::int64_t program_id = 0;
  std::string school;
  std::int64_t conf_w = 0;
  std::int64_t conf_l = 0;
  std::int64_t conf_rank = 0;
  std::optional<std::int64_t> rpi_rank;
  std::string to_abbrev;
  std::int64_t from_conference_id = 0;
  std::int64_t to_conference_id = 0;
};

// The moves of `year` that have a season row of the year, by conference place, then program id.
std::vector<ListedMove> load_listed_moves(db::Connection& connection, std::int64_t year);

// Every program with a row for `year` joins that row's conference.
void move_promoted_programs(db::Transaction& transaction, std::int64_t year);

}  // namespace app::promotion
