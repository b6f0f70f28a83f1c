#pragma once
// The year-end rivalry step: the closed year's games join the running heat of every pair
// that met, and the league's rivalries are drawn afresh from the pairs' current heat. Runs
// inside the caller's transaction; does nothing before the first season has closed.
#include <cstdint>

#include "app/db/connection.hpp"

namespace app::history {

void update_rivalries(db::Transaction& transaction, std::int64_t year);

}  // namespace app::history
