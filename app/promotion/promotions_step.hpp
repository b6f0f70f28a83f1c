#pragma once
// Promotion and relegation at the year's end, in two steps of the advance transaction: the moves
// are decided and recorded when Season Review opens (programs stay where they played), and
// carried out when it closes. Both run inside the caller's transaction and open none.
#include <cstdint>

#include "app/db/connection.hpp"

namespace app::promotion {

// Records the year's moves across every tier boundary (the league rule's count each way);
// nothing in a save without tiers, with one tier or with the rule at 0.
void apply_promotions_step(db::Transaction& transaction, std::int64_t year);

// Moves every program recorded for `year` into its new tier conference, whatever the rules.
void apply_promotions(db::Transaction& transaction, std::int64_t year);

}  // namespace app::promotion
