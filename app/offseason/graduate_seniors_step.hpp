#pragma once
// When recruiting opens, rostered players four or more years out of high school leave.
#include <cstdint>

#include "app/db/connection.hpp"

namespace app::offseason {

// Rostered players with hs_class <= year - 4 become departed; no one else is touched.
void graduate_seniors(db::Transaction& transaction, std::int64_t year);

}  // namespace app::offseason
