/*
 * Turns award and finalist structs into insert rows and runs them on a connection. The list form
 * of add calls the insert overload for each struct in the order given, has league::sql make one
 * text of the rows and executes it; the single-row form goes through the list form.
 */
#pragma once
// Award rows the award suites and benchmark write beyond the league builder's records: an award
// with its slot and an award finalist, written through the builder's insert rows.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "tests/support/league_builder.hpp"

namespace app::test::awards {

struct Award {
  std::int64_t year = 2027;
  std::string kind = "all_conference";
  std::optional<league::Id> conference_id;
  std::int64_t team = 1;
  league::Id player_id = 1;
  league::Id program_id = 1;
  std::optional<std::string> slot;  // a position code for gold gloves and silver sluggers
};

struct AwardFinalist {
  std::int64_t year = 2027;
  std::string kind = "player_of_year";
  std::optional<league::Id> conference_id;
  std::int64_t rank = 1;
  league::Id player_id = 1;
  league::Id program_id = 1;
};

// An unset conference becomes SQL NULL, the value that marks a national award or finalist.
inline league::Value maybe(const std::optional<league::Id>& id) {
  return id ? league::Value(*id) : league::Value(nullptr);
}

inline league::Insert insert(const Award& a) {
  // The builder's award record carries no slot, so its row serves as the base; at(0) throws if the
  // builder returned no row.
  league::Insert row = league::inserts(league::Award{.year = a.year,
                                                     .kind = a.kind,
                                                     .conference_id = a.conference_id,
                                                     .team = a.team,
                                                     .player_id = a.player_id,
                                                     .program_id = a.program_id})
                           .at(0);
  row.columns.push_back({"slot", a.slot ? league::Value(*a.slot) : league::Value(nullptr)});
  return row;
}

inline league::Insert insert(const AwardFinalist& f) {
  return {"award_finalists",
          {{"year", f.year},
           {"kind", f.kind},
           {"conference_id", maybe(f.conference_id)},
           {"rank", f.rank},
           {"player_id", f.player_id},
           {"program_id", f.program_id}}};
}

template <class Row>
void add(db::Connection& connection, std::initializer_list<Row> rows) {
  std::vector<league::Insert> inserts;
  // The call picks the insert overload by Row, so one list cannot mix awards and finalists.
  for (const Row& row : rows) inserts.push_back(insert(row));
  connection.exec(league::sql(inserts));
}

template <class Row>
void add(db::Connection& connection, const Row& row) {
  // The braces select the list overload, since a plain Row cannot be deduced from a braced list;
  // without them this would call itself without end.
  add(connection, {row});
}

}  // namespace app::test::awards
