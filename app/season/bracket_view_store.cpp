/*
 * Builds the year's brackets for display in two passes. The first reads the bracket rows and,
 * beside them, one naming input each; the second loads games and teams bracket by bracket and
 * fills in the host school. Only then are all the names made in one call, since the inputs must be
 * complete. The two vectors are matched by index, so neither may be reordered or filtered alone.
 */
#include "app/season/bracket_view_store.hpp"

#include "app/db/rows.hpp"
#include "app/save/save_naming.hpp"
#include "engine/season/bracket_names.hpp"

namespace app::season {
namespace {

std::vector<BracketViewGame> load_view_games(db::Connection& connection, std::int64_t bracket) {
  auto statement = connection.cached(
      "SELECT id, slot, day, home_id, away_id, home_runs, away_runs FROM games "
      "WHERE bracket_id = ?1 ORDER BY slot");
  statement->bind(1, bracket);
  std::vector<BracketViewGame> games;
  while (statement->step()) {
    const db::Statement& row = *statement;
    // Each score is tested for null on its own, so an unplayed game shows no runs rather than
    // zero.
    games.push_back({db::strict_int(row, 0), db::strict_int(row, 1), db::strict_int(row, 2),
                     db::strict_int(row, 3), db::strict_int(row, 4),
                     row.is_null(5) ? std::nullopt : std::optional(db::strict_int(row, 5)),
                     row.is_null(6) ? std::nullopt : std::optional(db::strict_int(row, 6))});
  }
  return games;
}

// The win and loss counts are not stored with the team: they are tallied from `games`, which must
// therefore be this bracket's games, already loaded.
std::vector<BracketViewTeam> load_view_teams(db::Connection& connection, std::int64_t bracket,
                                             const std::vector<BracketViewGame>& games) {
  auto statement = connection.cached(
      "SELECT t.seed, t.program_id, p.school FROM bracket_teams t "
      "JOIN programs p ON p.id = t.program_id WHERE t.bracket_id = ?1 ORDER BY t.seed");
  statement->bind(1, bracket);
  std::vector<BracketViewTeam> teams;
  while (statement->step()) {
    BracketViewTeam& team = teams.emplace_back();
    team.seed = db::strict_int(*statement, 0);
    team.program_id = db::strict_int(*statement, 1);
    team.school = db::strict_text(*statement, 2);
    for (const BracketViewGame& game : games) {
      // Without both scores there is no result to count.
      if (!game.home_runs || !game.away_runs) continue;
      const bool home = game.home_id == team.program_id;
      if (!home && game.away_id != team.program_id) continue;
      const std::int64_t own = home ? *game.home_runs : *game.away_runs;
      const std::int64_t other = home ? *game.away_runs : *game.home_runs;
      // From the team's own side: a visitor in a game that ended home 3, away 5 has own 5 and
      // other 3, and gains a win.
      ++(own > other ? team.w : team.l);
    }
  }
  return teams;
}

}  // namespace

std::vector<BracketView> load_bracket_views(db::Connection& connection, std::int64_t year) {
  std::vector<BracketView> views;
  std::vector<engine::season::BracketNameInput> names;
  {
    // A conference bracket's number holds the conference id in front of its last digit: 32 / 10 is
    // 3 in SQLite's integer division. The join is a LEFT one so that brackets of other stages,
    // which match no conference, still give a row.
    auto statement = connection.cached(
        "SELECT b.id, b.stage, b.number, b.format, b.champion_id, c.abbrev FROM brackets b "
        "LEFT JOIN conferences c ON b.stage = 'conference' AND c.id = b.number / 10 "
        "WHERE b.year = ?1 ORDER BY b.id");
    statement->bind(1, year);
    while (statement->step()) {
      const db::Statement& row = *statement;
      BracketView& view = views.emplace_back();
      view.id = db::strict_int(row, 0);
      view.stage = db::strict_text(row, 1);
      view.number = db::strict_int(row, 2);
      view.format = db::strict_text(row, 3);
      if (!row.is_null(4)) view.champion_id = db::strict_int(row, 4);
      // Pushed once per view to keep the indexes in step. The last field, the host school, stays
      // empty until the teams are known.
      names.push_back({view.stage, view.number, row.is_null(5) ? "" : db::strict_text(row, 5), ""});
    }
  }
  for (std::size_t i = 0; i < views.size(); ++i) {
    views[i].games = load_view_games(connection, views[i].id);
    views[i].teams = load_view_teams(connection, views[i].id, views[i].games);
    // Teams come ordered by seed, so the front one is the lowest seed number. A bracket without
    // teams keeps an empty host.
    if (!views[i].teams.empty()) names[i].host_school = views[i].teams.front().school;
  }
  const auto display = engine::season::bracket_names(names, save::load_save_naming(connection));
  for (std::size_t i = 0; i < views.size(); ++i) views[i].name = display[i];
  return views;
}

}  // namespace app::season
