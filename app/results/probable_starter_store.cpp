/*
 * Builds a pitcher's card in two reads, identity first and season totals second, and turns a
 * finished card into JSON. The order matters: the totals query returns a row even for an unknown
 * id, so only the first read can tell that a player is missing. The class is worked out for the
 * year passed in, the same year that limits the totals.
 */
#include "app/results/probable_starter_store.hpp"

#include "app/db/rows.hpp"
#include "app/error.hpp"
#include "app/stats/stat_columns.hpp"
#include "engine/rating_list.hpp"

namespace app::results {
namespace {

// A signee of the season itself has no class on the card, unlike the roster's "IN".
std::string class_label(std::int64_t hs_class, std::int64_t year) {
  // With year 2030, class 2030 gives "--", while 2029 goes on to roster_class.
  return hs_class == year ? "--" : std::string(engine::roster_class(hs_class, year));
}

}  // namespace

ProbableStarter load_probable_starter(db::Connection& connection, std::int64_t player_id,
                                      std::int64_t year) {
  ProbableStarter card;
  card.player_id = player_id;
  {
    // The inner block releases this statement before the totals are read.
    auto statement = connection.cached(
        "SELECT first_name, last_name, hometown, home_state, hs_class, throws FROM players "
        "WHERE id = ?1");
    statement->bind(1, player_id);
    if (!statement->step()) throw AppError::db("no player " + std::to_string(player_id));
    const db::Statement& row = *statement;
    card.first_name = db::strict_text(row, 0);
    card.last_name = db::strict_text(row, 1);
    card.hometown = db::strict_text(row, 2);
    card.home_state = db::strict_text(row, 3);
    card.class_label = class_label(db::strict_int(row, 4), year);
    card.throws = db::strict_text(row, 5);
  }
  // CROSS JOIN keeps the player's lines as the outer loop (his index), not every game of the year.
  auto statement = connection.cached(
      "SELECT COUNT(*) FILTER (WHERE l.decision = 'W'), COUNT(*) FILTER (WHERE l.decision = 'L'),"
      " SUM(l.outs), SUM(l.er) FROM pitching_lines l CROSS JOIN games g ON g.id = l.game_id "
      "WHERE g.year = ?1 AND l.player_id = ?2");
  // The year is ?1 and the player ?2 here. Both are 64-bit integers, so a swap would compile and
  // quietly count the wrong lines.
  statement->bind_all(year, player_id);
  // An aggregate without GROUP BY returns one row even when no line matches.
  statement->step();
  card.w = stats::read_count(*statement, 0);
  card.l = stats::read_count(*statement, 1);
  // Over no lines COUNT gives 0 but SUM gives null, hence the different reader for outs and earned
  // runs.
  card.outs = stats::read_count_or_zero(*statement, 2);
  card.er = stats::read_count_or_zero(*statement, 3);
  return card;
}

// Outs and earned runs go out as whole counts, with no innings or average worked out: 20 outs
// stand for 6 2/3 innings.
Json probable_starter_json(const ProbableStarter& starter) {
  return Json{{"player_id", starter.player_id},
              {"first_name", starter.first_name},
              {"last_name", starter.last_name},
              {"hometown", starter.hometown},
              {"home_state", starter.home_state},
              {"class", starter.class_label},
              {"throws", starter.throws},
              {"w", starter.w},
              {"l", starter.l},
              {"outs", starter.outs},
              {"er", starter.er}};
}

}  // namespace app::results
