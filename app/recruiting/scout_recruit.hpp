#pragma once
// Filing one scouting report for the player's program: the coach with the most free reports
// this week files it. Used by the scout command and the automatic week.
#include <cstdint>

#include "app/db/connection.hpp"

namespace app::recruiting {

// "recruiting weeks are over" outside weeks 1 to 4 of recruiting, then "choose a program
// first"; a recruit already scouted succeeds without writing or spending anything; "no
// scouting left this week" when no coach has a free report. An id that is no player fails
// through the foreign key (AppError::db). Commits its one row itself.
void scout_recruit(db::Connection& connection, std::int64_t recruit_id);

}  // namespace app::recruiting
