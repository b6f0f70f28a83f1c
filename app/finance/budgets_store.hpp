#pragma once
// Reads of the yearly books (budgets) that other areas use.
#include <cstdint>
#include <map>

#include "app/db/connection.hpp"

namespace app::finance {

// Program id -> its recruiting amount in the books of `year`; programs without books are absent.
std::map<std::int64_t, std::int64_t> load_recruiting_budgets(db::Connection& connection,
                                                             std::int64_t year);

}  // namespace app::finance
