/*
 * Raises the ratings of returning rostered players once for a year and records the change. All
 * inputs are read first: coach ratings, playing shares, the players, last year's development rows
 * and the year's training gains. A single loop then works out each player's multiplier and random
 * stream, grows the ratings in place and writes the new values. Inside the loop the order matters,
 * because the "before" figures have to be taken while the ratings are still unchanged.
 */
#include "app/offseason/player_development_step.hpp"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/db/rows.hpp"
#include "app/lineup/roster_store.hpp"
#include "app/roster/rating_columns.hpp"
#include "app/save/stored_position.hpp"
#include "app/stats/season_stat_lines_store.hpp"
#include "app/training/training_store.hpp"
#include "engine/development.hpp"
#include "engine/rating_list.hpp"
#include "engine/ratings.hpp"
#include "engine/rng.hpp"

namespace app::offseason {
namespace {

struct Developing {
  std::int64_t id = 0;
  std::int64_t program_id = 0;
  engine::Position position{};
  engine::Grade potential{};
  std::vector<std::int32_t> ratings;  // tenths, the position's set
};

// Collects one list per program, since a program may have several coaches; a program without a
// coach gets no entry, and later a multiplier of 1.
std::map<std::int64_t, std::vector<std::int32_t>> coach_development_ratings(
    db::Connection& connection) {
  std::map<std::int64_t, std::vector<std::int32_t>> ratings;
  auto statement =
      connection.cached("SELECT program_id, development FROM coaches WHERE program_id IS NOT NULL");
  while (statement->step())
    ratings[db::strict_int(*statement, 0)].push_back(
        static_cast<std::int32_t>(db::strict_int(*statement, 1)));
  return ratings;
}

// A player's share of his team's plate appearances plus his share of its outs pitched, from the
// year's player lines (closed or in play) rather than every box line of the year.
std::map<std::int64_t, double> playing_shares(db::Connection& connection, std::int64_t year) {
  const std::vector<engine::stats::SeasonStatLine> lines =
      stats::load_season_stat_lines(connection, year, year);
  // Batting then pitching, each over the players with lines of that kind.
  using Usage = std::pair<std::uint32_t, std::uint32_t>;  // lines, the summed count
  using Line = engine::stats::SeasonStatLine;
  // The same two passes run for batting and pitching, so each kind is given as a function that
  // returns the player's games and his count.
  Usage (*const kUsage[])(const Line&) = {[](const Line& line) {
                                            return Usage{line.batting.g, line.batting.pa};
                                          },
                                          [](const Line& line) {
                                            return Usage{line.pitching.g, line.pitching.outs};
                                          }};
  std::map<std::int64_t, double> shares;
  for (const auto& usage : kUsage) {
    std::map<std::int64_t, std::int64_t> team_totals;
    // Team totals need a full pass of their own before a share can be divided by them.
    for (const auto& line : lines) team_totals[line.program_id] += usage(line).second;
    for (const auto& line : lines) {
      const auto [games, value] = usage(line);
      if (games == 0) continue;
      // With 200 of the team's 2000 plate appearances and 81 of its 1620 outs, a player ends at
      // 0.1 + 0.05 = 0.15. The floor of 1 prevents a division by zero when a team's total is 0.
      shares[line.player_id] +=
          static_cast<double>(value) /
          static_cast<double>(std::max<std::int64_t>(team_totals[line.program_id], 1));
    }
  }
  return shares;
}

// The comparison is strict: for year 2030 a player of class 2029 is developed, one of class 2030
// is not.
std::vector<Developing> load_developing_players(db::Connection& connection, std::int64_t year) {
  static const std::string sql =
      roster::rating_columns_sql("SELECT id, program_id, position, potential, ",
                                 " FROM players WHERE status = 'rostered' AND hs_class < ?1");
  auto statement = connection.cached(sql);
  statement->bind(1, year);
  std::vector<Developing> players;
  while (statement->step()) {
    const db::Statement& row = *statement;
    Developing& player = players.emplace_back();
    player.id = db::strict_int(row, 0);
    player.program_id = db::strict_int(row, 1);
    player.position = save::read_position(db::strict_text(row, 2));
    player.potential = save::read_grade(db::strict_text(row, 3));
    // Four columns precede the ratings, so hitters' ratings begin at 4 and pitchers' at 12; both
    // numbers depend on the column order rating_columns_sql produces.
    const int first = engine::is_pitcher(player.position) ? 12 : 4;
    const int count = static_cast<int>(engine::rating_count(player.position));
    for (const std::int64_t tenths : lineup::read_player_ratings_row(row, first, first + count))
      player.ratings.push_back(static_cast<std::int32_t>(tenths));
  }
  return players;
}

// "UPDATE players SET contact = ?2, ... WHERE id = ?1" over the position's set.
std::string rating_update_sql(engine::Position position) {
  std::string sql = "UPDATE players SET ";
  const auto columns = engine::rating_keys(position);
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (i > 0) sql.append(", ");
    // Parameter 1 is the id in the WHERE clause, so rating i takes parameter i + 2.
    sql.append(columns[i]).append(" = ?").append(std::to_string(i + 2));
  }
  return sql.append(" WHERE id = ?1");
}

// Whether last year's list plus this year's training is exactly where the player stands, so
// the development row may leave ratings_before empty and readers rebuild it.
bool matches_last_year(const std::map<std::int64_t, std::string>& previous,
                       const engine::TrainingGains& gains, const Developing& player,
                       const engine::RatingList& points) {
  const auto text = previous.find(player.id);
  // False is the answer that keeps the full list: a player with no row for last year, or with a
  // list that does not parse, has nothing to rebuild from.
  if (text == previous.end()) return false;
  const auto list = engine::parse_rating_list(text->second, engine::is_pitcher(player.position));
  if (!list) return false;
  const auto own = gains.find(player.id);
  return engine::add_rating_gains(*list, own == gains.end() ? nullptr : &own->second) == points;
}

}  // namespace

void player_development_step(db::Transaction& transaction, const save::GameRow& game) {
  db::Connection& connection = transaction.connection();
  const std::int64_t year = game.year;
  const auto coach_ratings = coach_development_ratings(connection);
  const auto shares = playing_shares(connection, year);
  std::vector<Developing> players = load_developing_players(connection, year);

  // Worked out once per program rather than per player, from the mean that top_four_mean takes of
  // its coaches' development ratings.
  std::map<std::int64_t, engine::GrowthFactors> factors;
  for (const auto& [program, ratings] : coach_ratings)
    factors.emplace(program,
                    training::training_factor(connection, program, engine::top_four_mean(ratings)));

  std::map<std::int64_t, std::string> previous;
  {
    auto statement =
        connection.cached("SELECT player_id, ratings_after FROM development WHERE year = ?1");
    statement->bind(1, year - 1);
    previous = db::load_id_text_map(*statement);
  }
  const engine::TrainingGains gains = training::load_training_gains(connection, year, std::nullopt);

  connection.exec("DELETE FROM growth_factors");
  auto insert_factors = connection.cached(
      "INSERT INTO growth_factors (player_id, year, staff, budget, facility, share, roll, "
      "ceiling) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
  auto insert_development = connection.cached(
      "INSERT INTO development (player_id, year, ovr_before, ovr_after, ratings_before, "
      "ratings_after) VALUES (?1, ?2, ?3, ?4, ?5, ?6)");

  // One statement for hitters and one for pitchers; C stands in for the hitting positions, which
  // relies on rating_keys giving them all the same columns.
  const std::string update_sql[] = {rating_update_sql(engine::Position::C),
                                    rating_update_sql(engine::Position::StartingPitcher)};
  for (Developing& player : players) {
    const bool pitcher = engine::is_pitcher(player.position);
    const auto factor = factors.find(player.program_id);
    const double multiplier =
        factor == factors.end()
            ? 1.0
            : (pitcher ? factor->second.pitcher_multiplier : factor->second.hitter_multiplier);
    const auto share_entry = shares.find(player.id);
    const double share = share_entry == shares.end() ? 0.0 : share_entry->second;
    // Maps the share to a factor from 0.9 to 1.1: a share of 0 gives 0.9, 0.06 gives 1.0, and 0.12
    // or more gives 1.1.
    const double playing = 0.9 + 0.2 * std::min(1.0, std::max(0.0, share / 0.12));
    // The stream is keyed by seed, year and player id, so a player's roll does not depend on his
    // place in the loop.
    engine::Rng rng = engine::derive_stream(
        static_cast<std::uint64_t>(game.seed), engine::kTagDevelopment,
        {static_cast<std::uint64_t>(year), static_cast<std::uint64_t>(player.id)});

    // Must come before develop_player, which changes player.ratings in place.
    const std::int32_t ovr_before = engine::whole_point_overall(player.position, player.ratings);
    const engine::RatingList points_before = engine::ratings_to_points(player.ratings);
    const std::string ratings_before = matches_last_year(previous, gains, player, points_before)
                                           ? std::string()
                                           : engine::join_rating_list(points_before);

    const engine::DevelopmentResult growth =
        engine::develop_player(player.ratings, player.position, player.potential,
                               training::kGrowthCurve, multiplier * playing, rng);

    // Skipped for a program without factors, as there would be nothing to record.
    if (factor != factors.end() && game.user_program_id &&
        *game.user_program_id == player.program_id) {
      const engine::GrowthFactors& f = factor->second;
      // The statement is held across the loop, so it is reset before new values are bound.
      insert_factors->reset();
      insert_factors
          ->bind_all(player.id, year, std::int64_t{f.staff}, f.budget,
                     std::int64_t{pitcher ? f.dev_center_level : f.indoor_level}, share,
                     growth.roll, growth.ceiling)
          .run();
    }

    auto update = connection.cached(update_sql[pitcher ? 1 : 0]);
    update->bind(1, player.id);
    for (std::size_t i = 0; i < player.ratings.size(); ++i)
      update->bind(static_cast<int>(i + 2), std::int64_t{player.ratings[i]});
    update->run();

    // By now player.ratings holds the grown values, so the second overall and the last list are
    // the "after" figures.
    insert_development->reset();
    insert_development
        ->bind_all(player.id, year, std::int64_t{ovr_before},
                   std::int64_t{engine::whole_point_overall(player.position, player.ratings)},
                   ratings_before,
                   engine::join_rating_list(engine::ratings_to_points(player.ratings)))
        .run();
  }
}

}  // namespace app::offseason
