#include "app/achievements/achievement_conditions.hpp"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/achievements/class_ranks_store.hpp"
#include "app/achievements/rank_classes.hpp"
#include "app/season/conference_title_sql.hpp"

namespace app::achievements {

namespace {

// `me`: the head coach of the player's program. `mine`: his seasons, as (program_id, year).
// `my_wins`: the games won in them, a game going to the away side unless the home side scored
// more; read through the programs' game indexes, never the whole league's games.
constexpr std::string_view kCoachSeasons = R"sql(
WITH me(id) AS (
  SELECT c.id FROM coaches c JOIN game g ON c.program_id = g.user_program_id WHERE c.role = 'head'
),
mine(program_id, year) AS (
  SELECT e.program_id, e.year FROM evaluations e WHERE e.coach_id IN (SELECT id FROM me)
  UNION
  SELECT user_program_id, year FROM game WHERE user_program_id IS NOT NULL
),
my_wins(program_id, year, managed) AS (
  SELECT g.home_id, g.year, g.managed FROM mine m
  JOIN games g ON g.home_id = m.program_id AND g.year = m.year
  WHERE g.home_runs > g.away_runs
  UNION ALL
  SELECT g.away_id, g.year, g.managed FROM mine m
  JOIN games g ON g.away_id = m.program_id AND g.year = m.year
  WHERE g.home_runs IS NOT NULL AND (g.home_runs > g.away_runs) IS NOT 1
),
titles(program_id, year) AS (
  SELECT b.champion_id, b.year FROM brackets b JOIN mine m ON m.program_id = b.champion_id AND m.year = b.year
  WHERE b.stage = 'final'
),
my_evaluations AS (SELECT * FROM evaluations WHERE coach_id IN (SELECT id FROM me)),
my_seasons AS (SELECT s.* FROM seasons s JOIN mine m USING (program_id, year)),
reached(program_id, year, stage) AS (
  SELECT t.program_id, b.year, b.stage FROM bracket_teams t JOIN brackets b ON b.id = t.bracket_id
  JOIN mine m ON m.program_id = t.program_id AND m.year = b.year
)
)sql";

// kCoachSeasons and `tournament_titles(program_id, year)`: my conference tournament titles.
std::string coach_seasons_sql() {
  std::string sql(kCoachSeasons);
  sql +=
      ", tournament_titles(program_id, year) AS (SELECT b.champion_id, b.year FROM brackets b "
      "JOIN mine m ON m.program_id = b.champion_id AND m.year = b.year WHERE ";
  sql += season::kDecidingConferenceBracket;
  sql += ")\n";
  return sql;
}

struct ExistenceCondition {
  std::string_view id;
  std::string_view rows;  // a query over the tables above; met when it gives a row
};

// In table order. Each is tested as EXISTS(...), all in one statement.
constexpr std::array<ExistenceCondition, 21> kExistenceConditions{{
    {"first_win", "SELECT 1 FROM my_wins"},
    {"game_day_win", "SELECT 1 FROM my_wins WHERE managed = 1"},
    {"fifty_wins", "SELECT 1 FROM my_wins GROUP BY program_id, year HAVING COUNT(*) >= 50"},
    {"conference_title", "SELECT 1 FROM my_seasons WHERE conf_rank = 1"},
    {"tournament_title", "SELECT 1 FROM tournament_titles"},
    {"field", "SELECT 1 FROM reached WHERE stage IN ('regional', 'super', 'cws', 'final')"},
    {"super", "SELECT 1 FROM reached WHERE stage IN ('super', 'cws', 'final')"},
    {"omaha", "SELECT 1 FROM reached WHERE stage IN ('cws', 'final')"},
    {"champion", "SELECT 1 FROM titles"},
    {"repeat", "SELECT 1 FROM titles a JOIN titles b ON b.year = a.year + 1"},
    // Prestige when the coach took the program over: its season before his first evaluation
    // there, else the prestige he was hired at.
    {"cinderella",
     "SELECT 1 FROM titles t WHERE COALESCE("
     "(SELECT s.prestige_before FROM seasons s WHERE s.program_id = t.program_id AND s.year = "
     "(SELECT MIN(e.year) FROM my_evaluations e WHERE e.program_id = t.program_id)), "
     "(SELECT c.hire_prestige FROM coaches c WHERE c.id IN (SELECT id FROM me))) < 50"},
    {"builder",
     "SELECT 1 FROM my_seasons s GROUP BY s.program_id HAVING MAX(s.prestige_after) - "
     "(SELECT f.prestige_before FROM my_seasons f WHERE f.program_id = s.program_id ORDER BY "
     "f.year LIMIT 1) >= 20"},
    // From the coach's seasons through their signings: the planner would rather scan every
    // player for the stars.
    {"five_star",
     "SELECT 1 FROM mine m CROSS JOIN commitments c ON c.program_id = m.program_id AND c.year = "
     "m.year JOIN players p ON p.id = c.recruit_id WHERE p.stars = 5"},
    {"facility_max",
     "SELECT 1 FROM projects p JOIN mine m ON m.program_id = p.program_id AND m.year = "
     "p.started_year "
     "WHERE p.to_level = 5 AND p.done = 1 AND p.renovation = 0"},
    {"poy",
     "SELECT 1 FROM awards a JOIN mine m USING (program_id, year) "
     "WHERE a.kind = 'player_of_year' AND a.conference_id IS NULL"},
    {"all_american",
     "SELECT 1 FROM awards a JOIN mine m USING (program_id, year) WHERE a.kind = 'all_american' "
     "AND a.team = 1"},
    {"exceeded", "SELECT 1 FROM my_evaluations WHERE grade >= 15"},
    {"survivor",
     "SELECT 1 FROM my_evaluations a JOIN my_evaluations b ON b.program_id = a.program_id AND "
     "b.year > a.year "
     "WHERE a.security < 35 AND b.security >= 60"},
    {"new_job", "SELECT 1 FROM job_offers WHERE status = 'accepted'"},
    {"fired", "SELECT 1 FROM my_evaluations WHERE outcome = 'fired'"},
    {"lifer", "SELECT 1 FROM my_evaluations GROUP BY program_id HAVING COUNT(*) >= 20"},
}};

// One statement for the existence conditions, then the count of evaluations (seasons coached)
// and of titles, so an evaluation costs one pass instead of two dozen prepared statements.
std::string conditions_sql() {
  std::string sql = coach_seasons_sql();
  sql += "SELECT ";
  for (const auto& condition : kExistenceConditions) {
    sql += "EXISTS (";
    sql += condition.rows;
    sql += "), ";
  }
  sql += "(SELECT COUNT(*) FROM my_evaluations), (SELECT COUNT(*) FROM titles)";
  return sql;
}

// The seasons of mine in which the program signed anyone, whose classes are then ranked.
std::string signing_seasons_sql() {
  std::string sql(kCoachSeasons);
  sql +=
      "SELECT DISTINCT m.program_id, m.year FROM mine m "
      "WHERE EXISTS (SELECT 1 FROM commitments c WHERE c.program_id = m.program_id AND c.year = "
      "m.year)";
  return sql;
}

constexpr int kDecadeSeasons = 10;
constexpr int kDynastyTitles = 3;
constexpr int kTopTenRank = 10;

}  // namespace

std::set<std::string_view> met_achievements(db::Connection& connection) {
  std::set<std::string_view> met;
  {
    static const std::string sql = conditions_sql();
    auto row = connection.cached(sql);
    row->step();
    for (std::size_t i = 0; i < kExistenceConditions.size(); ++i)
      if (row->column_int(static_cast<int>(i)) != 0) met.insert(kExistenceConditions[i].id);
    constexpr int kCounts = static_cast<int>(kExistenceConditions.size());  // the two counts follow
    if (row->column_int(kCounts) >= kDecadeSeasons) met.insert("decade");
    if (row->column_int(kCounts + 1) >= kDynastyTitles) met.insert("dynasty");
  }

  std::vector<std::pair<std::int64_t, std::int64_t>> signing_seasons;
  {
    static const std::string sql = signing_seasons_sql();
    auto seasons = connection.cached(sql);
    while (seasons->step())
      signing_seasons.emplace_back(seasons->column_int(0), seasons->column_int(1));
  }
  // Closed years read their stored ranks; a year not stored is ranked once for all its seasons.
  std::map<std::int64_t, std::map<std::int64_t, int>> ranks_by_year;
  for (const auto& [program, year] : signing_seasons) {
    std::optional<int> rank;
    if (class_ranks_stored(connection, year)) {
      rank = class_rank(connection, program, year);
    } else {
      auto ranks = ranks_by_year.find(year);
      if (ranks == ranks_by_year.end())
        ranks = ranks_by_year.emplace(year, rank_classes(connection, year)).first;
      if (auto found = ranks->second.find(program); found != ranks->second.end())
        rank = found->second;
    }
    if (!rank) continue;
    if (*rank <= kTopTenRank) met.insert("top10_class");
    if (*rank == 1) met.insert("top_class");
  }
  return met;
}

}  // namespace app::achievements
