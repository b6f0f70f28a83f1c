/*
 * Reads and updates the players rows that make up a recruit class. A class is picked by its year
 * and by having stars, and rows are turned into snapshot recruits whose overall rating is computed
 * from the stored ratings. The same loader feeds the ranking writer, so ranks are computed over
 * exactly the players who then receive them. Statements come from the connection's cache and are
 * bound anew for each use.
 */
#include "app/recruiting/class_store.hpp"

#include <algorithm>
#include <string>

#include "app/db/rows.hpp"
#include "app/error.hpp"
#include "app/roster/rating_columns.hpp"
#include "app/save/stored_position.hpp"
#include "engine/numeric.hpp"
#include "engine/ratings.hpp"
#include "engine/recruiting/recruit_rankings.hpp"

namespace app::recruiting {

using engine::recruiting::SnapshotRecruit;

std::vector<SnapshotRecruit> load_class_recruits(db::Connection& connection, std::int64_t year) {
  // Built once, as the text does not change between calls. The rating columns have to stay last:
  // the reader takes them from column 11 on, right after the eleven fixed columns 0 to 10.
  static const std::string sql =
      std::string(
          "SELECT id, first_name, last_name, position, hometown, home_state, home_lat, "
          "home_lon, stars, potential, CASE WHEN status = 'rostered' THEN program_id END, ") +
      roster::kRatingColumns +
      " FROM players WHERE hs_class = ?1 AND stars IS NOT NULL ORDER BY id";
  auto statement = connection.cached(sql);
  statement->bind(1, year);
  std::vector<SnapshotRecruit> recruits;
  while (statement->step()) {
    SnapshotRecruit recruit;
    recruit.id = db::strict_int(*statement, 0);
    recruit.first_name = db::strict_text(*statement, 1);
    recruit.last_name = db::strict_text(*statement, 2);
    recruit.position = save::read_position(db::strict_text(*statement, 3));
    recruit.hometown = db::strict_text(*statement, 4);
    recruit.home_state = db::strict_text(*statement, 5);
    recruit.home_lat = statement->column_double(6);
    recruit.home_lon = statement->column_double(7);
    recruit.stars = static_cast<std::uint8_t>(db::strict_int(*statement, 8));
    recruit.potential = db::strict_text(*statement, 9);
    // The query yields a program only for a rostered player, so a program id stored under another
    // status does not count as signed.
    if (!statement->is_null(10)) recruit.signed_program_id = db::strict_int(*statement, 10);
    // Needs the position read above, because both the rating list and the overall rating depend on
    // it.
    recruit.ratings = roster::read_rating_list(*statement, 11, recruit.position);
    recruit.overall = engine::overall_rating(recruit.position, recruit.ratings);
    recruits.push_back(std::move(recruit));
  }
  return recruits;
}

// The floor applies per program, so an overfull roster does not cancel another's openings. With
// limits of 35, rosters of 37 and 30 give 0 + 5 = 5, not 3.
std::int64_t count_open_spots(db::Connection& connection) {
  auto statement = connection.cached(
      "SELECT SUM(MAX(0, p.roster_limit - (SELECT COUNT(*) FROM players x WHERE x.program_id = "
      "p.id AND "
      "x.status = 'rostered'))) FROM programs p");
  // SUM over no programs gives NULL rather than 0, hence the extra test.
  if (!statement->step() || statement->is_null(0)) return 0;
  return db::strict_int(*statement, 0);
}

std::optional<std::uint8_t> recruit_stars_in_class(db::Connection& connection,
                                                   std::int64_t recruit_id, std::int64_t year) {
  auto statement = connection.cached(
      "SELECT stars FROM players WHERE id = ?1 AND hs_class = ?2 AND stars IS NOT NULL");
  statement->bind_all(recruit_id, year);
  if (!statement->step()) return std::nullopt;
  // Clamped before narrowing: a stored 300 becomes 255, where the bare cast would wrap it to 44.
  return static_cast<std::uint8_t>(std::clamp<std::int64_t>(db::strict_int(*statement, 0), 0, 255));
}

std::pair<std::string, std::string> load_bats_throws(db::Connection& connection,
                                                     std::int64_t player_id) {
  auto statement = connection.cached("SELECT bats, throws FROM players WHERE id = ?1");
  statement->bind(1, player_id);
  if (!statement->step()) throw AppError::no_rows();
  return {db::strict_text(*statement, 0), db::strict_text(*statement, 1)};
}

// An id without a row updates nothing and is not reported.
void set_recruit_stars(db::Connection& connection, std::int64_t player_id, std::uint8_t stars) {
  auto statement = connection.cached("UPDATE players SET stars = ?1 WHERE id = ?2");
  statement->bind_all(std::int64_t{stars}, player_id).run();
}

bool class_lacks_ranks(db::Connection& connection, std::int64_t year) {
  auto statement = connection.cached(
      "SELECT EXISTS (SELECT 1 FROM players WHERE hs_class = ?1 AND stars IS NOT NULL AND "
      "national_rank IS NULL)");
  statement->bind(1, year);
  // SELECT EXISTS yields one row whether or not it finds a match, so the result is read without
  // testing for a row.
  statement->step();
  return db::strict_int(*statement, 0) != 0;
}

// Ranks the whole class at once, signed players included, since a rank only has meaning against
// all the others. The rank lists run parallel to the loaded recruits.
void write_recruit_rankings(db::Connection& connection, std::uint64_t seed, std::int64_t year) {
  const std::vector<SnapshotRecruit> recruits = load_class_recruits(connection, year);
  const auto rankings = engine::recruiting::recruit_rankings(seed, recruits);
  auto statement = connection.cached(
      "UPDATE players SET national_rank = ?1, position_rank = ?2, recruit_position = position "
      "WHERE id = ?3");
  for (std::size_t i = 0; i < recruits.size(); ++i) {
    // One statement serves all rows, so it is reset before the next values are bound.
    statement->reset();
    statement->bind_all(std::int64_t{rankings.national_rank[i]},
                        std::int64_t{rankings.position_rank[i]}, recruits[i].id);
    statement->run();
  }
}

// Only rows still at 'recruit' change. Rostered players keep their status, and a second run finds
// nothing left to change.
void mark_class_unsigned(db::Connection& connection, std::int64_t year) {
  auto statement = connection.cached(
      "UPDATE players SET status = 'unsigned' WHERE status = 'recruit' AND hs_class = ?1");
  statement->bind(1, year).run();
}

}  // namespace app::recruiting
