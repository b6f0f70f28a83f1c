#pragma once
// The history views' suites: an open in-memory save with the four fixture programs (10 Alder
// State and 11 Birch College in conference 1 "LAKE", 20 Cedar Tech and 21 Dogwood University in
// conference 2 "RVL"), and the dispatcher calls.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/app/career/career_save.hpp"
#include "tests/support/fixture_saves.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace app::test {

inline db::Connection& open_history_save(AppContext& context,
                                         std::optional<std::int64_t> user_program = std::nullopt) {
  db::Connection& connection = open_in(context, make_career_save("preseason", user_program));
  LeagueBuilder builder(connection);
  add_four_programs(builder);
  return connection;
}

inline Json call(AppContext& context, const std::string& command, Json args = Json::object()) {
  const dispatch::Reply reply = dispatch::invoke(context, command, args);
  EXPECT_TRUE(reply.ok) << command << ": " << reply.error;
  return reply.value;
}

inline std::string call_error(AppContext& context, const std::string& command,
                              Json args = Json::object()) {
  const dispatch::Reply reply = dispatch::invoke(context, command, args);
  EXPECT_FALSE(reply.ok) << command << " answered " << reply.value.dump();
  return reply.error;
}

}  // namespace app::test
