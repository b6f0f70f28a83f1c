/*
 * Reads the season played and the membership to come, one query per function. Next season's
 * conference is not stored as such: two shared SQL fragments work it out, and the three queries
 * about future membership splice them in so that they agree on who belongs where. Once the moves
 * are carried out, a moved program's own row holds the same destination, so the fragments still
 * give the same answer.
 */
#include "app/promotion/conference_summary_store.hpp"

#include <string>

#include "app/db/sql_text.hpp"

namespace app::promotion {
namespace {

// Each program's conference next season: the year's recorded move when it has one (carried
// out only when Season Review closes), else the one it is in.
constexpr const char* kNextConference = "COALESCE(m.to_conference_id, p.conference_id)";
// Sets the aliases p and m that the other fragment uses and fixes ?2 as the year, so a query built
// on it has to bind the year there. The LEFT JOIN keeps programs without a move; an inner join
// would drop them.
constexpr const char* kWithMoves =
    " FROM programs p LEFT JOIN promotions m ON m.program_id = p.id AND m.year = ?2";

}  // namespace

using engine::history::Finish;

std::map<std::int64_t, engine::promotion::ConferenceName> load_conference_names(
    db::Connection& connection) {
  auto statement = connection.cached("SELECT id, abbrev, name FROM conferences");
  std::map<std::int64_t, engine::promotion::ConferenceName> names;
  while (statement->step())
    names[statement->column_int(0)] = {statement->column_text(1), statement->column_text(2)};
  return names;
}

std::map<std::int64_t, SeasonTally> load_season_tallies(db::Connection& connection,
                                                        std::int64_t year) {
  auto statement = connection.cached(
      "SELECT COALESCE(s.conference_id, p.conference_id), s.prestige_before, s.finish "
      "FROM seasons s JOIN programs p ON p.id = s.program_id WHERE s.year = ?1");
  statement->bind(1, year);
  std::map<std::int64_t, SeasonTally> tallies;
  while (statement->step()) {
    // The first row of a conference creates its tally, so one without season rows has no entry,
    // and build_summary_rows takes a missing entry as not having played.
    SeasonTally& tally = tallies[statement->column_int(0)];
    tally.prestige.count += 1;
    tally.prestige.sum += statement->column_double(1);
    const Finish finish = engine::history::read_stored_finish(statement->column_text(2));
    // These comparisons lean on the order of the Finish values; reordering them would change the
    // counts and the best finish.
    if (finish > Finish::Conference) tally.bids += 1;
    if (finish > Finish::Super) tally.omaha += 1;
    if (finish > tally.best) tally.best = finish;
  }
  return tallies;
}

std::map<std::int64_t, engine::promotion::PrestigeTally> load_member_tallies(
    db::Connection& connection, std::int64_t year) {
  // A program in conference 4 with a recorded move to 7 is counted under 7. GROUP BY 1 groups by
  // that computed conference, the first result column.
  auto statement = connection.cached(db::join_sql(
      "SELECT ", kNextConference, ", COUNT(*), TOTAL(p.prestige)", kWithMoves, " GROUP BY 1"));
  statement->bind(2, year);
  std::map<std::int64_t, engine::promotion::PrestigeTally> tallies;
  while (statement->step())
    tallies[statement->column_int(0)] = {statement->column_int(1), statement->column_double(2)};
  return tallies;
}

std::optional<ConferenceRef> conference_after_season(db::Connection& connection,
                                                     std::int64_t program_id, std::int64_t year) {
  // The inner join on conferences also yields no row when the program has no next conference.
  auto statement = connection.cached(db::join_sql(
      "SELECT c.id, c.abbrev, c.name", kWithMoves,
      " JOIN conferences c ON c.id = ", kNextConference,
      " WHERE p.id = ?1 AND EXISTS (SELECT 1 FROM seasons s WHERE s.program_id = ?1 AND "
      "s.year = ?2)"));
  statement->bind(1, program_id).bind(2, year);
  if (!statement->step()) return std::nullopt;
  return ConferenceRef{statement->column_int(0),
                       {statement->column_text(1), statement->column_text(2)}};
}

MemberPrestige load_member_prestige(db::Connection& connection, std::int64_t conference_id,
                                    std::int64_t year) {
  // COUNT(s.prestige_before) skips NULLs: with 12 members of whom 11 have a value, 11 differs from
  // 12, the CASE has no ELSE and gives NULL, so a mean over part of the members is never reported.
  auto statement = connection.cached(
      db::join_sql("SELECT COUNT(*), AVG(p.prestige), CASE WHEN COUNT(s.prestige_before) = "
                   "COUNT(*) THEN AVG(s.prestige_before) END",
                   kWithMoves, " LEFT JOIN seasons s ON s.program_id = p.id AND s.year = ?2 WHERE ",
                   kNextConference, " = ?1"));
  statement->bind(1, conference_id).bind(2, year);
  // An aggregate without GROUP BY returns exactly one row, even for a conference without members.
  statement->step();
  MemberPrestige members{statement->column_int(0), statement->column_double(1), std::nullopt};
  if (!statement->is_null(2)) members.starting_average = statement->column_double(2);
  return members;
}

std::optional<std::int64_t> booked_conference_payout(db::Connection& connection,
                                                     std::int64_t program_id, std::int64_t year) {
  auto statement =
      connection.cached("SELECT conference FROM budgets WHERE program_id = ?1 AND year = ?2");
  statement->bind(1, program_id).bind(2, year);
  if (!statement->step()) return std::nullopt;
  return statement->column_int(0);
}

}  // namespace app::promotion
