#pragma once
// A game day of the regular season keeps the teams' strengths it is played with
// (played_strengths_store), so the odds of a played day stay those of its teams whatever is
// changed later.
#include <memory>

#include "app/db/connection.hpp"
#include "app/projection/project_standings.hpp"
#include "app/save/game_row_store.hpp"

namespace app::projection {

// The strengths the day's games are played with, read before the day's transaction opens (so
// they stay kept for the connection); none outside the regular season. Failures as
// team_strengths.
std::shared_ptr<const StrengthsMap> strengths_played_with(db::Connection& connection,
                                                          const save::GameRow& game);

// For the upgrade pass: a save in the regular season whose year was played before the strengths
// were kept keeps today's as those of every day played so far, in a transaction of its own; so
// its played weeks no longer move with what is changed next. Any other save is left as it is.
// Failures as team_strengths and the store.
void ensure_played_strengths(db::Connection& connection);

}  // namespace app::projection
