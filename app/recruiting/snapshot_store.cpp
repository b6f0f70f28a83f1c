/*
 * Builds the recruiting snapshot from the save and keeps it with the connection in layers, so that
 * a frequent write costs little. The lowest layer is the fixed interest table, reused while the
 * class and the places match; on it stands the snapshot without pitches, reused while its tables
 * and the key from the game row stay the same; the top layer is a copy of that with the year's
 * pitch gains added. The loaders fill programs first, because clubhouses, rosters and staffs are
 * then attached by program index. After a write whose effect is known, the keep functions put a
 * patched copy back instead of rebuilding.
 */
#include "app/recruiting/snapshot_store.hpp"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <tuple>

#include "app/db/kept_value.hpp"
#include "app/db/rows.hpp"
#include "app/finance/facility_ages_store.hpp"
#include "app/recruiting/class_store.hpp"
#include "app/roster/rating_columns.hpp"
#include "app/save/game_row_store.hpp"
#include "app/save/stored_position.hpp"
#include "engine/finance/facility_rules.hpp"
#include "engine/ratings.hpp"

namespace app::recruiting {

// These two serve only as template arguments: both kept values have the type RecruitingSnapshot,
// and the tag is what tells the full one from the one before pitches.
struct SnapshotTag;
struct BeforePitchesTag;

namespace {

constexpr int kSnapshotKey = 0;  // one snapshot per save

using engine::recruiting::PairKey;
using engine::recruiting::RecruitingSnapshot;
using engine::recruiting::SnapshotProgram;

// Only NULL takes the default; a stored text, even an empty one, is not replaced.
std::string read_color(const db::Statement& statement, int column) {
  return statement.is_null(column) ? std::string(kDefaultSchoolColor)
                                   : db::strict_text(statement, column);
}

std::vector<SnapshotProgram> load_programs(db::Connection& connection) {
  // The fixed order matters beyond this read: class_places lists the programs in this order and
  // compares the lists entry by entry, so a changing order would look like moved programs and
  // force the fixed table to be rebuilt.
  auto statement = connection.cached(
      "SELECT id, school, prestige, lat, lon, state, roster_limit, primary_color, secondary_color "
      "FROM programs "
      "ORDER BY id");
  std::vector<SnapshotProgram> programs;
  while (statement->step()) {
    SnapshotProgram program;
    program.id = db::strict_int(*statement, 0);
    program.school = db::strict_text(*statement, 1);
    program.prestige = db::strict_int(*statement, 2);
    program.lat = statement->column_double(3);
    program.lon = statement->column_double(4);
    program.state = db::strict_text(*statement, 5);
    program.roster_limit = db::strict_int(*statement, 6);
    std::tie(program.primary_color, program.secondary_color) = read_school_colors(*statement, 7);
    programs.push_back(std::move(program));
  }
  return programs;
}

// add(recruit, program, summed gain) for every pair pitched in `year`.
template <class Add>
void each_pitch_gain(db::Connection& connection, std::int64_t year, Add&& add) {
  // The sum is taken in SQL, so `add` runs once per pair: two pitches with gains 3 and 4 arrive as
  // one call with 7.
  auto statement = connection.cached(
      "SELECT recruit_id, program_id, SUM(gain) FROM recruit_pitches WHERE year = ?1 GROUP BY 1, "
      "2");
  statement->bind(1, year);
  while (auto row = db::next_int_triple(*statement))
    add((*row)[0], (*row)[1], static_cast<std::int32_t>((*row)[2]));
}

void load_pitch_gains(db::Connection& connection, RecruitingSnapshot& snapshot) {
  each_pitch_gain(connection, snapshot.year,
                  [&](std::int64_t recruit, std::int64_t program, std::int32_t gain) {
                    // Only stores the gains; they don't touch the interest until fill_interest
                    // runs. The grouping above gives each pair once, so emplace meets no second
                    // value for a key.
                    snapshot.pitch_gains.emplace(PairKey{recruit, program}, gain);
                  });
}

// Needs the programs loaded, as it writes into them by index.
void load_clubhouses(db::Connection& connection, RecruitingSnapshot& snapshot) {
  for (const auto& [program_id, facilities] :
       finance::load_all_facilities(connection, snapshot.year)) {
    const auto clubhouse = std::find_if(facilities.begin(), facilities.end(),
                                        [](const engine::finance::AgedFacility& f) {
                                          return f.kind == engine::finance::FacilityKind::Clubhouse;
                                        });
    // A program without a clubhouse keeps the level that SnapshotProgram starts with.
    if (clubhouse == facilities.end()) continue;
    // Old clubhouses count for less.
    snapshot.programs[snapshot.program_index(program_id)].clubhouse_level =
        engine::finance::effective_level(clubhouse->level, clubhouse->age);
  }
}

// Overalls of every returning rostered player; this year's signed class is left out. Through the
// index of rostered players (the class is kept off the index by `+`): the class index would walk
// every player of the closed years to find the few still rostered.
void load_returning_rosters(db::Connection& connection, RecruitingSnapshot& snapshot) {
  // Static, so the text is put together once per process. Column 0 is the program, 1 the position,
  // and the ratings start at 2. The strict `<` does the leaving out: in 2030 a rostered player of
  // class 2029 counts and one of class 2030 doesn't.
  static const std::string sql =
      roster::rating_columns_sql("SELECT program_id, position, ",
                                 " FROM players WHERE status = 'rostered' AND +hs_class < ?1");
  auto statement = connection.cached(sql);
  statement->bind(1, snapshot.year);
  while (statement->step()) {
    const std::int64_t program_id = db::strict_int(*statement, 0);
    // The position is needed before the ratings, as both reading the rating list and weighing it
    // into an overall depend on it.
    const engine::Position position = save::read_position(db::strict_text(*statement, 1));
    const std::int32_t overall =
        engine::overall_rating(position, roster::read_rating_list(*statement, 2, position));
    SnapshotProgram& program = snapshot.programs[snapshot.program_index(program_id)];
    program.roster_overalls[engine::position_index(position)].push_back(overall);
  }
  // The query has no ORDER BY, so the order is made here, best first for each position: 61, 74, 68
  // becomes 74, 68, 61.
  for (SnapshotProgram& program : snapshot.programs)
    for (auto& overalls : program.roster_overalls)
      std::sort(overalls.begin(), overalls.end(), std::greater<>());
}

void load_staffs(db::Connection& connection, RecruitingSnapshot& snapshot) {
  // The comparison in ORDER BY yields 0 or 1, so coaches with another role come before the
  // assistants, and within each group the lower id comes first. The snapshot's coach lists keep
  // that order.
  auto statement = connection.cached(
      "SELECT id, program_id, recruiting FROM coaches WHERE program_id IS NOT NULL ORDER BY role = "
      "'assistant', id");
  while (auto row = db::next_int_triple(*statement)) {
    const auto [coach_id, program_id, recruiting] = *row;
    // A stored recruiting value outside the range is pulled to its edge and not refused: 120
    // counts as 100 and -5 as 0.
    snapshot.programs[snapshot.program_index(program_id)].coaches.push_back(
        {coach_id, std::clamp<std::int64_t>(recruiting, 0, 100)});
  }
}

// Everything fixed_interest reads, to tell whether a kept table still fits a snapshot.
struct ClassPlaces {
  std::int64_t seed = 0;
  std::vector<std::tuple<std::int64_t, double, double, std::string>> recruits, programs;
  // Compares the seed and both lists in order, entry by entry, so a recruit or program added,
  // removed or moved makes two values differ.
  bool operator==(const ClassPlaces&) const = default;
};

// Must copy each input that the fixed table depends on; one left out here would let an outdated
// table pass as fitting.
ClassPlaces class_places(const RecruitingSnapshot& snapshot) {
  ClassPlaces places;
  places.seed = snapshot.seed;
  for (const auto& recruit : snapshot.recruits)
    places.recruits.emplace_back(recruit.id, recruit.home_lat, recruit.home_lon,
                                 recruit.home_state);
  for (const SnapshotProgram& program : snapshot.programs)
    places.programs.emplace_back(program.id, program.lat, program.lon, program.state);
  return places;
}

// The fixed interest parts of the class last built on the connection, kept across writes: they
// change only with a new class or a moved program, which `places` tells.
struct FixedParts {
  ClassPlaces places;
  std::vector<std::int32_t> table;
};

// The snapshot without its interest table and without the year's pitches.
RecruitingSnapshot load_inputs_before_pitches(db::Connection& connection,
                                              const save::GameRow& game) {
  // The year is set before the loaders run because they select by snapshot.year, and the programs
  // are loaded before clubhouses, rosters and staffs, which look them up by id.
  RecruitingSnapshot snapshot;
  snapshot.user_program_id = game.user_program_id;
  snapshot.seed = game.seed;
  snapshot.year = game.year;
  snapshot.phase = game.phase;
  snapshot.programs = load_programs(connection);
  snapshot.recruits = load_class_recruits(connection, snapshot.year);
  load_clubhouses(connection, snapshot);
  load_returning_rosters(connection, snapshot);
  load_staffs(connection, snapshot);
  return snapshot;
}

// The snapshot without its interest table.
RecruitingSnapshot load_snapshot_inputs(db::Connection& connection) {
  // Reads the gains last and leaves the interest unfilled, so that the caller's fill_interest
  // finds the gains in place.
  RecruitingSnapshot snapshot =
      load_inputs_before_pitches(connection, save::load_game_row(connection));
  load_pitch_gains(connection, snapshot);
  return snapshot;
}

// Every table the snapshot reads but the game row and the pitches: the rest is kept through the
// writes of a recruiting week (its pitches, the game row's counters).
constexpr std::array<std::string_view, 4> kBeforePitchesTables = {"programs", "players",
                                                                  "facilities", "coaches"};

// What the snapshot reads of the game row.
using GameKey = std::tuple<std::optional<std::int64_t>, std::int64_t, std::int64_t, int>;

// The snapshot as it is before the year's pitches, its interest filled without them, kept while
// none of its tables change: the interest is the sum of its parts and the pitches' gains.
std::shared_ptr<const RecruitingSnapshot> snapshot_before_pitches(db::Connection& connection,
                                                                  const save::GameRow& game) {
  // The game row isn't among the watched tables, so the fields taken from it form the key: a new
  // year or phase asks for another value, while a change to its other columns leaves the kept one
  // usable.
  const GameKey key{game.user_program_id, game.seed, game.year, static_cast<int>(game.phase)};
  return db::kept_value_of_tables<BeforePitchesTag, RecruitingSnapshot>(
      connection, kBeforePitchesTables, key, [&] {
        RecruitingSnapshot snapshot = load_inputs_before_pitches(connection, game);
        // A reference into the connection's slot, so what is assigned below is still there for the
        // next build, even when a write to players or coaches has dropped the snapshot itself.
        FixedParts& fixed = db::kept_slot_of<FixedParts>(connection);
        ClassPlaces places = class_places(snapshot);
        // A slot not yet filled has seed 0 and empty lists, which would equal the places of an
        // empty class with seed 0, so an empty table also counts as not fitting.
        if (places != fixed.places || fixed.table.empty()) {
          fixed.table = engine::recruiting::fixed_interest_table(snapshot);
          // Stored after the table is built: if the build throws, the old places and the old table
          // still belong together.
          fixed.places = std::move(places);
        }
        // The snapshot has no pitch gains at this point, so the interest filled here is free of
        // them and can serve as the base for any later set of pitches.
        engine::recruiting::fill_interest(snapshot, fixed.table);
        return snapshot;
      });
}

}  // namespace

std::pair<std::string, std::string> read_school_colors(const db::Statement& statement,
                                                       int first_column) {
  // Takes the primary colour from the column given and the secondary from the next one, so a query
  // must select them side by side in that order.
  return {read_color(statement, first_column), read_color(statement, first_column + 1)};
}

// Reads the inputs anew on every call and fills the interest without the kept fixed table; the
// result belongs to the caller and isn't kept.
RecruitingSnapshot load_recruiting_snapshot(db::Connection& connection) {
  RecruitingSnapshot snapshot = load_snapshot_inputs(connection);
  engine::recruiting::fill_interest(snapshot);
  return snapshot;
}

std::shared_ptr<const RecruitingSnapshot> current_recruiting_snapshot(db::Connection& connection) {
  return db::kept_value<SnapshotTag, RecruitingSnapshot>(connection, kSnapshotKey, [&] {
    // The dereference makes a copy, and the gains go into that copy. The kept base must stay
    // without them: if a pair stands at 40 there and its gains sum to 7, this gives 47, and the
    // next build starts from 40 again and not from 47.
    RecruitingSnapshot snapshot =
        *snapshot_before_pitches(connection, save::load_game_row(connection));
    each_pitch_gain(connection, snapshot.year,
                    [&](std::int64_t recruit, std::int64_t program, std::int32_t gain) {
                      engine::recruiting::add_pitch_gain(snapshot, recruit, program, gain);
                    });
    return snapshot;
  });
}

std::shared_ptr<const RecruitingSnapshot> kept_recruiting_snapshot(db::Connection& connection) {
  return db::kept_value_if_any<SnapshotTag, RecruitingSnapshot>(connection, kSnapshotKey);
}

void keep_snapshot_as_is(db::Connection& connection,
                         std::shared_ptr<const RecruitingSnapshot> before) {
  // Hands on the shared pointer without copying the snapshot, unlike the two functions below,
  // which change something and so need an object of their own.
  db::keep_value<SnapshotTag, RecruitingSnapshot>(connection, kSnapshotKey, std::move(before));
}

void keep_snapshot_with_pitch(db::Connection& connection, const RecruitingSnapshot& before,
                              std::int64_t recruit_id, std::int64_t program_id, std::int32_t gain) {
  // Others may still hold `before`, which is const and shared, so the gain goes into a copy. The
  // gain is added to what `before` already has for the pair, so it must be that of the new pitch
  // alone, not the year's sum.
  auto after = std::make_shared<RecruitingSnapshot>(before);
  engine::recruiting::add_pitch_gain(*after, recruit_id, program_id, gain);
  db::keep_value<SnapshotTag, RecruitingSnapshot>(connection, kSnapshotKey,
                                                  std::shared_ptr<const RecruitingSnapshot>(after));
}

void keep_snapshot_with_signings(
    db::Connection& connection, const RecruitingSnapshot& before,
    const std::vector<std::pair<std::int64_t, std::int64_t>>& recruit_programs) {
  // Copies once and marks all signings in that copy. Each recruit must be in the snapshot's class,
  // since the index is looked up by id; should one be listed twice, the later program stands, and
  // an empty list keeps a plain copy.
  auto after = std::make_shared<RecruitingSnapshot>(before);
  for (const auto& [recruit_id, program_id] : recruit_programs)
    after->recruits[after->recruit_index(recruit_id)].signed_program_id = program_id;
  db::keep_value<SnapshotTag, RecruitingSnapshot>(connection, kSnapshotKey,
                                                  std::shared_ptr<const RecruitingSnapshot>(after));
}

// Compares addresses, not contents: an equal copy isn't the kept snapshot. With nothing kept the
// left side is null, which no reference's address equals, so the answer is false.
bool is_kept_snapshot(db::Connection& connection, const RecruitingSnapshot& snapshot) {
  return kept_recruiting_snapshot(connection).get() == &snapshot;
}

}  // namespace app::recruiting
