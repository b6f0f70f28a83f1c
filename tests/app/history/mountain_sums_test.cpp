// The Mount Rushmore sums stored as each year closes: on a small league played through the
// commands, every mountain view read through them is the one that ranking every season ever
// played gives, the sums the closes add are those a full summing gives, and a changed season
// takes them out of use until the upgrade pass sums every year again.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/history/rushmore_sums_store.hpp"
#include "tests/app/season/played_year.hpp"

namespace app::history {
namespace {

// Every row of the sums, the decimals in hexadecimal so a last bit counts.
std::string stored_sums(db::Connection& connection) {
  auto rows = connection.prepare(
      "SELECT scope, scope_id, player_id, war, honor_points, finish_bonus, first_year, "
      "last_year, program_id, seasons FROM rushmore_sums ORDER BY scope, scope_id, player_id");
  std::ostringstream text;
  text << std::hexfloat;
  while (rows.step()) {
    text << rows.column_text(0) << ' ' << rows.column_int(1) << ' ' << rows.column_int(2);
    for (int column : {3, 4, 5}) text << ' ' << rows.column_double(column);
    for (int column : {6, 7, 8, 9}) text << ' ' << rows.column_int(column);
    text << '\n';
  }
  return text.str();
}

class MountainSums : public test::PlayedYear {
 protected:
  // Every mountain of the league, the player's candidates and the carvings of every year.
  std::vector<std::string> views() {
    std::vector<Json> scopes = {{{"kind", "national"}}};
    for (const auto& [kind, table] :
         {std::pair{"conference", "conferences"}, {"program", "programs"}}) {
      auto ids = connection().prepare(std::string("SELECT id FROM ") + table + " ORDER BY id");
      while (ids.step()) scopes.push_back({{"kind", kind}, {"id", ids.column_int(0)}});
    }
    std::vector<std::string> replies;
    for (const Json& scope : scopes) replies.push_back(ok("rushmore", {{"scope", scope}}).dump());
    replies.push_back(ok("rushmore_candidates").dump());
    for (std::int64_t year = 2026; year <= 2031; ++year)
      replies.push_back(ok("rushmore_carvings", {{"year", year}}).dump());
    return replies;
  }
};

// How many faces, next in line and carvings the replies hold: the comparison must see some.
std::size_t shown(const std::vector<std::string>& replies) {
  std::size_t count = 0;
  for (const std::string& reply : replies) {
    const Json json = Json::parse(reply);
    if (json.is_object())
      count += json["faces"].size() + json["next"].size();
    else
      count += json.size();
  }
  return count;
}

void set_stale(db::Connection& connection) {
  connection.exec("UPDATE rushmore_sums_state SET changes = changes + 1");
}

TEST_F(MountainSums, ViewsReadThroughTheSumsAreThoseOfEverySeason) {
  play_until("preseason|2028");
  play_until("preseason|2029");
  for (const char* stop : {"preseason|2030", "regular_season|2030", "postseason_wrap|2030"}) {
    SCOPED_TRACE(stop);
    play_until(stop);
    ASSERT_TRUE(rushmore_sums_current(connection()));
    const std::string sums = stored_sums(connection());
    const std::vector<std::string> from_sums = views();
    EXPECT_GE(shown(from_sums), 40u);

    set_stale(connection());
    ASSERT_FALSE(rushmore_sums_current(connection()));
    EXPECT_EQ(views(), from_sums);

    // Summed afresh, the sums are those the closes added year by year.
    ensure_rushmore_sums(connection());
    ASSERT_TRUE(rushmore_sums_current(connection()));
    EXPECT_EQ(stored_sums(connection()), sums);
  }

  const std::vector<std::string> before_change = views();
  // A closed season changed by hand takes the sums out of use; the upgrade pass sums it in.
  connection().exec(
      "UPDATE player_seasons SET war = war + 5000 WHERE (player_id, year) = (SELECT player_id, "
      "year FROM player_seasons WHERE year = 2028 ORDER BY war DESC LIMIT 1)");
  EXPECT_FALSE(rushmore_sums_current(connection()));
  const std::vector<std::string> changed = views();
  EXPECT_NE(changed, before_change);
  ensure_rushmore_sums(connection());
  ASSERT_TRUE(rushmore_sums_current(connection()));
  EXPECT_NE(stored_sums(connection()), "");
  EXPECT_EQ(views(), changed);
}

}  // namespace
}  // namespace app::history
