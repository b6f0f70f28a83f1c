/*
 * Turns typed league rows into INSERT statements for test saves. An inserts overload maps a row to
 * one or more Insert values, each a table name with pairs of column and Value, and the kind of
 * Value tells whether the column is left out, null, plain data or an SQL expression. From there
 * rows go one of two ways: sql renders them as literal text, while LeagueBuilder::write binds them
 * as parameters and drops columns the open save doesn't have. Batting and pitching lines also
 * refresh the stored sums of their game's day, so the game has to be added before its lines.
 */
#include "tests/support/league_builder.hpp"

#include <charconv>
#include <stdexcept>

#include "app/db/sql_text.hpp"
#include "app/stats/league_days_store.hpp"

namespace app::test {
namespace league {
namespace {

// An empty optional becomes an explicit NULL, which is written even where the column has a
// default; or_default below is the choice for columns that should keep theirs.
template <class T>
Value maybe(const std::optional<T>& value) {
  if (!value) return nullptr;
  return Value(*value);
}

// Leaves the column to its default when none.
template <class T>
Value or_default(const std::optional<T>& value) {
  // Both sql and write skip a column holding monostate, so it never appears in the statement. A
  // NULL in its place would override the default, or fail on a NOT NULL column.
  if (!value) return std::monostate{};
  return Value(*value);
}

// SQLite has no separate boolean storage, so flags go in as the integers 0 and 1.
Value flag(bool value) { return std::int64_t{value ? 1 : 0}; }

// Renders a value as SQL text for sql, which binds nothing. The visitor picks the overload by the
// kind of value held, so strings get quotes, numbers don't, and an expression stays SQL.
std::string literal(const Value& value) {
  struct Writer {
    // Needed because std::visit must handle each alternative; sql has already skipped such columns
    // before calling this.
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(std::nullptr_t) const { return "NULL"; }
    std::string operator()(std::int64_t v) const { return std::to_string(v); }
    std::string operator()(double v) const {
      char buffer[32];
      // Without a precision, to_chars gives the shortest text that reads back as the same double:
      // 0.12 gives 0.12 and 1.0 gives 1. The longest such text takes 24 characters, so the buffer
      // has room.
      auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
      return std::string(buffer, end);
    }
    std::string operator()(const std::string& v) const {
      std::string quoted = "'";
      // A quote inside an SQL string is written twice, so O'Neil becomes 'O''Neil'. Backslashes
      // have no special meaning there and stand as they are.
      for (char c : v) quoted += c == '\'' ? std::string("''") : std::string(1, c);
      return quoted + "'";
    }
    // The parentheses let a SELECT stand as a single value inside the VALUES list.
    std::string operator()(const Expression& v) const { return "(" + v.sql + ")"; }
  };
  return std::visit(Writer{}, value);
}

}  // namespace

std::vector<Insert> inserts(const Conference& row) {
  return {{"conferences",
           {{"id", row.id},
            {"name", row.name},
            {"abbrev", row.abbrev},
            {"tier", or_default(row.tier)}}}};
}

// A colour that isn't set is written as NULL, while reserves is left out so that the table's
// default applies.
std::vector<Insert> inserts(const Program& row) {
  return {{"programs",
           {{"id", row.id},
            {"conference_id", row.conference_id},
            {"school", row.school},
            {"nickname", row.nickname},
            {"city", row.city},
            {"state", row.state},
            {"lat", row.lat},
            {"lon", row.lon},
            {"prestige", row.prestige},
            {"roster_limit", row.roster_limit},
            {"primary_color", maybe(row.primary_color)},
            {"secondary_color", maybe(row.secondary_color)},
            {"reserves", or_default(row.reserves)}}}};
}

std::vector<Insert> inserts(const GameRow& row) {
  return {{"game",
           {{"id", row.id},
            {"name", row.name},
            {"seed", row.seed},
            {"created_at", row.created_at},
            {"year", row.year},
            {"phase", row.phase},
            {"user_program_id", maybe(row.user_program_id)}}}};
}

// A coach without a program gets a NULL program_id. The optional ratings, salary, years and points
// are left to the table instead, so an unset rating isn't the same as a null one.
std::vector<Insert> inserts(const Coach& row) {
  return {{"coaches",
           {{"id", row.id},
            {"program_id", maybe(row.program_id)},
            {"first_name", row.first_name},
            {"last_name", row.last_name},
            {"role", row.role},
            {"recruiting", row.recruiting},
            {"hire_prestige", or_default(row.hire_prestige)},
            {"scouting", or_default(row.scouting)},
            {"development", or_default(row.development)},
            {"salary", or_default(row.salary)},
            {"retired", flag(row.retired)},
            {"hired_year", or_default(row.hired_year)},
            {"debut", or_default(row.debut)},
            {"original", flag(row.original)},
            {"points", or_default(row.points)}}}};
}

// An unset id, rating, star count, rank or potential is left out of the insert and falls to the
// table, whereas an unset program_id is written as NULL.
std::vector<Insert> inserts(const Player& row) {
  return {{"players",
           {{"id", or_default(row.id)},
            {"program_id", maybe(row.program_id)},
            {"status", row.status},
            {"first_name", row.first_name},
            {"last_name", row.last_name},
            {"position", row.position},
            {"bats", row.bats},
            {"throws", row.throws},
            {"hs_class", row.hs_class},
            {"hometown", row.hometown},
            {"home_state", row.home_state},
            {"home_lat", row.home_lat},
            {"home_lon", row.home_lon},
            {"contact", or_default(row.contact)},
            {"power", or_default(row.power)},
            {"eye", or_default(row.eye)},
            {"speed", or_default(row.speed)},
            {"c_glove", or_default(row.c_glove)},
            {"if_glove", or_default(row.if_glove)},
            {"of_glove", or_default(row.of_glove)},
            {"arm", or_default(row.arm)},
            {"stamina", or_default(row.stamina)},
            {"fastball", or_default(row.fastball)},
            {"offspeed", or_default(row.offspeed)},
            {"control", or_default(row.control)},
            {"iq", or_default(row.iq)},
            {"stars", or_default(row.stars)},
            {"national_rank", or_default(row.national_rank)},
            {"potential", or_default(row.potential)}}}};
}

// Takes the stage from the row if it has one, else from the row's bracket, else uses regular. Runs
// and linescore that aren't set become NULL rather than 0, which keeps a game without a score
// apart from a scoreless one.
std::vector<Insert> inserts(const Game& row) {
  Value stage = std::string("regular");
  // The bracket's stage is looked up by the database when the insert runs, so the bracket must
  // already be in the save. For bracket 7 the column's value is (SELECT stage FROM brackets WHERE
  // id = 7), which yields NULL when there is no such bracket.
  if (row.stage)
    stage = *row.stage;
  else if (row.bracket_id)
    stage = Expression{"SELECT stage FROM brackets WHERE id = " + std::to_string(*row.bracket_id)};
  return {{"games",
           {{"id", or_default(row.id)},
            {"year", row.year},
            {"day", row.day},
            {"stage", stage},
            {"bracket_id", maybe(row.bracket_id)},
            {"slot", row.slot},
            {"home_id", row.home_id},
            {"away_id", row.away_id},
            {"home_runs", maybe(row.home_runs)},
            {"away_runs", maybe(row.away_runs)},
            {"managed", flag(row.managed)},
            {"conference", flag(row.conference)},
            {"linescore", maybe(row.linescore)}}}};
}

// Only entered can be NULL; the other columns carry the row's values as they are, so a zero count
// is stored as 0 and not left to a default.
std::vector<Insert> inserts(const BattingLine& row) {
  std::vector<Column> columns{{"game_id", row.game_id},
                              {"player_id", row.player_id},
                              {"program_id", row.program_id},
                              {"slot", row.slot},
                              {"position", row.position},
                              {"entered", maybe(row.entered)},
                              {"pa", row.pa},
                              {"ab", row.ab},
                              {"r", row.r},
                              {"h", row.h},
                              {"doubles", row.doubles},
                              {"triples", row.triples},
                              {"hr", row.hr},
                              {"rbi", row.rbi},
                              {"bb", row.bb},
                              {"so", row.so},
                              {"hbp", row.hbp},
                              {"sb", row.sb},
                              {"cs", row.cs},
                              {"sf", row.sf},
                              {"fo", row.fo},
                              {"po", row.po},
                              {"a", row.a},
                              {"e", row.e},
                              {"oaa", row.oaa},
                              {"fld", row.fld},
                              {"rng", row.rng},
                              {"arm", row.arm},
                              {"frm", row.frm}};
  return {{"batting_lines", std::move(columns)}};
}

// bf isn't read from the row but derived as outs + 1, so 27 outs give 28 whatever h, bb and hbp
// say. A test that depends on bf has to allow for that.
std::vector<Insert> inserts(const PitchingLine& row) {
  std::vector<Column> columns{{"game_id", row.game_id},
                              {"player_id", row.player_id},
                              {"program_id", row.program_id},
                              {"seq", row.seq},
                              {"outs", row.outs},
                              {"bf", row.outs + 1},
                              {"pitches", row.pitches},
                              {"decision", maybe(row.decision)},
                              {"h", row.h},
                              {"r", row.r},
                              {"er", row.er},
                              {"bb", row.bb},
                              {"so", row.so},
                              {"hbp", row.hbp},
                              {"hr", row.hr},
                              {"def", row.def}};
  return {{"pitching_lines", std::move(columns)}};
}

std::vector<Insert> inserts(const LineupCardRow& row) {
  return {{"lineup_cards",
           {{"program_id", row.program_id},
            {"kind", row.kind},
            {"slot", row.slot},
            {"player_id", row.player_id},
            {"position", maybe(row.position)}}}};
}

// The row's backup is stored in the player_id column, as NULL when there is none.
std::vector<Insert> inserts(const DepthChartRow& row) {
  return {{"depth_charts",
           {{"program_id", row.program_id},
            {"position", row.position},
            {"player_id", maybe(row.backup)},
            {"rest_below", row.rest_below}}}};
}

std::vector<Insert> inserts(const LiveGame& row) {
  return {{"live_games",
           {{"game_id", row.game_id},
            {"user_side", row.user_side},
            {"sides", row.sides},
            {"actions", row.actions}}}};
}

// Returns the bracket's own insert first and then one bracket_teams insert for each program in
// field. The order matters, since the team rows name the bracket by its id.
std::vector<Insert> inserts(const Bracket& row) {
  std::vector<Insert> rows{{"brackets",
                            {{"id", row.id},
                             {"year", row.year},
                             {"stage", row.stage},
                             {"number", row.number},
                             {"format", row.format},
                             {"first_day", row.first_day},
                             {"champion_id", maybe(row.champion_id)}}}};
  // Seeds follow the order of field, starting at 1: a field of 11, 20, 10 gives program 11 seed 1,
  // program 20 seed 2 and program 10 seed 3. An empty field gives a bracket without teams.
  std::int64_t seed = 1;
  for (Id program : row.field)
    rows.push_back(
        {"bracket_teams", {{"bracket_id", row.id}, {"seed", seed++}, {"program_id", program}}});
  return rows;
}

std::vector<Insert> inserts(const Evaluation& row) {
  return {{"evaluations",
           {{"coach_id", row.coach_id},
            {"year", row.year},
            {"program_id", row.program_id},
            {"expectation", row.expectation},
            {"score", row.score},
            {"grade", row.grade},
            {"security", row.security},
            {"seasons", row.seasons},
            {"outcome", row.outcome},
            {"points", or_default(row.points)}}}};
}

// An unset conference_id is left to the table's default here, where awards and coach_awards write
// NULL for theirs.
std::vector<Insert> inserts(const Season& row) {
  return {{"seasons",
           {{"program_id", row.program_id},
            {"year", row.year},
            {"w", row.w},
            {"l", row.l},
            {"conf_w", row.conf_w},
            {"conf_l", row.conf_l},
            {"conf_rank", row.conf_rank},
            {"finish", row.finish},
            {"prestige_before", row.prestige_before},
            {"prestige_after", row.prestige_after},
            {"conference_id", or_default(row.conference_id)},
            {"rpi_rank", or_default(row.rpi_rank)}}}};
}

std::vector<Insert> inserts(const Commitment& row) {
  return {{"commitments",
           {{"recruit_id", row.recruit_id},
            {"program_id", row.program_id},
            {"year", row.year},
            {"wave", row.wave}}}};
}

// done comes from the row and isn't worked out from ready_year, so a test must set the two to
// agree.
std::vector<Insert> inserts(const Project& row) {
  return {{"projects",
           {{"program_id", row.program_id},
            {"kind", row.kind},
            {"to_level", row.to_level},
            {"cost", row.cost},
            {"started_year", row.started_year},
            {"ready_year", row.ready_year},
            {"done", flag(row.done)},
            {"renovation", flag(row.renovation)}}}};
}

std::vector<Insert> inserts(const Award& row) {
  return {{"awards",
           {{"year", row.year},
            {"kind", row.kind},
            {"conference_id", maybe(row.conference_id)},
            {"team", row.team},
            {"player_id", row.player_id},
            {"program_id", row.program_id}}}};
}

std::vector<Insert> inserts(const JobOffer& row) {
  return {
      {"job_offers", {{"year", row.year}, {"program_id", row.program_id}, {"status", row.status}}}};
}

std::vector<Insert> inserts(const CoachAward& row) {
  return {{"coach_awards",
           {{"year", row.year},
            {"conference_id", maybe(row.conference_id)},
            {"rank", row.rank},
            {"coach_id", row.coach_id},
            {"program_id", row.program_id}}}};
}

// Only the year, program and rank come from the row. The five strength columns are fixed at 0, so
// a test that reads them needs another way to fill them.
std::vector<Insert> inserts(const PreseasonRank& row) {
  return {{"preseason_rankings",
           {{"year", row.year},
            {"program_id", row.program_id},
            {"rank", row.rank},
            {"power", std::int64_t{0}},
            {"lineup", std::int64_t{0}},
            {"defense", std::int64_t{0}},
            {"rotation", std::int64_t{0}},
            {"bullpen", std::int64_t{0}}}}};
}

std::vector<Insert> inserts(const ConferenceInvite& row) {
  return {{"conference_invites",
           {{"year", row.year},
            {"program_id", row.program_id},
            {"conference_id", row.conference_id},
            {"from_conference_id", row.from_conference_id},
            {"swap_id", row.swap_id},
            {"exit_fee", row.exit_fee},
            {"status", row.status}}}};
}

std::vector<Insert> inserts(const Facility& row) {
  return {{"facilities",
           {{"program_id", row.program_id},
            {"kind", row.kind},
            {"level", row.level},
            {"opened_year", row.opened_year}}}};
}

// The pair is written in the order given, here and in rivalry_heat below; nothing sorts the two
// ids, so the caller must keep to one order across both tables for their rows to match.
std::vector<Insert> inserts(const Rivalry& row) {
  return {{"rivalries",
           {{"program_a", row.program_a},
            {"program_b", row.program_b},
            {"since", row.since},
            {"heat", row.heat}}}};
}

std::vector<Insert> inserts(const RivalryHeat& row) {
  return {{"rivalry_heat",
           {{"program_a", row.program_a},
            {"program_b", row.program_b},
            {"weight", row.weight},
            {"meetings", row.meetings},
            {"a_wins", row.a_wins}}}};
}

std::vector<Insert> inserts(const RushmoreFace& row) {
  return {{"rushmore_faces",
           {{"scope", row.scope},
            {"scope_id", row.scope_id},
            {"player_id", row.player_id},
            {"year", row.year},
            {"picked_by", maybe(row.picked_by)}}}};
}

std::vector<Insert> inserts(const RushmoreEvent& row) {
  return {{"rushmore_events",
           {{"year", row.year},
            {"scope", row.scope},
            {"scope_id", row.scope_id},
            {"player_id", row.player_id},
            {"replaced_id", maybe(row.replaced_id)},
            {"picked_by", maybe(row.picked_by)}}}};
}

// An unset program_id or player_id is written as NULL. An unset id, and the gift, wish-met and
// departure columns when unset, are left out so the table's defaults stand.
std::vector<Insert> inserts(const Booster& row) {
  return {{"boosters",
           {{"id", or_default(row.id)},
            {"program_id", maybe(row.program_id)},
            {"first_name", row.first_name},
            {"last_name", row.last_name},
            {"background", row.background},
            {"capacity", row.capacity},
            {"enthusiasm", row.enthusiasm},
            {"wish", row.wish},
            {"joined_year", row.joined_year},
            {"player_id", maybe(row.player_id)},
            {"last_gift", or_default(row.last_gift)},
            {"prior_gift", or_default(row.prior_gift)},
            {"prior_enthusiasm", or_default(row.prior_enthusiasm)},
            {"met_wish", or_default(row.met_wish)},
            {"met_year", or_default(row.met_year)},
            {"left_program", or_default(row.left_program)},
            {"left_year", or_default(row.left_year)}}}};
}

// No total is worked out or checked here, so a test that needs the figures to balance has to
// choose them so.
std::vector<Insert> inserts(const Budget& row) {
  return {{"budgets",
           {{"program_id", row.program_id},
            {"year", row.year},
            {"conference", row.conference},
            {"tickets", row.tickets},
            {"postseason", row.postseason},
            {"boosters", row.boosters},
            {"donors", row.donors},
            {"camps", row.camps},
            {"university", row.university},
            {"salaries", row.salaries},
            {"scholarships", row.scholarships},
            {"upkeep", row.upkeep},
            {"travel", row.travel},
            {"operations", row.operations},
            {"exit_fee", row.exit_fee},
            {"development", row.development},
            {"recruiting", row.recruiting},
            {"projects", row.projects},
            {"home_games", row.home_games},
            {"demand", row.demand},
            {"fans", row.fans},
            {"ticket_price", row.ticket_price}}}};
}

// The three key columns are fixed and counts supplies the rest by column name, so a stat missing
// from counts falls to the table's default. A name the table doesn't have makes the text from sql
// fail, but write drops it without a word.
std::vector<Insert> inserts(const PlayerSeason& row) {
  Insert insert{"player_seasons",
                {{"player_id", row.player_id}, {"year", row.year}, {"program_id", row.program_id}}};
  // Filled in place: moving a Column confuses GCC 12's uninitialised-use check.
  for (const auto& [name, value] : row.counts) {
    Column& column = insert.columns.emplace_back();
    // The column keeps only a pointer into the row's own string, so the row must outlive the
    // Insert returned from here.
    column.name = name.c_str();
    column.value = value;
  }
  return {insert};
}

// Nothing ties these figures to batting_lines or player_seasons; a test that compares the tables
// must write matching rows to each.
std::vector<Insert> inserts(const PlayerFielding& row) {
  return {{"player_fielding",
           {{"player_id", row.player_id},
            {"year", row.year},
            {"program_id", row.program_id},
            {"position", row.position},
            {"g", row.g},
            {"pa", row.pa},
            {"outs", row.outs},
            {"po", row.po},
            {"a", row.a},
            {"e", row.e},
            {"oaa", row.oaa},
            {"fld", row.fld},
            {"rng", row.rng},
            {"arm", row.arm},
            {"frm", row.frm}}}};
}

std::vector<Insert> inserts(const LeagueYear& row) {
  return {{"league_years", {{"year", row.year}, {"totals", row.totals}}}};
}

std::vector<Insert> inserts(const SeasonBest& row) {
  return {{"season_bests",
           {{"year", row.year},
            {"stat", row.stat},
            {"player_id", row.player_id},
            {"program_id", row.program_id},
            {"value", row.value}}}};
}

// Only the exact text NULL gives an empty optional. Other text goes through stoll, which throws if
// no number leads it and ignores what follows the number, so 12abc gives 12.
std::optional<std::int64_t> nullable(const std::string& text) {
  if (text == "NULL") return std::nullopt;
  return std::stoll(text);
}

// Joins the inserts into one string of statements, each closed by a semicolon, so a single exec
// can run them all. Having no connection, it can't drop columns a save lacks as write does. A
// conference with no tier gives INSERT INTO conferences (id, name, abbrev) VALUES (1, 'North',
// 'N');
std::string sql(const std::vector<Insert>& rows) {
  std::string text;
  for (const Insert& row : rows) {
    std::string names, values;
    for (const Column& column : row.columns) {
      // The name and the value are skipped together, which keeps the two lists in step.
      if (std::holds_alternative<std::monostate>(column.value)) continue;
      // names is empty only before the first column written, so one test places the separators of
      // both lists. The comma operator puts both appends under the if.
      if (!names.empty()) names += ", ", values += ", ";
      names += column.name;
      values += literal(column.value);
    }
    text += "INSERT INTO " + std::string(row.table) + " (" + names + ") VALUES (" + values + ");";
  }
  return text;
}

}  // namespace league

// Tells whether a table of the save has the column. The table's column names are read on first use
// and kept in columns_, so the schema must not change while the builder is in use, or later
// answers would be out of date.
bool LeagueBuilder::has_column(const std::string& table, const char* column) {
  auto found = columns_.find(table);
  if (found == columns_.end()) {
    std::set<std::string> names;
    db::Statement info = connection_.prepare("SELECT name FROM pragma_table_info(?1)");
    info.bind(1, table);
    while (info.step()) names.insert(info.column_text(0));
    if (names.empty()) throw std::runtime_error("the save has no table " + table);
    found = columns_.emplace(table, std::move(names)).first;
  }
  return found->second.count(column) > 0;
}

// The line is written before the refresh so that the refreshed sums can take it in.
LeagueBuilder& LeagueBuilder::add(const league::BattingLine& row) {
  for (const league::Insert& insert : league::inserts(row)) write(insert);
  refresh_day_of_game(row.game_id);
  return *this;
}

// Works as the batting overload does, so a game given both kinds of line has its day refreshed
// once for each line added.
LeagueBuilder& LeagueBuilder::add(const league::PitchingLine& row) {
  for (const league::Insert& insert : league::inserts(row)) write(insert);
  refresh_day_of_game(row.game_id);
  return *this;
}

// Finds the year and day of the game and has the sums stored for that day refreshed, in a
// transaction committed before the call returns.
void LeagueBuilder::refresh_day_of_game(league::Id game_id) {
  // A save of a schema from before the day sums has nothing to refresh.
  if (connection_.query_int("SELECT COUNT(*) FROM sqlite_master WHERE name = 'league_days'") == 0)
    return;
  db::Statement day = connection_.prepare("SELECT year, day FROM games WHERE id = ?1");
  day.bind(1, game_id);
  // A line whose game isn't in the save has no day to refresh, and the call ends without an error,
  // leaving the sums as they were.
  if (!day.step()) return;
  db::Transaction transaction(connection_);
  stats::refresh_day_totals(transaction, day.column_int(0), day.column_int(1));
  transaction.commit();
}

// Inserts one row with bound parameters. Plain values and nulls are gathered in bound and numbered
// as they come, while an expression goes into the text and takes no number. A game with an id and
// a bracket but no stage gets ?1, ?2 and ?3 for id, year and day, the SELECT for stage, then ?4
// for bracket_id.
void LeagueBuilder::write(const league::Insert& insert) {
  std::string names, values;
  // Points into insert.columns, which doesn't change during the call, so the pointers hold until
  // the binding loop is done.
  std::vector<const league::Value*> bound;
  for (const league::Column& column : insert.columns) {
    if (std::holds_alternative<std::monostate>(column.value)) continue;
    // Leaving out columns the save doesn't have lets one row type serve old and new schemas. It
    // also means a misspelt column name in an inserts overload raises no error here, so new names
    // must match the schema exactly.
    if (!has_column(insert.table, column.name)) continue;
    if (!names.empty()) names += ", ", values += ", ";
    names += column.name;
    // A bound expression would be stored as its own text instead of being evaluated, so it has to
    // be part of the statement.
    if (const auto* expression = std::get_if<league::Expression>(&column.value)) {
      values += db::join_sql("(", expression->sql, ")");
    } else {
      // The number is the size after the push, so the first value collected is ?1 and the numbers
      // match the order in which the loop below binds them.
      bound.push_back(&column.value);
      values += db::join_sql("?", std::to_string(bound.size()));
    }
  }
  db::Statement statement = connection_.prepare(
      db::join_sql("INSERT INTO ", insert.table, " (", names, ") VALUES (", values, ")"));
  // SQLite counts parameters from 1, not 0.
  int index = 1;
  for (const league::Value* value : bound) {
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          // The type is settled at compile time, so each kind of value reaches a bind call that
          // accepts it. monostate and Expression match neither branch and do nothing, which is
          // fine because the loop above keeps both out of bound.
          if constexpr (std::is_same_v<T, std::nullptr_t>)
            statement.bind(index, std::nullopt);
          else if constexpr (std::is_same_v<T, std::int64_t> || std::is_same_v<T, double> ||
                             std::is_same_v<T, std::string>)
            statement.bind(index, v);
        },
        *value);
    ++index;
  }
  statement.run();
}

}  // namespace app::test
