/*
 * Maps each phase being entered to the steps that must run on the way in. run_transition picks the
 * case, and the two longest lists have functions of their own. Every step gets the same
 * transaction, so later steps see what earlier ones wrote, and an exception skips the rest. The
 * game row is passed on unchanged, so its year stays the one being left throughout.
 */
#include "app/season/year_transitions.hpp"

#include "app/achievements/class_ranks_store.hpp"
#include "app/budget/books_step.hpp"
#include "app/budget/booster_season_step.hpp"
#include "app/budget/facility_rollover_step.hpp"
#include "app/budget/staff_market_step.hpp"
#include "app/career/award_coaches_step.hpp"
#include "app/career/coaching_carousel_step.hpp"
#include "app/career/evaluate_coaches_step.hpp"
#include "app/history/rushmore_season_step.hpp"
#include "app/history/update_rivalries_step.hpp"
#include "app/offseason/graduate_seniors_step.hpp"
#include "app/offseason/player_development_step.hpp"
#include "app/offseason/prune_box_lines_step.hpp"
#include "app/offseason/season_rows_step.hpp"
#include "app/projection/opening_strengths_step.hpp"
#include "app/promotion/promotions_step.hpp"
#include "app/recruiting/recruit_class_step.hpp"
#include "app/season/open_postseason_step.hpp"
#include "app/season/train_computer_programs_step.hpp"
#include "app/stats/close_season_statistics_step.hpp"
#include "app/stats/season_awards_step.hpp"

namespace app::season {
namespace {

using engine::Phase;

// The season's close: its rows and prestige, the year's records and history.
void enter_postseason_wrap(db::Transaction& transaction, const save::GameRow& game) {
  offseason::season_rows_step(transaction, game.year);
  promotion::apply_promotions_step(transaction, game.year);
  stats::close_season_statistics(transaction, game.year);
  stats::season_awards_step(transaction, game.year);
  // These scores are handed to the booster step below, so this call has to come before it.
  const auto rushmore_scores = history::rushmore_season_step(transaction, game.year);
  history::update_rivalries(transaction, game.year);
  budget::booster_season_step(transaction, game, rushmore_scores);
  career::evaluate_coaches(transaction, game);
  career::award_coaches(transaction, game.year);
}

// Runs as the year turns, while game.year still names the old year: leaving 2030, the class ranks
// and box lines are handled for 2030 and the facilities for 2031.
void enter_preseason(db::Transaction& transaction, const save::GameRow& game) {
  // The year's class is final once its year turns.
  achievements::store_class_ranks(transaction, game.year);
  // The only step here that is given the coming year.
  budget::facility_rollover(transaction, game.year + 1);
  // The player's program is looked up for the season that ended, not simply taken from the row,
  // because a coach who has moved already holds his new program.
  offseason::prune_box_lines(
      transaction, game.year,
      career::user_season_program(transaction.connection(), game.user_program_id, game.year));
}

}  // namespace

// Only the phase being entered is looked at, never checked against game.phase, so the caller must
// pass the right successor. The switch has no default: a phase added without a case would run no
// steps, though compilers can warn about it.
void run_transition(db::Transaction& transaction, const save::GameRow& game, Phase next) {
  switch (next) {
    case Phase::RegularSeason:
      // Training is written first, so the opening strengths are worked out after the computer
      // programs' picks have been applied.
      train_computer_programs(transaction, game);
      projection::opening_strengths_step(transaction, game);
      break;
    case Phase::Postseason:
      open_postseason(transaction, game.year);
      break;
    case Phase::PostseasonWrap:
      enter_postseason_wrap(transaction, game);
      break;
    case Phase::ProgramInvestment:
      // Leaving the season review: jobs filled and conferences changed first.
      career::fill_head_coach_vacancies(transaction, game);
      // Changes the conferences after the vacancies are filled and before the new books are
      // opened, so the books step finds both already settled.
      promotion::apply_promotions(transaction, game.year);
      budget::open_new_books(transaction, game);
      break;
    case Phase::RosterAttrition:
      // Leaving the investment phase.
      budget::staff_market_step(transaction, game);
      break;
    case Phase::Recruiting:
      // Seniors leave before the new class is generated, so the generator runs on a database they
      // have already left.
      offseason::graduate_seniors(transaction, game.year);
      // The seed is stored signed; the cast to unsigned keeps its bits, so a negative seed still
      // gives one fixed value.
      recruiting::generate_recruit_class(transaction, static_cast<std::uint64_t>(game.seed),
                                         game.year);
      break;
    // Entering this phase changes nothing; the empty case records that on purpose the phase has no
    // steps.
    case Phase::ClassRankings:
      break;
    case Phase::Development:
      offseason::player_development_step(transaction, game);
      // The recruiting calendar is closed only after development has run, in the same transaction.
      save::close_recruiting_calendar(transaction);
      break;
    case Phase::Preseason:
      enter_preseason(transaction, game);
      break;
  }
}

}  // namespace app::season
