#pragma once
// The text of an INSERT that adds its values to a stored row of the same keys, for the running
// sums that each played day adds to.
#include <array>
#include <cstddef>
#include <string>

#include "app/db/sql_text.hpp"

namespace app::stats {

// INSERT of `rows` rows of the keys and the columns (parameters numbered in that order, row by
// row); a row whose keys are stored adds each column to the stored value. The names come from
// constant lists only.
template <std::size_t N>
std::string adding_upsert_sql(const char* table, const char* keys, int key_count,
                              const std::array<const char*, N>& columns, int rows = 1) {
  const int width = key_count + static_cast<int>(N);
  std::string names = keys, values, sums;
  for (std::size_t i = 0; i < N; ++i) {
    names.append(", ").append(columns[i]);
    sums.append(i > 0 ? ", " : "")
        .append(db::join_sql(columns[i], " = ", columns[i], " + excluded.", columns[i]));
  }
  for (int r = 0; r < rows; ++r) {
    values.append(r > 0 ? ", (" : "(");
    for (int i = 1; i <= width; ++i) {
      values.append(i > 1 ? ", ?" : "?").append(std::to_string(r * width + i));
    }
    values.append(")");
  }
  return db::join_sql("INSERT INTO ", table, " (", names, ") VALUES ", values, " ON CONFLICT (",
                      keys, ") DO UPDATE SET ", sums);
}

}  // namespace app::stats
