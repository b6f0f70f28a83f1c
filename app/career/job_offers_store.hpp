#pragma once
// The job_offers table (offers made to the player's coach) and the vacant head jobs they come
// from. Writers run inside the caller's transaction. Failures are AppError::db.
#include <cstdint>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/career/carousel.hpp"

namespace app::career {

// Every program without a head coach, in program id order, with its prestige.
std::vector<engine::career::Vacancy> programs_without_head_coach(db::Connection& connection);

// An open offer of `year` from the program.
void insert_offer(db::Transaction& transaction, std::int64_t year, std::int64_t program_id);

// Every open offer of `year` lapses ("declined").
void decline_open_offers(db::Transaction& transaction, std::int64_t year);

// True when the program's offer of `year` is open.
bool offer_is_open(db::Connection& connection, std::int64_t year, std::int64_t program_id);

// The open offer of the program "accepted", every other open offer of `year` "declined".
void settle_offers(db::Transaction& transaction, std::int64_t year, std::int64_t program_id);

}  // namespace app::career
