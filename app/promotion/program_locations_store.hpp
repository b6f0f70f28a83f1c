#pragma once
// What conference moves ask about programs: where every program plays now, when one last changed
// conference and whether it won its conference in a season. Reads only; inside the caller's
// transaction when it has one. Failures are AppError::db (a NULL latitude among them).
#include <cstdint>
#include <optional>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/finance/program_location.hpp"

namespace app::promotion {

// Every program's location and current conference, in ascending id.
std::vector<engine::finance::ProgramLocation> load_program_locations(db::Connection& connection);

// The season after which the program last changed conference: `year` itself when its season row
// of that year was played in another conference than its current one; otherwise the last season
// whose following season was played elsewhere (seasons with a NULL conference don't count);
// none when it never moved.
std::optional<std::int64_t> conference_change_info(db::Connection& connection,
                                                   std::int64_t program_id, std::int64_t year);

// True when the program's season row of `year` has conference rank 1; no row reads as false.
bool won_conference_title(db::Connection& connection, std::int64_t program_id, std::int64_t year);

}  // namespace app::promotion
