#pragma once
// The one place tests write league rows: a struct per table with a value for every column a
// save requires, so a test names only the values it depends on, and a new NOT NULL column is
// added here once. Rows go into a save through LeagueBuilder (bound parameters, only the columns
// the save's schema version has) or become SQL text for the case tables that carry their setup
// as a string.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "app/db/connection.hpp"

namespace app::test {
namespace league {

using Id = std::int64_t;

struct Conference {
  Id id = 1;
  std::string name = "Conference";
  std::string abbrev = "CONF";
  std::optional<std::int64_t> tier;  // none: outside the tier format
};

struct Program {
  Id id = 1;
  Id conference_id = 1;
  std::string school = "School";
  std::string nickname = "Team";
  std::string city = "City";
  std::string state = "TX";
  double lat = 30.0;
  double lon = -97.0;
  std::int64_t prestige = 50;
  std::int64_t roster_limit = 35;
  std::optional<std::string> primary_color;
  std::optional<std::string> secondary_color;
  std::optional<std::int64_t> reserves;  // none: the schema's default
};

// The save's single game row.
struct GameRow {
  Id id = 1;  // the schema allows no other
  std::string name = "Fixture Save";
  std::int64_t seed = 42;
  std::string created_at = "2027-01-01 00:00:00";
  std::int64_t year = 2027;
  std::string phase = "preseason";
  std::optional<Id> user_program_id;
};

struct Coach {
  Id id = 1;
  std::optional<Id> program_id;
  std::string first_name = "Ann";
  std::string last_name = "Ash";
  std::string role = "head";
  std::int64_t recruiting = 50;
  std::optional<std::int64_t> hire_prestige;
  std::optional<std::int64_t> scouting;     // none: the schema's default
  std::optional<std::int64_t> development;  // none: the schema's default
  std::optional<std::int64_t> salary;       // none: the schema's default
  bool retired = false;
  std::optional<std::int64_t> hired_year;
  std::optional<std::int64_t> debut;
  bool original = false;
  std::optional<std::int64_t> points;  // none: the schema's default
};

struct Player {
  std::optional<Id> id;  // none: the next rowid
  std::optional<Id> program_id;
  std::string status = "rostered";
  std::string first_name = "Cal";
  std::string last_name = "Cole";
  std::string position = "SS";
  std::string bats = "R";
  std::string throws = "R";
  std::int64_t hs_class = 2026;
  std::string hometown = "Dallas";
  std::string home_state = "TX";
  double home_lat = 32.8;
  double home_lon = -96.8;
  // Ratings in tenths; none leaves the column NULL.
  std::optional<std::int64_t> contact, power, eye, speed, c_glove, if_glove, of_glove, arm;
  std::optional<std::int64_t> stamina, fastball, offspeed, control, iq;
  std::optional<std::int64_t> stars;
  std::optional<std::int64_t> national_rank;
  std::optional<std::string> potential;  // none: the schema's default
};

// A scheduled game of the games table; unplayed while the runs are none. A bracket's game
// without a stage of its own takes its bracket's stage.
struct Game {
  std::optional<Id> id;  // none: the next rowid
  std::int64_t year = 2027;
  std::int64_t day = 0;
  std::optional<std::string> stage;  // none: "regular", or the bracket's stage
  std::optional<Id> bracket_id;
  std::int64_t slot = 0;
  Id home_id = 1;
  Id away_id = 2;
  std::optional<std::int64_t> home_runs;
  std::optional<std::int64_t> away_runs;
  bool managed = false;
  bool conference = false;               // counts in the conference standings
  std::optional<std::string> linescore;  // "away innings|home innings", comma-separated
};

// One player's batting line of a game; the counts are zero unless a test names them. Fielding
// values are in thousandths; fo is the outs made while at `position` ("" for none).
struct BattingLine {
  Id game_id = 1;
  Id player_id = 1;
  Id program_id = 1;
  std::int64_t slot = 0;
  std::string position = "SS";
  std::optional<std::string> entered;  // none for a starter
  std::int64_t pa = 4, ab = 4;
  std::int64_t r = 0, h = 0, doubles = 0, triples = 0, hr = 0, rbi = 0, bb = 0, so = 0, hbp = 0,
               sb = 0, cs = 0, sf = 0;
  std::int64_t fo = 0, po = 0, a = 0, e = 0;
  std::int64_t oaa = 0, fld = 0, rng = 0, arm = 0, frm = 0;
};

// One pitcher's line of a game; seq 0 is his side's starter, def in thousandths of a run.
struct PitchingLine {
  Id game_id = 1;
  Id player_id = 1;
  Id program_id = 1;
  std::int64_t seq = 0;
  std::int64_t outs = 3;
  std::int64_t pitches = 15;
  std::optional<std::string> decision;
  std::int64_t h = 0, r = 0, er = 0, bb = 0, so = 0, hbp = 0, hr = 0;
  std::int64_t def = 0;
};

// One entry of a saved lineup card.
struct LineupCardRow {
  Id program_id = 1;
  std::string kind = "order";
  std::int64_t slot = 0;
  Id player_id = 1;
  std::optional<std::string> position;  // order rows only
};

struct DepthChartRow {
  Id program_id = 1;
  std::string position = "C";
  std::optional<Id> backup;
  std::int64_t rest_below = 60;
};

struct LiveGame {
  Id game_id = 1;
  std::int64_t user_side = 1;
  std::string sides = "[]";
  std::string actions = "[]";
};

// A postseason bracket and its field, best seed first.
struct Bracket {
  Id id = 1;
  std::int64_t year = 2027;
  std::string stage = "regional";
  std::int64_t number = 1;
  std::string format = "double_elim";
  std::int64_t first_day = 60;
  std::optional<Id> champion_id;
  std::vector<Id> field;
};

struct Evaluation {
  Id coach_id = 1;
  std::int64_t year = 2027;
  Id program_id = 1;
  double expectation = 0.5;
  double score = 0.5;
  double grade = 0.0;
  std::int64_t security = 50;
  std::int64_t seasons = 1;
  std::string outcome = "kept";
  std::optional<std::int64_t> points;  // none: the schema's default
};

struct Season {
  Id program_id = 1;
  std::int64_t year = 2027;
  std::int64_t w = 30, l = 20, conf_w = 15, conf_l = 10;
  std::int64_t conf_rank = 1;
  std::string finish = "none";
  std::int64_t prestige_before = 50;
  std::int64_t prestige_after = 50;
  std::optional<Id> conference_id;
  std::optional<std::int64_t> rpi_rank;
};

struct Commitment {
  Id recruit_id = 1;
  Id program_id = 1;
  std::int64_t year = 2027;
  std::int64_t wave = 1;
};

struct Project {
  Id program_id = 1;
  std::string kind = "stadium";
  std::int64_t to_level = 1;
  std::int64_t cost = 1000;
  std::int64_t started_year = 2027;
  std::int64_t ready_year = 2028;
  bool done = false;
  bool renovation = false;
};

struct Award {
  std::int64_t year = 2027;
  std::string kind = "all_conference";
  std::optional<Id> conference_id;
  std::int64_t team = 1;
  Id player_id = 1;
  Id program_id = 1;
};

struct JobOffer {
  std::int64_t year = 2027;
  Id program_id = 1;
  std::string status = "open";
};

// A coach-of-the-year slot: the national award without a conference.
struct CoachAward {
  std::int64_t year = 2027;
  std::optional<Id> conference_id;
  std::int64_t rank = 1;
  Id coach_id = 1;
  Id program_id = 1;
};

// A program's place in the preseason poll of a year; the unit columns are 0.
struct PreseasonRank {
  std::int64_t year = 2027;
  Id program_id = 1;
  std::int64_t rank = 1;
};

struct ConferenceInvite {
  std::int64_t year = 2027;
  Id program_id = 1;
  Id conference_id = 2;
  Id from_conference_id = 1;
  Id swap_id = 2;
  std::int64_t exit_fee = 100'000;
  std::string status = "open";
};

struct Facility {
  Id program_id = 1;
  std::string kind = "stadium";
  std::int64_t level = 1;
  std::int64_t opened_year = 2020;
};

struct Booster {
  std::optional<Id> id;  // none: the next rowid
  std::optional<Id> program_id = 1;
  std::string first_name = "Bo";
  std::string last_name = "Banks";
  std::string background = "Farm equipment dealer";
  std::int64_t capacity = 50'000;
  std::int64_t enthusiasm = 60;
  std::string wish = "postseason";
  std::int64_t joined_year = 2027;
  std::optional<Id> player_id;
  // The gift and history columns; none keeps the schema's default.
  std::optional<std::int64_t> last_gift, prior_gift, prior_enthusiasm;
  std::optional<std::string> met_wish;
  std::optional<std::int64_t> met_year;
  std::optional<Id> left_program;
  std::optional<std::int64_t> left_year;
};

// One program's books of one year: every line 0 but the ones a test names.
struct Budget {
  Id program_id = 1;
  std::int64_t year = 2027;
  std::int64_t development = 0;
  std::int64_t recruiting = 0;
  std::int64_t projects = 0;
  std::int64_t conference = 0, tickets = 0, postseason = 0, boosters = 0, donors = 0, camps = 0,
               university = 0;
  std::int64_t salaries = 0, scholarships = 0, upkeep = 0, travel = 0, operations = 0, exit_fee = 0;
  std::int64_t home_games = 0, demand = 0, fans = 0, ticket_price = 0;
};

// A rivalry between two programs, the smaller id first.
struct Rivalry {
  Id program_a = 1;
  Id program_b = 2;
  std::int64_t since = 2020;
  double heat = 1.0;
};

// A pair's running rivalry totals, the smaller id first.
struct RivalryHeat {
  Id program_a = 1;
  Id program_b = 2;
  double weight = 1.0;
  std::int64_t meetings = 1;
  std::int64_t a_wins = 0;
};

// A face standing on a mountain; picked while picked_by is set.
struct RushmoreFace {
  std::string scope = "program";
  Id scope_id = 1;
  Id player_id = 1;
  std::int64_t year = 2027;
  std::optional<Id> picked_by;
};

// An arrival on a mountain.
struct RushmoreEvent {
  std::int64_t year = 2027;
  std::string scope = "program";
  Id scope_id = 1;
  Id player_id = 1;
  std::optional<Id> replaced_id;
  std::optional<Id> picked_by;
};

struct PlayerSeason {
  Id player_id = 1;
  std::int64_t year = 2027;
  Id program_id = 1;
  // Further columns by name ("pa", "p_outs", "war", ...); the rest keep their defaults.
  std::map<std::string, std::int64_t> counts;
};

// A closed season's fielding at one position; run values in thousandths.
struct PlayerFielding {
  Id player_id = 1;
  std::int64_t year = 2027;
  Id program_id = 1;
  std::string position = "SS";
  std::int64_t g = 0, pa = 0, outs = 0, po = 0, a = 0, e = 0;
  std::int64_t oaa = 0, fld = 0, rng = 0, arm = 0, frm = 0;
};

// A closed year's stored league totals.
struct LeagueYear {
  std::int64_t year = 2027;
  std::string totals;
};

// A closed season's leader in one statistic.
struct SeasonBest {
  std::int64_t year = 2027;
  std::string stat = "hr";
  Id player_id = 1;
  Id program_id = 1;
  std::int64_t value = 1;
};

// An SQL expression written into the statement as it is (a constant of the test code).
struct Expression {
  std::string sql;
};
// None leaves the column out, so the schema's default applies.
using Value =
    std::variant<std::monostate, std::nullptr_t, std::int64_t, double, std::string, Expression>;

struct Column {
  const char* name;
  Value value;
};

// One row of one table.
struct Insert {
  const char* table;
  std::vector<Column> columns;
};

std::vector<Insert> inserts(const Conference& row);
std::vector<Insert> inserts(const Program& row);
std::vector<Insert> inserts(const GameRow& row);
std::vector<Insert> inserts(const Coach& row);
std::vector<Insert> inserts(const Player& row);
std::vector<Insert> inserts(const Game& row);
std::vector<Insert> inserts(const BattingLine& row);
std::vector<Insert> inserts(const PitchingLine& row);
std::vector<Insert> inserts(const LineupCardRow& row);
std::vector<Insert> inserts(const DepthChartRow& row);
std::vector<Insert> inserts(const LiveGame& row);
std::vector<Insert> inserts(const Bracket& row);
std::vector<Insert> inserts(const Evaluation& row);
std::vector<Insert> inserts(const Season& row);
std::vector<Insert> inserts(const Commitment& row);
std::vector<Insert> inserts(const Project& row);
std::vector<Insert> inserts(const Award& row);
std::vector<Insert> inserts(const JobOffer& row);
std::vector<Insert> inserts(const CoachAward& row);
std::vector<Insert> inserts(const PreseasonRank& row);
std::vector<Insert> inserts(const ConferenceInvite& row);
std::vector<Insert> inserts(const Facility& row);
std::vector<Insert> inserts(const Booster& row);
std::vector<Insert> inserts(const Budget& row);
std::vector<Insert> inserts(const PlayerSeason& row);
std::vector<Insert> inserts(const PlayerFielding& row);
std::vector<Insert> inserts(const LeagueYear& row);
std::vector<Insert> inserts(const SeasonBest& row);
std::vector<Insert> inserts(const Rivalry& row);
std::vector<Insert> inserts(const RivalryHeat& row);
std::vector<Insert> inserts(const RushmoreFace& row);
std::vector<Insert> inserts(const RushmoreEvent& row);

// "NULL" as none, else the number: for case tables that write a value or NULL.
std::optional<std::int64_t> nullable(const std::string& text);

// The rows as INSERT statements with their values written out, each ending in ';'.
std::string sql(const std::vector<Insert>& rows);
template <class Row>
std::string sql(const Row& row) {
  return sql(inserts(row));
}

}  // namespace league

// Writes rows into a save. A column the save's schema does not have yet is left out, so the
// same rows serve saves of older versions.
class LeagueBuilder {
 public:
  explicit LeagueBuilder(db::Connection& connection) : connection_(connection) {}

  template <class Row>
  LeagueBuilder& add(const Row& row) {
    for (const league::Insert& insert : league::inserts(row)) write(insert);
    return *this;
  }
  template <class Row>
  LeagueBuilder& add(std::initializer_list<Row> rows) {
    for (const Row& row : rows) add(row);
    return *this;
  }
  // A box line also refreshes its game's day in the league's day sums, as the day loop does
  // once a day's games are written.
  LeagueBuilder& add(const league::BattingLine& row);
  LeagueBuilder& add(const league::PitchingLine& row);

 private:
  void write(const league::Insert& insert);
  void refresh_day_of_game(league::Id game_id);
  bool has_column(const std::string& table, const char* column);

  db::Connection& connection_;
  std::map<std::string, std::set<std::string>> columns_;  // by table, read once
};

}  // namespace app::test
