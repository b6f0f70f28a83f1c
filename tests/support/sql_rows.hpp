#pragma once
// A query's rows read back in tests as tuples of the column types asked for.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "app/db/connection.hpp"

namespace app::test {

// Every row of `sql` with `params` bound from ?1 on; a column reads as std::int64_t,
// std::string or an optional of either.
template <class... Columns, class... Params>
std::vector<std::tuple<Columns...>> rows_of(db::Connection& connection, const char* sql,
                                            const Params&... params) {
  std::vector<std::tuple<Columns...>> rows;
  db::Statement statement = connection.prepare(sql);
  statement.bind_all(params...);
  while (statement.step()) {
    int column = 0;
    auto read = [&](auto tag) {
      using T = decltype(tag);
      const int index = column++;
      if constexpr (std::is_same_v<T, std::string>)
        return statement.column_text(index);
      else if constexpr (std::is_same_v<T, std::optional<std::string>>)
        return statement.column_optional_text(index);
      else if constexpr (std::is_same_v<T, std::optional<std::int64_t>>)
        return statement.column_optional_int(index);
      else
        return statement.column_int(index);
    };
    rows.push_back(std::tuple<Columns...>{read(Columns{})...});
  }
  return rows;
}

}  // namespace app::test
