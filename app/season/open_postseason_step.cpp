/*
 * Opens the postseason by turning each conference's final order into tournament brackets, then
 * handing over to the bracket progression.
 */
#include "app/season/open_postseason_step.hpp"

#include "app/save/game_row_store.hpp"
#include "app/save/rules_store.hpp"
#include "app/season/brackets_store.hpp"
#include "app/season/conference_field.hpp"
#include "app/season/games_store.hpp"
#include "app/season/progress_brackets.hpp"
#include "engine/season/rounds.hpp"

namespace app::season {

namespace {
constexpr std::int64_t kTournamentFirstDay = 99;
}

void open_postseason(db::Transaction& transaction, std::int64_t year) {
  db::Connection& connection = transaction.connection();
  const engine::Rules rules = save::load_rules(connection);
  for (const auto& conference : regular_season_order(connection, year)) {
    const auto mode =
        engine::season::tournament_mode(rules.conference_tournaments, conference.programs.size());
    const auto pods = engine::season::conference_tournament_pods(mode, conference.programs);
    // Counts from 1 within each conference: conference 3 with two pods gets brackets 31 and 32.
    // Numbers stay distinct up to ten pods, as an eleventh would be 41, the first of conference 4.
    std::int64_t pod = 0;
    for (const auto& teams : pods)
      insert_bracket(transaction, year,
                     {"conference", conference.conference_id * 10 + ++pod,
                      engine::season::BracketFormat::DoubleElim, kTournamentFirstDay, teams});
  }
  // Runs after the loop so that it finds every conference's pods already inserted.
  progress_brackets(transaction, save::load_game_row(connection));
}

}  // namespace app::season
