#pragma once
// The recruiting-class ranks of the years whose classes are final, stored once as the year
// turns, so a program's history reads a rank a season instead of ranking every class again.
#include <cstdint>
#include <optional>

#include "app/db/connection.hpp"

namespace app::achievements {

// Stores the class ranks of `year` (rank_classes) as its year turns, inside that transaction;
// when the stored ranks do not stand for every earlier year, ranks those afresh as well.
void store_class_ranks(db::Transaction& transaction, std::int64_t year);

// The rank of the program's class of `year` (1 = best): the stored one while the stored ranks
// stand for that year, else from rank_classes. None when no signing of that year has a national
// rank. Throws AppError::db.
std::optional<int> class_rank(db::Connection& connection, std::int64_t program_id,
                              std::int64_t year);

// Whether the stored ranks stand for `year`: it is ranked and no input changed since.
bool class_ranks_stored(db::Connection& connection, std::int64_t year);

// Ranks every year before the year in play afresh unless the stored ranks already stand for
// them: for saves written before the ranks were stored or changed since.
void ensure_class_ranks(db::Connection& connection);

}  // namespace app::achievements
