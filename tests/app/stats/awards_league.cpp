/*
 * Sets up an in-memory save with a small fixed league and sends commands to it through the
 * dispatcher. The constructor opens the save inside the context's session and the builder writes
 * to that same connection, so rows a test adds are what the next command reads. ok and error each
 * send one command and check which way it was answered.
 */
#include "tests/app/stats/awards_league.hpp"

#include <gtest/gtest.h>

#include "app/db/open_save_db.hpp"

namespace app::test {
namespace {

// Migrations run first, so the tables exist before the builder writes. The returned reference
// points into the session and lasts as long as that save stays open.
db::Connection& open_save(AppContext& context) {
  auto connection = db::Connection::open_memory();
  db::apply_migrations(connection);
  std::lock_guard lock(context.session.mutex);
  context.session.open.emplace("awards", std::move(connection));
  return context.session.open->connection;
}

}  // namespace

// context must be declared ahead of db, and db ahead of builder, since members are initialized in
// declaration order.
AwardsLeague::AwardsLeague(std::optional<std::int64_t> user_program, std::int64_t year)
    : db(open_save(context)), builder(db) {
  using league::Conference, league::Program;
  // The last field is the tier; Zephyr and Bayou have none.
  builder.add({Conference{1, "Lake", "LAKE", 2}, Conference{2, "Atlantic", "ATL", 1},
               Conference{3, "Zephyr", "ZEP", std::nullopt},
               Conference{4, "Bayou", "BAY", std::nullopt}});
  // Colors append the id to five digits, which gives the usual six only for ids up to 9.
  for (league::Id id = 1; id <= 4; ++id)
    builder.add(Program{.id = id,
                        .conference_id = id,
                        .school = "School " + std::to_string(id),
                        .nickname = "Team " + std::to_string(id),
                        .primary_color = "#10101" + std::to_string(id),
                        .secondary_color = "#20202" + std::to_string(id)});
  builder.add(
      league::GameRow{.year = year, .phase = "postseason_wrap", .user_program_id = user_program});
}

AwardsLeague& AwardsLeague::player(league::Id id, league::Id program, const std::string& position,
                                   std::int64_t hs_class) {
  const std::string n = std::to_string(id);
  builder.add(league::Player{.id = id,
                             .program_id = program,
                             .first_name = "First" + n,
                             .last_name = "Last" + n,
                             .position = position,
                             .hs_class = hs_class,
                             .hometown = "Town" + n,
                             .home_state = "ST"});
  return *this;
}

Json AwardsLeague::ok(const std::string& command, const Json& args) {
  const dispatch::Reply reply = dispatch::invoke(context, command, args);
  // EXPECT_TRUE records a failure and goes on, so the value is returned even when the command
  // failed.
  EXPECT_TRUE(reply.ok) << command << ": " << reply.error;
  return reply.value;
}

std::string AwardsLeague::error(const std::string& command, const Json& args) {
  const dispatch::Reply reply = dispatch::invoke(context, command, args);
  EXPECT_FALSE(reply.ok) << command << " answered " << reply.value.dump();
  return reply.error;
}

}  // namespace app::test
