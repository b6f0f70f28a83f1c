#pragma once
// The exit fees a program pays for leaving its conferences, in five yearly instalments.
#include <cstdint>

#include "app/db/connection.hpp"

namespace app::budget {

// The sum, over the program's accepted invites of the years books_year - 4 to books_year, of
// a fifth of each exit fee (truncated); 0 without any. Failures are AppError::db.
std::int64_t exit_fee_instalment(db::Connection& connection, std::int64_t program_id,
                                 std::int64_t books_year);

}  // namespace app::budget
