/*
 * Builds SELECT texts around the shared rating columns and reads one player's set back by column
 * offset, so the order of kRatingColumns, hitter keys before pitcher keys, must match the offsets
 * used here.
 */
#include "app/roster/rating_columns.hpp"

#include "app/db/rows.hpp"
#include "engine/numeric.hpp"
#include "engine/ratings.hpp"

namespace app::roster {

std::string rating_columns_sql(std::string_view head, std::string_view tail) {
  const std::string_view columns = kRatingColumns;
  std::string sql;
  sql.reserve(head.size() + columns.size() + tail.size());
  sql.append(head).append(columns).append(tail);
  return sql;
}

engine::RatingList read_rating_list(const db::Statement& row, int first,
                                    engine::Position position) {
  const bool pitcher = engine::is_pitcher(position);
  // With first at 10, a hitter is read from column 10 and a pitcher from 18, past the eight hitter
  // columns.
  const int start = pitcher ? first + static_cast<int>(engine::kHittingRatings.size()) : first;
  const int count = static_cast<int>(engine::rating_count(position));
  engine::RatingList list;
  list.reserve(static_cast<std::size_t>(count));
  for (int column = start; column < start + count; ++column)
    list.push_back(
        engine::tenths_to_points(static_cast<std::int32_t>(db::strict_int(row, column))));
  return list;
}

}  // namespace app::roster
