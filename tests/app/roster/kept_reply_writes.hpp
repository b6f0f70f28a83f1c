#pragma once
// The roster screens' kept replies checked after each kind of write, on the program save with a
// second conference ("South"), the given players and recruit 3 (CF, 450) of program 1.
#include <gtest/gtest.h>

#include <mutex>
#include <span>
#include <vector>

#include "app/db/kept_value.hpp"
#include "tests/app/roster/program_save.hpp"

namespace app::test {

struct KeptReplyWrite {
  const char* write;
  bool changes;  // whether the reply shows what it wrote
};

// For each write, on a save of its own: the reply read after it equals one built afresh, and
// differs from the reply before exactly when the write changes what it shows.
inline void expect_kept_reply_follows_writes(const char* command,
                                             const std::vector<league::Player>& players,
                                             std::span<const KeptReplyWrite> writes) {
  for (const KeptReplyWrite& c : writes) {
    AppContext context;
    db::Connection& connection = open_program_save(context);
    league::Player recruit = rated(3, 1, "CF", 450);
    recruit.status = "recruit";
    LeagueBuilder builder(connection);
    builder.add(league::Conference{2, "South", "S"});
    for (const league::Player& player : players) builder.add(player);
    builder.add(recruit);
    const Json before = ask(context, command).value;
    {
      std::lock_guard lock(context.session.mutex);
      connection.exec(c.write);
    }
    const Json kept = ask(context, command).value;
    db::forget_kept_values(connection.handle());
    EXPECT_EQ(kept, ask(context, command).value) << c.write;
    EXPECT_EQ(kept != before, c.changes) << c.write;
  }
}

}  // namespace app::test
