#pragma once
// Rows of the growth tables (development records, growth factors and training picks), written
// with add_growth. Kept beside league_builder.hpp so suites that never write them do not
// rebuild with them.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/support/league_builder.hpp"

namespace app::test::league {

// One offseason's growth of a player: overalls and the ratings texts before and after.
struct Development {
  Id player_id = 1;
  std::int64_t year = 2027;
  std::int64_t ovr_before = 50;
  std::int64_t ovr_after = 52;
  std::string ratings_before = "{}";
  std::string ratings_after = "{}";
};

// The inputs of a player's latest growth (one row per player).
struct GrowthFactor {
  Id player_id = 1;
  std::int64_t year = 2027;
  std::int64_t staff = 50;
  std::int64_t budget = 0;
  std::int64_t facility = 2;
  double share = 0.12;
  double roll = 1.0;
  double ceiling = 0.0;
};

// One training pick's gain; `rating` is the display name ("Contact").
struct Training {
  Id player_id = 1;
  std::int64_t year = 2027;
  std::string rating = "Contact";
  std::int64_t gain = 1;
};

std::vector<Insert> inserts(const Development& row);
std::vector<Insert> inserts(const GrowthFactor& row);
std::vector<Insert> inserts(const Training& row);

// Writes growth rows into a save through their SQL text.
template <class Row>
void add_growth(db::Connection& connection, std::initializer_list<Row> rows) {
  for (const Row& row : rows) connection.exec(sql(inserts(row)));
}
template <class Row>
void add_growth(db::Connection& connection, const Row& row) {
  connection.exec(sql(inserts(row)));
}

}  // namespace app::test::league
