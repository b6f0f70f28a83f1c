/*
 * Loads awards or finalists with one joined query and works out the stat texts for each row.
 * award_sql assembles the query and read_award_row picks its columns by position, so the select
 * list and the index constants must change together. A row's WAR is the stored one when present;
 * otherwise it is computed from the season's batting and pitching, the fielding lines and the
 * year's league context. One FieldingSource serves all rows of a load_awards call and keeps the
 * year in play and the contexts between them.
 */
#include "app/stats/award_rows_store.hpp"

#include <array>
#include <string_view>

#include "app/db/rows.hpp"
#include "app/error.hpp"
#include "app/save/game_row_store.hpp"
#include "app/save/stored_position.hpp"
#include "app/stats/fielding_lines_store.hpp"
#include "app/stats/league_context_store.hpp"
#include "app/stats/stat_columns.hpp"

namespace app::stats {
namespace {

using engine::stats::AwardKind;
using engine::stats::FieldingLine;

// The query is cut where the two tables differ: award_sql puts the team and slot columns after
// this piece and the table name after kJoins. Either table gets the alias a, which the callers'
// filters rely on.
constexpr const char* kSelect = "SELECT a.kind, a.conference_id, c.abbrev, ";
constexpr const char* kJoins =
    ", a.player_id, p.first_name, p.last_name, p.position, p.hs_class, a.program_id, g.school, "
    "g.primary_color, g.secondary_color, g.nickname, s.g, s.pa, s.ab, s.r, s.h, s.doubles, "
    "s.triples, s.hr, s.rbi, s.bb, s.so, s.hbp, s.sb, s.cs, s.sf, s.p_g, s.p_gs, s.p_w, s.p_l, "
    "s.p_sv, s.p_outs, s.p_h, s.p_r, s.p_er, s.p_bb, s.p_so, s.p_hr, s.p_hbp, s.p_def, a.year, "
    "p.hometown, p.home_state, s.war, s.war_fld, s.war_arm, s.war_frm FROM ";
// The conference and season joins are LEFT so that a national award, or an award without a season
// row, still comes back with NULLs in those columns.
constexpr const char* kFrom =
    " a JOIN players p ON p.id = a.player_id JOIN programs g ON g.id = a.program_id "
    "LEFT JOIN conferences c ON c.id = a.conference_id "
    "LEFT JOIN player_seasons s ON s.player_id = a.player_id AND s.year = a.year "
    "AND s.program_id = a.program_id WHERE ";
// IS NOT NULL yields 0 or 1, which puts national rows first; SQLite sorts a NULL tier ahead of the
// numbered ones.
constexpr const char* kOrder =
    " ORDER BY a.year, a.conference_id IS NOT NULL, c.tier, c.name, a.rowid";

// Zero-based positions in the select list: s.g is 15, s.p_g is 30, a.year is 44 and s.war is 47.
// The 15 batting columns fill 15 to 29 and the 14 pitching columns 30 to 43, so a column inserted
// earlier shifts all that follow.
constexpr int kBatting = 15;
constexpr int kPitching = 30;
constexpr int kYear = 44;
constexpr int kWar = 47;

std::string award_sql(AwardTable table, const char* filter) {
  const bool awards = table == AwardTable::Awards;
  // Finalists select the constants 1 and NULL in place of team and slot, which keeps the column
  // positions equal for both tables.
  return std::string(kSelect) + (awards ? "a.team, a.slot" : "1, NULL") + kJoins +
         (awards ? "awards" : "award_finalists") + kFrom + filter + kOrder;
}

// The fielding lines and league contexts are read only when a row needs them, once a call.
class FieldingSource {
 public:
  explicit FieldingSource(db::Connection& connection) : connection_(connection) {}

  std::int64_t year_in_play() {
    if (!year_in_play_) year_in_play_ = save::load_game_row(connection_).year;
    return *year_in_play_;
  }

  // The reference stays valid as long as this object does, since the contexts are filled once and
  // never replaced.
  const ContextsByYear& contexts() {
    if (!contexts_) contexts_ = load_league_contexts(connection_, year_in_play());
    return *contexts_;
  }

  // Every line of the player, or only those of one year.
  std::vector<FieldingLine> lines(std::int64_t player_id,
                                  std::optional<std::int64_t> year = std::nullopt) {
    FieldingFilter filter = FieldingFilter::player(player_id);
    filter.year = year;
    // The result is keyed by player, and a player without lines may have no entry, which the
    // lookup below turns into an empty list.
    FieldingByPlayer lines = load_fielding_lines(connection_, filter, year_in_play(), contexts());
    const auto found = lines.find(player_id);
    return found == lines.end() ? std::vector<FieldingLine>{} : std::move(found->second);
  }

 private:
  db::Connection& connection_;
  std::optional<std::int64_t> year_in_play_;
  std::optional<ContextsByYear> contexts_;
};

AwardKind read_kind(const std::string& text) {
  const auto kind = engine::stats::parse_award_kind(text);
  if (!kind) throw AppError::damaged("award kind " + text);
  return *kind;
}

// A player can have lines for several years, programs and positions; only those matching all three
// are kept. The position is compared by name because the award's slot is text.
std::vector<FieldingLine> lines_at(const std::vector<FieldingLine>& lines, std::int64_t year,
                                   std::int64_t program_id, std::string_view position) {
  std::vector<FieldingLine> kept;
  for (const FieldingLine& line : lines)
    if (line.year == year && line.program_id == program_id &&
        engine::position_name(line.position) == position)
      kept.push_back(line);
  return kept;
}

AwardRow read_award_row(const db::Statement& row, FieldingSource& fielding) {
  AwardRow award;
  award.kind = read_kind(db::strict_text(row, 0));
  award.conference_id = row.column_optional_int(1);
  award.conference = row.column_optional_text(2);
  award.team = db::strict_int(row, 3);
  award.slot = row.column_optional_text(4);
  award.player_id = db::strict_int(row, 5);
  const std::string first = db::strict_text(row, 6);
  const std::string last = db::strict_text(row, 7);
  award.position = save::read_position(db::strict_text(row, 8));
  // Read out of column order because class_text needs the year on the next line.
  award.year = db::strict_int(row, kYear);
  award.class_text = class_text(award.year, db::strict_int(row, 9));
  award.program_id = db::strict_int(row, 10);
  award.school = db::strict_text(row, 11);
  award.primary_color = db::strict_text(row, 12);
  award.secondary_color = db::strict_text(row, 13);
  award.nickname = db::strict_text(row, 14);
  award.name = first + " " + last;
  award.face_key = std::to_string(award.player_id) + "|" + award.name + "|" +
                   db::strict_text(row, kYear + 1) + ", " + db::strict_text(row, kYear + 2);

  // Only a season row that is missing altogether reads as zeros; a present row must read.
  const bool has_season = !row.is_null(kBatting);
  const engine::stats::SeasonBatting batting =
      has_season ? read_batting_columns(row, kBatting) : engine::stats::SeasonBatting{};
  // Called even when has_season is false, so read_pitching_columns has to accept the NULLs of a
  // missing season row.
  const engine::stats::SeasonPitching pitching = read_pitching_columns(row, kPitching);
  const auto stored_war = read_war_columns(row, kWar);

  // Finalists have no slot, so a Gold Glove finalist gets the ordinary stat line below.
  const bool gold_glove = award.kind == AwardKind::GoldGlove && award.slot.has_value();
  // A stored WAR leaves only the glove's own year to read.
  std::vector<FieldingLine> lines;
  // Without a stored WAR, the player's lines from every year are loaded for player_season_war.
  // With one, a Gold Glove still needs its own year's lines for its text, and other awards read no
  // fielding at all.
  if (!stored_war)
    lines = fielding.lines(award.player_id);
  else if (gold_glove)
    lines = fielding.lines(award.player_id, award.year);

  double war = 0.0;
  if (stored_war) {
    war = stored_war->war;
  } else {
    // A year without a league context is passed on as a null pointer.
    const auto context = fielding.contexts().find(award.year);
    war = engine::stats::player_season_war(
              context == fielding.contexts().end() ? nullptr : &context->second, award.year,
              award.program_id, award.position, batting, pitching, lines)
              .war;
  }

  if (gold_glove) {
    // The lines may span the whole career when the WAR was computed, so they are narrowed to the
    // award's year, program and position.
    const auto at_slot = lines_at(lines, award.year, award.program_id, *award.slot);
    engine::stats::AwardStatText text = engine::stats::award_fielding_cells(at_slot, war);
    award.line = std::move(text.line);
    award.extra_stats = std::move(text.cells);
  } else {
    const bool pitcher = engine::is_pitcher(award.position);
    award.line = engine::stats::award_stat_line(pitcher, batting, pitching);
    award.extra_stats = engine::stats::award_stat_cells(pitcher, batting, pitching, war);
  }
  return award;
}

}  // namespace

// For hs_class 2024, the year 2025 gives 1 and "FR", and 2028 gives 4 and "SR"; 2024 and 2029 give
// 0 and 5, so "--". The range check keeps the array index within 0 to 3.
std::string class_text(std::int64_t year, std::int64_t hs_class) {
  static constexpr std::array<const char*, 4> kClasses = {"FR", "SO", "JR", "SR"};
  const std::int64_t years = year - hs_class;
  if (years < 1 || years > 4) return "--";
  return kClasses[static_cast<std::size_t>(years - 1)];
}

std::vector<AwardRow> load_awards(db::Connection& connection, AwardTable table,
                                  const AwardFilter& filter) {
  FieldingSource fielding(connection);
  fielding.year_in_play();  // the game row is read first, as every view of a save does
  std::vector<AwardRow> rows;
  auto query = connection.cached(award_sql(table, filter.sql));
  // SQL parameters count from 1, so the first value goes to ?1 and the order of filter.values must
  // follow the numbers in filter.sql.
  int index = 1;
  for (const std::int64_t value : filter.values) query->bind(index++, value);
  while (query->step()) rows.push_back(read_award_row(*query, fielding));
  return rows;
}

}  // namespace app::stats
