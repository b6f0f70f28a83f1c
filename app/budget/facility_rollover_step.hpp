#pragma once
// The facility step of entering the preseason: finished projects take effect, then facilities
// left alone too long lose a level.
#include <cstdint>

#include "app/db/connection.hpp"

namespace app::budget {

// `year` is the year being entered. Runs inside the advance's transaction.
void facility_rollover(db::Transaction& transaction, std::int64_t year);

}  // namespace app::budget
