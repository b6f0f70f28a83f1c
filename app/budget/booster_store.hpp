#pragma once
// The SQL of the boosters table. Rows are never deleted. Failures are AppError::db.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/finance/booster_draws.hpp"
#include "engine/finance/facility_kind.hpp"
#include "engine/universe/naming.hpp"

namespace app::budget {

// The last names and backgrounds of the program's current boosters.
std::vector<engine::finance::CurrentBooster> load_current_boosters(db::Connection& connection,
                                                                   std::int64_t program_id);

// How many boosters the program has and their summed capacity (0 without boosters).
struct BoosterTotals {
  std::uint32_t count = 0;
  std::int64_t capacity = 0;
};
BoosterTotals load_booster_totals(db::Connection& connection, std::int64_t program_id);

struct BoosterRow {
  std::int64_t program_id = 0;
  std::string first_name;
  std::string last_name;
  std::string background;
  std::int64_t capacity = 0;
  std::int64_t enthusiasm = 0;
  engine::finance::Goal wish;
  std::int64_t joined_year = 0;
  std::optional<std::int64_t> player_id;  // a former player of the program
};

// A new booster; the gift and history columns keep their defaults.
void insert_booster(db::Transaction& transaction, const BoosterRow& booster);

// Every current booster of the program who wished for a project on `kind` has it met in
// `year`: 15 more enthusiasm (at most 100), the wish recorded as met, the tournament next.
void meet_project_wishes(db::Transaction& transaction, std::int64_t program_id,
                         engine::finance::FacilityKind kind, std::int64_t year);

// Every current booster of the program gives his yearly gift: last_gift moves to prior_gift
// and the new gift takes its place. Returns the sum of the gifts (0 without boosters).
std::int64_t pay_booster_gifts(db::Transaction& transaction, std::int64_t program_id);

// Every player who became a booster, current or departed.
std::set<std::int64_t> load_booster_players(db::Connection& connection);

// A current booster as the season close reads him.
struct SeasonBooster {
  std::int64_t id = 0;
  std::int64_t enthusiasm = 0;
  std::string wish;  // as stored
};

// The program's current boosters in id order.
std::vector<SeasonBooster> load_season_boosters(db::Connection& connection,
                                                std::int64_t program_id);

// The booster leaves the program at the season close of `year` with his last enthusiasm.
void booster_leaves(db::Transaction& transaction, std::int64_t booster_id, std::int64_t program_id,
                    std::int64_t year, std::int64_t enthusiasm);

// The wish the season met, recorded with the closing year.
void record_met_wish(db::Transaction& transaction, std::int64_t booster_id, const std::string& wish,
                     std::int64_t year);

// A booster as the money screen lists him.
struct BoosterListing {
  std::int64_t id = 0;
  std::string name;  // first and last name joined by one blank
  std::string background;
  std::int64_t capacity = 0;
  std::int64_t enthusiasm = 0;
  std::string wish;  // the display text; "" when the stored wish is no goal
  std::int64_t last_gift = 0;
  std::optional<std::int64_t> prior_gift;
  std::optional<std::int64_t> enthusiasm_change;  // since before the last season close
  std::optional<std::string> met;                 // the wish met at the last season close
  bool is_new = false;                            // joined after the last season
  std::optional<std::int64_t> player_id;
};

// The lists load_booster_rows can read; each is a fixed condition of this store, never built
// from input.
enum class BoosterList {
  Current,   // the program's boosters
  Departed,  // those who left the program at the close of the latest season
};

// The boosters of the list, largest capacity first and then by id. `latest_season` is the year
// of the latest season row, none before any season: then nobody departed, is new or met a wish
// and no change of enthusiasm is known.
std::vector<BoosterListing> load_booster_rows(db::Connection& connection, BoosterList list,
                                              std::int64_t program_id,
                                              const engine::universe::Naming& naming,
                                              std::optional<std::int64_t> latest_season);

// The booster stays: his enthusiasm before the close is kept as the prior one.
void booster_stays(db::Transaction& transaction, std::int64_t booster_id, std::int64_t enthusiasm,
                   const std::string& wish);

}  // namespace app::budget
