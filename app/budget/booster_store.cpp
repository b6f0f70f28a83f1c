/*
 * Keeps a booster's life in one row: inserted on joining, updated by gifts, met wishes and season
 * closes, and kept after he leaves. A filled program_id marks a current booster; leaving clears it
 * and fills left_program and left_year, so queries by program_id stop finding him. The updates
 * rely on SQL reading the old column values on the right-hand side, so a prior column receives the
 * value that is being replaced in the same statement.
 */
#include "app/budget/booster_store.hpp"

#include <array>
#include <string_view>
#include <utility>

#include "app/db/rows.hpp"
#include "engine/finance/yearly_books.hpp"
#include "engine/saturating.hpp"

namespace app::budget {

using engine::finance::Goal;

std::vector<engine::finance::CurrentBooster> load_current_boosters(db::Connection& connection,
                                                                   std::int64_t program_id) {
  auto statement =
      connection.cached("SELECT last_name, background FROM boosters WHERE program_id = ?1");
  statement->bind(1, program_id);
  std::vector<engine::finance::CurrentBooster> boosters;
  while (statement->step())
    boosters.push_back({db::strict_text(*statement, 0), db::strict_text(*statement, 1)});
  return boosters;
}

BoosterTotals load_booster_totals(db::Connection& connection, std::int64_t program_id) {
  // Without boosters the aggregate still yields one row, in which SUM is NULL and COALESCE makes
  // it 0.
  auto statement = connection.cached(
      "SELECT COUNT(*), COALESCE(SUM(capacity), 0) FROM boosters WHERE program_id = ?1");
  statement->bind(1, program_id);
  statement->step();
  return {static_cast<std::uint32_t>(db::strict_int(*statement, 0)), db::strict_int(*statement, 1)};
}

void insert_booster(db::Transaction& transaction, const BoosterRow& booster) {
  auto statement = transaction.connection().cached(
      "INSERT INTO boosters (program_id, first_name, last_name, background, capacity, "
      "enthusiasm, wish, joined_year, player_id) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
  // The wish is stored as its goal text, the form that meet_project_wishes compares with and the
  // season close parses.
  statement->bind_all(booster.program_id, booster.first_name, booster.last_name, booster.background,
                      booster.capacity, booster.enthusiasm,
                      engine::finance::goal_text(booster.wish), booster.joined_year,
                      booster.player_id);
  statement->run();
}

void meet_project_wishes(db::Transaction& transaction, std::int64_t program_id,
                         engine::finance::FacilityKind kind, std::int64_t year) {
  // met_wish takes the old wish although the same statement replaces it. Enthusiasm 70 becomes 85,
  // and 90 stops at 100. prior_enthusiasm is left alone, so the gain also shows in the listed
  // change.
  auto statement = transaction.connection().cached(
      "UPDATE boosters SET enthusiasm = MIN(100, enthusiasm + 15), met_wish = wish,"
      " met_year = ?3, wish = ?4 WHERE program_id = ?1 AND wish = ?2");
  statement->bind_all(program_id, engine::finance::goal_text(Goal::project(kind)), year,
                      engine::finance::goal_text(Goal::postseason()));
  statement->run();
}

std::int64_t pay_booster_gifts(db::Transaction& transaction, std::int64_t program_id) {
  db::Connection& connection = transaction.connection();
  // The gifts are collected first so that the table isn't updated while this query is still
  // walking through it.
  auto rows =
      connection.cached("SELECT id, capacity, enthusiasm FROM boosters WHERE program_id = ?1");
  rows->bind(1, program_id);
  std::vector<std::pair<std::int64_t, std::int64_t>> gifts;
  while (rows->step())
    gifts.emplace_back(
        db::strict_int(*rows, 0),
        engine::finance::booster_gift(db::strict_int(*rows, 1), db::strict_int(*rows, 2)));
  // With a last gift of 500 and a new one of 700 the row ends with 500 as prior and 700 as last;
  // paying again would leave 700 in both.
  auto update =
      connection.cached("UPDATE boosters SET prior_gift = last_gift, last_gift = ?2 WHERE id = ?1");
  std::int64_t total = 0;
  for (const auto& [id, gift] : gifts) {
    update->bind_all(id, gift);
    update->run();
    // The statement is reused, so it is reset before the next booster's values are bound.
    update->reset();
    total = engine::saturating_sum({total, gift});
  }
  return total;
}

namespace {

// One condition per BoosterList: ?1 is the program; the departed list's ?2 is the latest season
// year, where NULL matches nothing.
constexpr std::array<std::string_view, 2> kBoosterConditions = {
    "program_id = ?1",
    "left_program = ?1 AND left_year = ?2",
};

// The enumerator's value indexes kBoosterConditions, so both must keep the same order.
// load_booster_rows reads the columns by number, 0 to 12, and depends on the order of this SELECT.
std::string booster_rows_sql(BoosterList list) {
  return "SELECT id, first_name || ' ' || last_name, background, capacity, enthusiasm, wish, "
         "last_gift, prior_gift, prior_enthusiasm, met_wish, met_year, joined_year, player_id "
         "FROM boosters WHERE " +
         std::string(kBoosterConditions[static_cast<std::size_t>(list)]) +
         " ORDER BY capacity DESC, id";
}

}  // namespace

std::vector<BoosterListing> load_booster_rows(db::Connection& connection, BoosterList list,
                                              std::int64_t program_id,
                                              const engine::universe::Naming& naming,
                                              std::optional<std::int64_t> latest_season) {
  auto rows = connection.cached(booster_rows_sql(list));
  rows->bind(1, program_id);
  // The current list has no ?2 in its SQL, so there is nothing to bind.
  if (list == BoosterList::Departed) rows->bind(2, latest_season);
  std::vector<BoosterListing> boosters;
  while (rows->step()) {
    BoosterListing& b = boosters.emplace_back();
    b.id = db::strict_int(*rows, 0);
    b.name = db::strict_text(*rows, 1);
    b.background = db::strict_text(*rows, 2);
    b.capacity = db::strict_int(*rows, 3);
    b.enthusiasm = db::strict_int(*rows, 4);
    b.wish = engine::finance::describe_wish(db::strict_text(*rows, 5), naming).value_or("");
    b.last_gift = db::strict_int(*rows, 6);
    if (!rows->is_null(7)) b.prior_gift = db::strict_int(*rows, 7);
    // A prior value of 64 and a current one of 71 give a change of 7; a NULL prior leaves the
    // change unknown, not 0.
    if (!rows->is_null(8) && latest_season)
      b.enthusiasm_change = engine::saturating_sum({b.enthusiasm}, {db::strict_int(*rows, 8)});
    // met_wish stays in the row after its year, so met_year has to match: a wish met in 2029 isn't
    // shown once 2030 is the latest season.
    if (!rows->is_null(9) && !rows->is_null(10) && latest_season &&
        db::strict_int(*rows, 10) == *latest_season)
      b.met = engine::finance::describe_wish(db::strict_text(*rows, 9), naming);
    // The season close stores joined_year as the closing year plus one: a booster added at the
    // close of 2030 has 2031 and counts as new until 2031 is the latest season.
    b.is_new = latest_season && db::strict_int(*rows, 11) > *latest_season;
    if (!rows->is_null(12)) b.player_id = db::strict_int(*rows, 12);
  }
  return boosters;
}

std::set<std::int64_t> load_booster_players(db::Connection& connection) {
  // There is no condition on program_id, so departed boosters are included and the season close
  // won't pick a former player twice.
  auto rows = connection.cached("SELECT player_id FROM boosters WHERE player_id IS NOT NULL");
  const auto ids = db::collect_i64_rows(*rows);
  return {ids.begin(), ids.end()};
}

std::vector<SeasonBooster> load_season_boosters(db::Connection& connection,
                                                std::int64_t program_id) {
  // The season close draws random numbers booster by booster, so a fixed order keeps its results
  // repeatable.
  auto rows = connection.cached(
      "SELECT id, enthusiasm, wish FROM boosters WHERE program_id = ?1 ORDER BY id");
  rows->bind(1, program_id);
  std::vector<SeasonBooster> boosters;
  while (rows->step())
    boosters.push_back(
        {db::strict_int(*rows, 0), db::strict_int(*rows, 1), db::strict_text(*rows, 2)});
  return boosters;
}

void booster_leaves(db::Transaction& transaction, std::int64_t booster_id, std::int64_t program_id,
                    std::int64_t year, std::int64_t enthusiasm) {
  auto statement = transaction.connection().cached(
      "UPDATE boosters SET program_id = NULL, left_program = ?1, left_year = ?2, "
      "prior_enthusiasm = enthusiasm, enthusiasm = ?3 WHERE id = ?4");
  statement->bind_all(program_id, year, enthusiasm, booster_id);
  statement->run();
}

void record_met_wish(db::Transaction& transaction, std::int64_t booster_id, const std::string& wish,
                     std::int64_t year) {
  // Writes the text it is given instead of copying the wish column, which may hold no valid goal
  // when the caller fell back to the postseason wish.
  auto statement = transaction.connection().cached(
      "UPDATE boosters SET met_wish = ?1, met_year = ?2 WHERE id = ?3");
  statement->bind_all(wish, year, booster_id);
  statement->run();
}

void booster_stays(db::Transaction& transaction, std::int64_t booster_id, std::int64_t enthusiasm,
                   const std::string& wish) {
  // Meant for one run per close: a second run with the same value would copy it over the prior
  // one, and the change would read 0.
  auto statement = transaction.connection().cached(
      "UPDATE boosters SET prior_enthusiasm = enthusiasm, enthusiasm = ?1, wish = ?2 WHERE id = "
      "?3");
  statement->bind_all(enthusiasm, wish, booster_id);
  statement->run();
}

}  // namespace app::budget
