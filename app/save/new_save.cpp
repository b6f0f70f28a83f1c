/*
 * Decides whether a new league may be created and fills its save. The check only reads its
 * arguments, so it can run before any file exists. The build then works in a fixed order on one
 * connection, from the game row and rules to the world, the schedule and the poll. Work committed
 * by earlier steps is not undone here when a later one throws; build_save_file discards the whole
 * file instead.
 */
#include "app/save/new_save.hpp"

#include "app/save/game_row_store.hpp"
#include "app/save/rules_store.hpp"
#include "app/save/upgrade_save.hpp"
#include "app/season/generate_schedule.hpp"
#include "app/season/write_preseason_rankings.hpp"
#include "app/world/create_world.hpp"
#include "app/world/league_store.hpp"
#include "engine/promotion/tiers.hpp"
#include "engine/universe/validate.hpp"

namespace app::save {
namespace {

constexpr std::int32_t kMinWeekends = 6;
constexpr std::int32_t kMaxWeekends = 14;
constexpr std::uint8_t kMaxPromotion = 3;

}  // namespace

std::optional<std::string> new_league_refusal(const engine::universe::Universe& universe,
                                              const engine::Rules& rules) {
  if (auto problem = engine::universe::validate_universe(universe))
    return engine::universe::format_problem(*problem);
  const std::string field = std::to_string(rules.field);
  if (rules.field != 8 && rules.field != 16 && rules.field != 32 && rules.field != 64)
    return "a field of " + field + " isn't supported";
  // By now the field is one of the four sizes; a field of 64 passes with exactly 64 programs and
  // is refused with 63.
  if (universe.programs.size() < rules.field)
    return "a field of " + field + " needs at least " + field + " programs";
  if (rules.conference_weekends < kMinWeekends || rules.conference_weekends > kMaxWeekends)
    return "conference weekends run " + std::to_string(kMinWeekends) + "\u2013" +
           std::to_string(kMaxWeekends);
  if (rules.promotion > kMaxPromotion)
    return "promotion moves at most " + std::to_string(kMaxPromotion) + " teams a tier";
  return std::nullopt;
}

void build_new_save(db::Connection& connection, std::string_view name, std::uint64_t seed,
                    const engine::universe::Universe& universe, const engine::Rules& rules) {
  {
    // The block ends this transaction before the world is created, since the later steps take the
    // bare connection and commit for themselves.
    db::Transaction transaction(connection);
    insert_game_row(transaction, name, seed, kFirstYear, engine::Phase::Preseason);
    store_rules(transaction, rules);
    transaction.commit();
  }
  if (rules.promotion == 0) {
    world::create_world(connection, seed, kFirstYear, universe);
  } else {
    // The tiers stored below must come from the same ladder the world was built from, not from the
    // universe passed in.
    const engine::universe::Universe ladder = engine::promotion::tier_conferences(universe);
    world::create_world(connection, seed, kFirstYear, ladder);
    world::store_conference_tiers(connection, ladder.conferences);
  }
  // The same three calls in the same order as open_save makes.
  upgrade_save(connection);
  season::generate_schedule(connection);
  season::write_preseason_rankings(connection);
}

}  // namespace app::save
