/*
 * Brings an opened save up to the data the current code expects by running a fixed chain of steps
 * on one connection. The steps defined here build a world or fill in colours, date head coaches
 * and rank the recruit class; the rest are called from other modules. The hire year and ranking
 * steps check for missing data before they open a transaction, and each commits its own, so a pass
 * that stopped midway can be run again.
 */
#include "app/save/upgrade_save.hpp"

#include <vector>

#include "app/achievements/class_ranks_store.hpp"
#include "app/budget/ensure_facilities.hpp"
#include "app/history/rushmore_sums_store.hpp"
#include "app/projection/opening_strengths_step.hpp"
#include "app/projection/played_strengths_step.hpp"
#include "app/recruiting/class_store.hpp"
#include "app/save/game_row_store.hpp"
#include "app/save/history_backfills.hpp"
#include "app/season/seasons_store.hpp"
#include "app/stats/player_careers_store.hpp"
#include "app/world/coaches_store.hpp"
#include "app/world/create_world.hpp"
#include "app/world/league_store.hpp"
#include "engine/rng.hpp"
#include "engine/universe/shipped.hpp"

namespace app::save {
namespace {

// An inclusive bound: the draw has thirteen possible results, 0 to 12.
constexpr std::int32_t kMaxHireYearsBack = 12;

void ensure_world_or_colors(db::Connection& connection) {
  // A save that has programs keeps its world and only gains missing colours; creation is for a
  // save with none.
  if (world::has_programs(connection)) {
    world::fill_missing_colors(connection);
    return;
  }
  const GameRow game = load_game_row(connection);
  world::create_world(
      connection, static_cast<std::uint64_t>(game.seed), static_cast<std::int32_t>(game.year),
      engine::universe::load_shipped_universes(engine::universe::shipped_universes()[0]));
}

// The player's coach dates from the first closed season (the current year without one); every
// other head coach from 0-12 years back, drawn from a stream of his own.
void ensure_hire_years(db::Connection& connection) {
  const std::vector<world::UnhiredHead> heads = world::load_heads_without_hire_year(connection);
  if (heads.empty()) return;
  const GameRow game = load_game_row(connection);
  const std::int64_t first_season = season::first_season_year(connection, game.year);
  db::Transaction transaction(connection);
  for (const auto& head : heads) {
    std::int64_t hired = first_season;
    if (head.program_id != game.user_program_id) {
      // The stream depends only on the save's seed, the tag and the coach's id, so a coach's draw
      // is the same whatever order the heads come in.
      engine::Rng rng =
          engine::derive_stream(static_cast<std::uint64_t>(game.seed), engine::kTagCoachHireYear,
                                {static_cast<std::uint64_t>(head.coach_id)});
      // In 2030 a draw of 0 gives 2030 and a draw of 12 gives 2018.
      hired = game.year - engine::rng_range_inclusive(rng, 0, kMaxHireYearsBack);
    }
    world::set_hire(transaction, head.coach_id, hired, head.prestige);
  }
  transaction.commit();
}

}  // namespace

void ensure_recruit_class(db::Connection& connection) {
  const GameRow game = load_game_row(connection);
  // The year comes from the game row, so classes of other years are not looked at.
  if (!recruiting::class_lacks_ranks(connection, game.year)) return;
  db::Transaction transaction(connection);
  recruiting::write_recruit_rankings(connection, static_cast<std::uint64_t>(game.seed), game.year);
  transaction.commit();
}

void upgrade_save(db::Connection& connection) {
  // Has to run first, since the later steps complete the data of a world that must already be
  // there.
  ensure_world_or_colors(connection);
  budget::ensure_facilities(connection);
  ensure_hire_years(connection);
  ensure_recruit_class(connection);
  backfill_awards(connection);
  backfill_league_years(connection);
  backfill_rushmore(connection);
  backfill_rivalries(connection);
  stats::ensure_player_careers(connection);
  achievements::ensure_class_ranks(connection);
  history::ensure_rushmore_sums(connection);
  projection::ensure_opening_strengths(connection);
  projection::ensure_played_strengths(connection);
}

}  // namespace app::save
