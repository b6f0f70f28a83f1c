#pragma once
// Backfills of the upgrade pass for saves whose seasons closed before awards, league totals,
// mountains and rivalries were kept: each replays the season-close step for every season year,
// oldest first, in one transaction of its own, and finds nothing to do once its records exist.
#include "app/db/connection.hpp"

namespace app::save {

// Awards and finalists for closed years without them, finalists for years with awards but none,
// coach awards for evaluated years without them, and the position awards for years that lack
// them; the years are gathered before anything is written.
void backfill_awards(db::Connection& connection);

// League totals, WAR and season bests for closed years with player seasons but no league year.
void backfill_league_years(db::Connection& connection);

// Carves every mountain year by year when no face or event exists and at least two seasons
// have closed.
void backfill_rushmore(db::Connection& connection);

// Rebuilds the rivalry heat when it has no row and a season has closed; the rivalries too,
// close by close, unless they already exist or only one season has closed.
void backfill_rivalries(db::Connection& connection);

}  // namespace app::save
