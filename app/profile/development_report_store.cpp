/*
 * Loads a program's yearly growth report and a player's overall history from the development
 * tables. load_development_report first reads all report rows into plain structs, then build_entry
 * parses the position, grade and rating lists of each and works out its growth factors where they
 * were recorded. load_inputs separately derives the program's staff, budget and facility figures
 * from the same growth_factors table. Text that matches no known position or grade degrades a
 * single entry, while a number outside 32 bits in read_i32 fails the whole load.
 */
#include <algorithm>
#include <limits>

#include "app/db/rows.hpp"
#include "app/error.hpp"
#include "app/profile/development_report.hpp"
#include "app/training/training_store.hpp"
#include "engine/rating_list.hpp"
#include "engine/ratings.hpp"
#include "engine/training_factor.hpp"

namespace app::profile {
namespace {

struct GrowthRow {
  std::int32_t staff = 0;
  std::int64_t budget = 0;
  std::int64_t facility = 0;
  double share = 0.0, roll = 0.0, ceiling = 0.0;
};

struct ReportRow {
  std::int64_t player_id = 0;
  std::string first_name, last_name, position, potential;
  std::int64_t hs_class = 0;
  std::int32_t ovr_before = 0, ovr_after = 0;
  std::string ratings_before, ratings_after;
  std::optional<std::string> previous_after;
  std::optional<GrowthRow> growth;
};

// The range is checked before the cast, which would otherwise change the number silently:
// 3000000000 would turn into -1294967296 instead of raising an error.
std::int32_t read_i32(const db::Statement& row, int column) {
  const std::int64_t value = db::strict_int(row, column);
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max())
    throw AppError::db("column " + std::to_string(column) +
                       " out of range: " + std::to_string(value));
  return static_cast<std::int32_t>(value);
}

std::optional<engine::Position> known_position(std::string_view text) {
  for (engine::Position position : engine::kAllPositions)
    if (engine::position_name(position) == text) return position;
  return std::nullopt;
}

std::optional<engine::Grade> known_grade(std::string_view text) {
  // Walks the grades by index from 0 up to and including DMinus, so it relies on the indexes
  // having no gaps and on DMinus being the last. A grade placed after it would not be recognised.
  for (int index = 0; index <= engine::grade_index(engine::Grade::DMinus); ++index) {
    const auto grade = static_cast<engine::Grade>(index);
    if (engine::grade_name(grade) == text) return grade;
  }
  return std::nullopt;
}

std::vector<ReportRow> load_report_rows(db::Connection& connection, std::int64_t program_id,
                                        std::int64_t year) {
  // The largest gain comes first and ties go by player id: a player going from 60 to 66 precedes
  // one going from 70 to 73. The inner SELECT fetches the ratings the player ended the year before
  // with, and the left join keeps players who have no recorded growth factors.
  auto statement = connection.cached(
      "SELECT d.player_id, pl.first_name, pl.last_name, pl.position, pl.hs_class, pl.potential, "
      "d.ovr_before, d.ovr_after, d.ratings_before, d.ratings_after, "
      "(SELECT v.ratings_after FROM development v WHERE v.player_id = d.player_id "
      "AND v.year = d.year - 1), gf.staff, gf.budget, gf.facility, gf.share, gf.roll, gf.ceiling "
      "FROM development d JOIN players pl ON pl.id = d.player_id "
      "LEFT JOIN growth_factors gf ON gf.player_id = d.player_id AND gf.year = d.year "
      "WHERE d.year = ?1 AND pl.program_id = ?2 AND pl.status = 'rostered' "
      "ORDER BY d.ovr_after - d.ovr_before DESC, d.player_id");
  statement->bind(1, year).bind(2, program_id);
  std::vector<ReportRow> rows;
  while (statement->step()) {
    const db::Statement& s = *statement;
    ReportRow& row = rows.emplace_back();
    row.player_id = db::strict_int(s, 0);
    row.first_name = db::strict_text(s, 1);
    row.last_name = db::strict_text(s, 2);
    row.position = db::strict_text(s, 3);
    row.hs_class = db::strict_int(s, 4);
    row.potential = db::strict_text(s, 5);
    row.ovr_before = read_i32(s, 6);
    row.ovr_after = read_i32(s, 7);
    row.ratings_before = db::strict_text(s, 8);
    row.ratings_after = db::strict_text(s, 9);
    // NULL when the player has no development row for the year before, which leaves the optional
    // empty.
    row.previous_after = s.column_optional_text(10);
    // Column 11 is gf.staff, which is NULL when the left join found no factors. Testing it first
    // leaves growth empty instead of reading six absent values as numbers.
    if (!s.is_null(11))
      row.growth =
          GrowthRow{read_i32(s, 11),        db::strict_int(s, 12),  db::strict_int(s, 13),
                    db::strict_real(s, 14), db::strict_real(s, 15), db::strict_real(s, 16)};
  }
  return rows;
}

DevelopmentEntry build_entry(db::Connection& connection, const ReportRow& row, std::int64_t year) {
  DevelopmentEntry entry;
  entry.player_id = row.player_id;
  entry.name = row.first_name + " " + row.last_name;
  // An unknown position becomes DesignatedHitter, and that choice carries on below: it decides the
  // pitcher flag and which rating names are used.
  entry.position = known_position(row.position).value_or(engine::Position::DesignatedHitter);
  entry.class_label = std::string(development_class(year, row.hs_class));
  entry.potential = row.potential;
  entry.ovr_before = row.ovr_before;
  entry.ovr_after = row.ovr_after;
  const std::optional<engine::Grade> grade = known_grade(row.potential);
  // An unreadable grade gives an expected gain of 0.0 and, further down, no factors, though the
  // stored text is still reported as the potential.
  entry.expected = grade ? engine::grade_points(*grade) : 0.0;
  const bool pitcher = engine::is_pitcher(entry.position);
  const auto before = training::rating_changes(connection, row.player_id, year, pitcher,
                                               row.ratings_before, row.previous_after);
  const auto after = engine::parse_rating_list(row.ratings_after, pitcher);
  if (before && after) {
    const auto names = engine::rating_keys(entry.position);
    // The three lists are matched by index, and the shortest sets the limit so that none is read
    // past its end: 8 names with lists of 8 and 7 values give 7 changes.
    const std::size_t count = std::min({names.size(), before->size(), after->size()});
    for (std::size_t i = 0; i < count; ++i)
      entry.ratings.push_back({names[i], (*before)[i], (*after)[i]});
  }
  // Both parts are needed, since the recorded inputs cannot be broken down without the grade they
  // applied to.
  if (row.growth && grade) {
    const GrowthRow& g = *row.growth;
    entry.factors = engine::growth_factor(*grade, g.staff, g.budget,
                                          static_cast<std::uint8_t>(g.facility & 0xFF), g.share,
                                          g.roll, g.ceiling);
  }
  return entry;
}

std::optional<DevelopmentInputs> load_inputs(db::Connection& connection, std::int64_t program_id,
                                             std::int64_t year) {
  // Unlike the report query, this one does not filter on status. The order by player id matters,
  // because the first row and the last row of each kind decide the result.
  auto statement = connection.cached(
      "SELECT pl.position IN ('SP', 'RP'), gf.staff, gf.budget, gf.facility "
      "FROM growth_factors gf JOIN players pl ON pl.id = gf.player_id "
      "WHERE gf.year = ?1 AND pl.program_id = ?2 ORDER BY gf.player_id");
  statement->bind(1, year).bind(2, program_id);
  std::optional<DevelopmentInputs> inputs;
  while (statement->step()) {
    const db::Statement& s = *statement;
    // Staff rating and budget are taken from the first row only; later rows contribute just their
    // facility level. With no rows at all the optional stays empty.
    if (!inputs) {
      inputs.emplace();
      inputs->staff_rating = read_i32(s, 1);
      inputs->budget = db::strict_int(s, 2);
      inputs->multipliers = engine::staff_budget_multipliers(inputs->staff_rating, inputs->budget);
    }
    // Each row overwrites the effect for its kind, dev_center for SP and RP and indoor for the
    // rest, so the highest player id in each group wins.
    const std::uint8_t level = db::strict_byte(s, 3);
    const FacilityEffect effect{level, engine::practice_multiplier(level)};
    (db::strict_int(s, 0) != 0 ? inputs->dev_center : inputs->indoor) = effect;
  }
  return inputs;
}

}  // namespace

std::string_view development_class(std::int64_t year, std::int64_t hs_class) {
  static constexpr std::string_view kLabels[] = {"FR", "SO", "JR", "SR", "SR"};
  // Keeps the index below within the five labels. In 2030, class 2028 gives index 2, "JR", and
  // 2026 gives index 4, "SR", while 2025 and 2031 both give "--".
  if (hs_class > year || hs_class < year - 4) return "--";
  return kLabels[year - hs_class];
}

DevelopmentReport load_development_report(db::Connection& connection, std::int64_t program_id,
                                          std::int64_t year) {
  DevelopmentReport report;
  // Every row is read before rating_changes runs queries of its own.
  for (const ReportRow& row : load_report_rows(connection, program_id, year))
    report.players.push_back(build_entry(connection, row, year));
  report.program = load_inputs(connection, program_id, year);
  return report;
}

std::vector<OverallYear> load_player_history(db::Connection& connection, std::int64_t player_id) {
  auto statement = connection.cached(
      "SELECT year, ovr_before, ovr_after FROM development WHERE player_id = ?1 ORDER BY year");
  statement->bind(1, player_id);
  std::vector<OverallYear> history;
  while (statement->step()) {
    const std::int64_t year = db::strict_int(*statement, 0);
    // Only the first row adds its starting overall, so n rows give n + 1 points. Rows for 2027 (50
    // to 55) and 2028 (55 to 60) give 2027: 50, 2028: 55 and 2029: 60.
    if (history.empty()) history.push_back({year, read_i32(*statement, 1)});
    history.push_back({year + 1, read_i32(*statement, 2)});
  }
  return history;
}

}  // namespace app::profile
