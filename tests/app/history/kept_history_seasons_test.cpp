// The season rows and conference titles kept for an open save: the ledger, the conference
// history and the timeline read from them see every write to a table they read at once, each
// reply the same as one read with nothing kept.
#include <gtest/gtest.h>

#include <string>

#include "app/db/kept_value.hpp"
#include "tests/app/history/history_views.hpp"

namespace app::history {
namespace {

using namespace test::league;

std::string views(AppContext& context) {
  return test::call(context, "program_ledger").dump() +
         test::call(context, "conference_history", {{"conferenceId", 1}}).dump() +
         test::call(context, "history_timeline").dump();
}

TEST(KeptHistorySeasons, EveryWriteToTheirTablesIsSeenByTheNextRead) {
  test::ScopedDataDir dir;
  AppContext context;
  db::Connection& connection = test::open_history_save(context);
  test::LeagueBuilder builder(connection);
  builder.add({Season{.program_id = 10, .year = 2027, .finish = "champion", .rpi_rank = 1},
               Season{.program_id = 11, .year = 2027, .finish = "finals", .rpi_rank = 2},
               Season{.program_id = 20, .year = 2027, .conf_rank = 2}});
  builder.add(
      {Bracket{.id = 1, .year = 2027, .stage = "conference", .number = 11, .champion_id = 10}});
  const auto fresh = [&] {
    db::forget_kept_values(connection.handle());
    return views(context);
  };
  for (const char* write : {
           "UPDATE seasons SET w = w + 7 WHERE program_id = 11",
           "UPDATE programs SET school = 'Alder Tech' WHERE id = 10",
           "UPDATE conferences SET abbrev = 'LK' WHERE id = 1",
           "INSERT INTO preseason_rankings (year, program_id, rank, power, lineup, defense, "
           "rotation, bullpen) VALUES (2027, 20, 1, 0, 0, 0, 0, 0)",
           "UPDATE brackets SET champion_id = 11 WHERE id = 1",
       }) {
    const std::string before = views(context);
    EXPECT_EQ(views(context), before) << "kept: " << write;
    connection.exec(write);
    const std::string after = views(context);
    EXPECT_NE(after, before) << write;
    EXPECT_EQ(after, fresh()) << write;
  }
}

}  // namespace
}  // namespace app::history
