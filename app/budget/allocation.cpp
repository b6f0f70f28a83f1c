#include "app/budget/allocation.hpp"

#include <limits>

#include "app/budget/budget_store.hpp"
#include "app/error.hpp"
#include "engine/saturating.hpp"

namespace app::budget {

void apply_allocation(db::Transaction& transaction, std::int64_t program_id, std::int64_t year,
                      std::int64_t development, std::int64_t recruiting) {
  if (development < 0 || recruiting < 0) throw AppError::fixed("amounts can't be negative");
  db::Connection& connection = transaction.connection();
  const auto old = load_allocation(connection, program_id, year);
  if (!old) throw AppError::fixed("the books aren't open");
  const std::int64_t increase =
      engine::saturating_sum({development, recruiting}, {old->development, old->recruiting});
  const std::int64_t reserves = load_reserves(connection, program_id);
  // A total beyond the 64-bit range cannot stand in the books, and a saturated increase is
  // beyond any reserves: both are refused like any other spending too large.
  const bool total_fits = development <= std::numeric_limits<std::int64_t>::max() - recruiting;
  if (!total_fits || (increase > 0 && (increase > reserves ||
                                       increase == std::numeric_limits<std::int64_t>::max())))
    throw AppError::fixed("not enough in reserves");
  store_allocation(transaction, program_id, year, {development, recruiting});
  store_reserves(transaction, program_id, engine::saturating_sum({reserves}, {increase}));
}

}  // namespace app::budget
