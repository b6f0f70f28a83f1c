#pragma once
// Setting a year's development and recruiting money: the books take the new amounts and the
// reserves pay (or get back) the difference to what was allocated before.
#include <cstdint>

#include "app/db/connection.hpp"

namespace app::budget {

// Runs inside the caller's transaction and opens none. Refusals (AppError::fixed), all before
// the first write: "amounts can't be negative", "the books aren't open" (no books of `year`),
// "not enough in reserves" (a positive increase above the reserves, or amounts whose total or
// increase leaves the 64-bit range).
void apply_allocation(db::Transaction& transaction, std::int64_t program_id, std::int64_t year,
                      std::int64_t development, std::int64_t recruiting);

}  // namespace app::budget
