/*
 * Works out training picks, records them and reads them back. A pick takes the program's
 * multipliers from training_factor, its new value from trained_rating and its two writes from
 * record_training; the row left in the training table is what the counts, lists and gains are
 * later read from. Ratings are held in tenths in players, while the training table holds the gain
 * in points under the rating's label. record_training checks neither the number of picks nor an
 * earlier pick of the same rating, so the caller must do both first.
 */
#include "app/training/training_store.hpp"

#include <string>

#include "app/budget/budget_store.hpp"
#include "app/budget/facility_store.hpp"
#include "app/db/rows.hpp"
#include "app/error.hpp"
#include "app/lineup/roster_store.hpp"
#include "app/roster/rating_columns.hpp"
#include "app/save/stored_position.hpp"
#include "app/world/coaches_store.hpp"
#include "engine/numeric.hpp"
#include "engine/ratings.hpp"
#include "engine/rng.hpp"

namespace app::training {
namespace {

using engine::finance::FacilityKind;

// The column name comes from the fixed key list of the set, never from input.
std::string rating_column_sql(std::string_view head, std::string_view column,
                              std::string_view tail) {
  std::string sql;
  sql.append(head).append(column).append(tail);
  return sql;
}

}  // namespace

engine::StaffDevelopment load_staff_development(db::Connection& connection,
                                                std::int64_t program_id) {
  return engine::staff_development(world::load_development_ratings(connection, program_id));
}

std::int64_t count_training_picks(db::Connection& connection, std::int64_t program_id,
                                  std::int64_t year) {
  // Picks are found through the player's present program, because the program is not recorded with
  // a pick. A player who changes program therefore takes his picks of the year into the new one's
  // count.
  auto statement = connection.cached(
      "SELECT COUNT(*) FROM training t JOIN players p ON p.id = t.player_id "
      "WHERE p.program_id = ?1 AND t.year = ?2");
  statement->bind_all(program_id, year).step();
  return db::strict_int(*statement, 0);
}

engine::GrowthFactors training_factor(db::Connection& connection, std::int64_t program_id,
                                      std::int32_t staff) {
  const std::int64_t year = save::load_current_year(connection);
  const budget::AgedFacilities facilities = budget::load_facilities(connection, program_id, year);
  const std::int64_t money = budget::program_budget_split(connection, program_id).development;
  // Facilities are looked up by the enum's numeric value, so the order of FacilityKind and that of
  // the loaded list must stay in step.
  auto facility = [&](FacilityKind kind) { return facilities[static_cast<std::size_t>(kind)]; };
  return engine::growth_factors(staff, money, facility(FacilityKind::Indoor),
                                facility(FacilityKind::DevCenter));
}

// Nothing is written here; the old and the raised value are returned together. As long as the
// player's row is unchanged, the same game, rating index and factors lead to the same result.
TrainedRating trained_rating(db::Connection& connection, const save::GameRow& game,
                             std::int64_t player_id, std::size_t rating_index,
                             const engine::GrowthFactors& factors) {
  engine::Position position;
  engine::Grade potential;
  {
    auto player = connection.cached("SELECT position, potential FROM players WHERE id = ?1");
    player->bind(1, player_id);
    if (!player->step()) throw AppError::no_rows();
    position = save::read_position(db::strict_text(*player, 0));
    potential = save::read_grade(db::strict_text(*player, 1));
  }
  const auto columns = engine::rating_keys(position);
  // The check keeps the index inside the list, and it matters for the SQL as well: a column name
  // cannot be a bound parameter, so it goes into the statement's text and has to come from these
  // keys.
  if (rating_index >= columns.size()) throw AppError::fixed("no such rating");
  TrainedRating trained;
  trained.column = columns[rating_index];
  trained.label = engine::rating_labels(position)[rating_index];
  {
    auto read = connection.cached(
        rating_column_sql("SELECT ", trained.column, " FROM players WHERE id = ?1"));
    read->bind(1, player_id).step();
    trained.before = static_cast<std::int32_t>(db::strict_int(*read, 0));
  }
  // The random stream is fixed by the seed, the year, the player and the rating index, so loading
  // a save and repeating the pick draws the same numbers. Dropping, adding or reordering a part
  // would change the outcomes of existing saves.
  engine::Rng rng = engine::derive_stream(
      static_cast<std::uint64_t>(game.seed), engine::kTagTrainingGain,
      {static_cast<std::uint64_t>(game.year), static_cast<std::uint64_t>(player_id), rating_index});
  const double multiplier =
      engine::is_pitcher(position) ? factors.pitcher_multiplier : factors.hitter_multiplier;
  // train_rating works on its first argument in place, so it gets a copy and before keeps the old
  // value for the gain.
  trained.after = trained.before;
  engine::train_rating(trained.after, potential, kGrowthCurve, rng, multiplier);
  return trained;
}

std::int32_t record_training(db::Transaction& transaction, const save::GameRow& game,
                             std::int64_t player_id, std::size_t rating_index,
                             const engine::GrowthFactors& factors) {
  db::Connection& connection = transaction.connection();
  const TrainedRating trained = trained_rating(connection, game, player_id, rating_index, factors);
  // Each value is converted to points before the subtraction, so the gain is the change between
  // the two point values. Subtracting the tenths first could give another number wherever the
  // conversion rounds.
  const std::int32_t gain =
      engine::tenths_to_points(trained.after) - engine::tenths_to_points(trained.before);

  auto update = connection.cached(
      rating_column_sql("UPDATE players SET ", trained.column, " = ?1 WHERE id = ?2"));
  update->bind_all(std::int64_t{trained.after}, player_id).run();
  // The label is stored, not the column name, and it is what rating_trained_this_year and
  // load_training_gains match on.
  auto insert = connection.cached(
      "INSERT INTO training (player_id, year, rating, gain) VALUES (?1, ?2, ?3, ?4)");
  insert->bind_all(player_id, game.year, trained.label, std::int64_t{gain}).run();
  return gain;
}

std::vector<engine::TrainablePlayer> load_trainable_players(db::Connection& connection,
                                                            std::int64_t program_id) {
  // Only the program id varies between calls, and it is bound, so the text is built once and kept.
  static const std::string sql = roster::rating_columns_sql(
      "SELECT id, position, ",
      " FROM players WHERE program_id = ?1 AND status = 'rostered' ORDER BY id");
  auto statement = connection.cached(sql);
  statement->bind(1, program_id);
  std::vector<engine::TrainablePlayer> players;
  while (statement->step()) {
    const db::Statement& row = *statement;
    engine::TrainablePlayer& player = players.emplace_back();
    player.id = db::strict_int(row, 0);
    player.position = save::read_position(db::strict_text(row, 1));
    // Each row carries the rating columns of both kinds of player after the id and position:
    // hitters' start at column 2 and pitchers' at 10. These two numbers depend on the column list
    // of rating_columns_sql and have to move with it.
    const int first = engine::is_pitcher(player.position) ? 10 : 2;
    const int count = static_cast<int>(engine::rating_count(player.position));
    for (const std::int64_t tenths : lineup::read_player_ratings_row(row, first, first + count))
      player.ratings.push_back(static_cast<std::int32_t>(tenths));
  }
  return players;
}

bool rating_trained_this_year(db::Connection& connection, std::int64_t player_id, std::int64_t year,
                              std::string_view label) {
  // EXISTS yields one row either way, holding 0 or 1, so the result of the step needs no test.
  auto statement = connection.cached(
      "SELECT EXISTS (SELECT 1 FROM training WHERE player_id = ?1 AND year = ?2 AND rating = ?3)");
  statement->bind_all(player_id, year, label).step();
  return db::strict_int(*statement, 0) != 0;
}

bool trained_this_year(db::Connection& connection, std::int64_t player_id, std::int64_t year) {
  auto statement = connection.cached(
      "SELECT EXISTS (SELECT 1 FROM training WHERE player_id = ?1 AND year = ?2)");
  statement->bind_all(player_id, year).step();
  return db::strict_int(*statement, 0) != 0;
}

// A player with several picks in the year appears once.
std::set<std::int64_t> players_trained_in(db::Connection& connection, std::int64_t year) {
  auto statement = connection.cached("SELECT DISTINCT player_id FROM training WHERE year = ?1");
  statement->bind(1, year);
  const std::vector<std::int64_t> ids = db::collect_i64_rows(*statement);
  return {ids.begin(), ids.end()};
}

std::vector<TrainingPick> load_training_picks(db::Connection& connection, std::int64_t program_id,
                                              std::int64_t year) {
  // Labels sort as text within a player, so the order says nothing about which pick came first.
  auto statement = connection.cached(
      "SELECT t.player_id, t.rating, t.gain FROM training t JOIN players p ON p.id = t.player_id "
      "WHERE p.program_id = ?1 AND t.year = ?2 ORDER BY t.player_id, t.rating");
  statement->bind_all(program_id, year);
  std::vector<TrainingPick> picks;
  while (statement->step())
    picks.push_back({db::strict_int(*statement, 0), db::strict_text(*statement, 1),
                     static_cast<std::int32_t>(db::strict_int(*statement, 2))});
  return picks;
}

engine::TrainingGains load_training_gains(db::Connection& connection, std::int64_t year,
                                          std::optional<std::int64_t> player_id) {
  // Two statements, not `?2 IS NULL OR ...`, so one player's rows are found through the key.
  auto statement =
      connection.cached(player_id ? "SELECT t.player_id, t.rating, t.gain, p.position FROM "
                                    "training t JOIN players p ON p.id = t.player_id "
                                    "WHERE t.player_id = ?2 AND t.year = ?1"
                                  : "SELECT t.player_id, t.rating, t.gain, p.position FROM "
                                    "training t JOIN players p ON p.id = t.player_id "
                                    "WHERE t.year = ?1");
  // The year is ?1 in both statements, but only the one for a single player has a ?2, so the
  // player id is bound only then.
  statement->bind(1, year);
  if (player_id) statement->bind(2, *player_id);
  engine::TrainingGains gains;
  while (statement->step()) {
    const db::Statement& row = *statement;
    const std::string label = db::strict_text(row, 1);
    const engine::Position position = save::read_position(db::strict_text(row, 3));
    // The label is resolved against the player's present position. One that this position does not
    // have is skipped, so its gain is left out of the result and the load goes on.
    const auto index = engine::rating_label_index(position, label);
    if (!index) continue;
    // Gains are added, not assigned, so several rows for one player and rating all count.
    gains[db::strict_int(row, 0)][*index] += static_cast<std::int32_t>(db::strict_int(row, 2));
  }
  return gains;
}

// A readable ratings_before is returned as it stands, without looking at training. Failing that,
// the list is rebuilt from previous_after plus the player's training gains of the year. When
// previous_after is absent or unreadable as well, there is no result.
std::optional<engine::RatingList> rating_changes(db::Connection& connection, std::int64_t player_id,
                                                 std::int64_t year, bool is_pitcher,
                                                 std::string_view ratings_before,
                                                 std::optional<std::string_view> previous_after) {
  if (auto before = engine::parse_rating_list(ratings_before, is_pitcher)) return before;
  if (!previous_after) return std::nullopt;
  const auto previous = engine::parse_rating_list(*previous_after, is_pitcher);
  if (!previous) return std::nullopt;
  const engine::TrainingGains gains = load_training_gains(connection, year, player_id);
  const auto own = gains.find(player_id);
  // A player without training in the year has no entry in the map, and a null pointer stands for
  // that.
  return engine::add_rating_gains(*previous, own == gains.end() ? nullptr : &own->second);
}

}  // namespace app::training
