/*
 * Answers the questions about a year's signings from the commitments table, joined with players
 * and programs where names or ranks are needed. The detailed read glues a shared SELECT to one of
 * three closing clauses, which give the third parameter its meaning: a program in two of them, a
 * row limit in the other. Signings after a wave are read with `>` and the ranked ones through a
 * wave with `<=`, so the same wave number splits a year without overlap.
 */
#include "app/recruiting/signings_store.hpp"

#include <string_view>

#include "app/db/rows.hpp"
#include "app/recruiting/snapshot_store.hpp"
#include "engine/parse_error.hpp"

namespace app::recruiting {

namespace {

// load_signed_rows reads these columns by number, 0 for the id up to 8 for the wave, so a column
// added or moved here must be matched there. The trailing space lets a closing clause follow
// directly.
constexpr std::string_view kSignedBase =
    "SELECT p.id, p.first_name || ' ' || p.last_name, p.position, p.stars, p.national_rank, "
    "g.school, "
    "g.primary_color, g.secondary_color, c.wave FROM commitments c JOIN players p ON p.id = "
    "c.recruit_id "
    "JOIN programs g ON g.id = c.program_id WHERE c.year = ?1 AND c.wave > ?2 ";

// With no program bound, `= NULL` is true for no row, here and inside the EXISTS below, so both
// clauses then read nothing.
constexpr std::string_view kByProgram = "AND c.program_id = ?3 ORDER BY p.national_rank";
// `+r.year` keeps the pitch lookup on (recruit_id, program_id): through the unique index's year
// prefix it would read the whole year's pitches for every signing.
constexpr std::string_view kLostBy =
    "AND c.program_id IS NOT ?3 AND EXISTS (SELECT 1 FROM recruit_pitches r WHERE r.recruit_id = "
    "c.recruit_id "
    "AND r.program_id = ?3 AND +r.year = ?1) ORDER BY p.national_rank";
constexpr std::string_view kNational = "ORDER BY p.national_rank LIMIT ?3";

std::string_view closing_clause(SignedRows which) {
  switch (which) {
    case SignedRows::ByProgram:
      return kByProgram;
    case SignedRows::LostBy:
      return kLostBy;
    case SignedRows::National:
      return kNational;
  }
  // The switch handles each enumerator; this return is reached only by a value outside the enum.
  return kNational;
}

// Only a ParseError is turned into DH, so one unknown code costs a row its position and not the
// whole read. Other exceptions pass through.
engine::Position position_or_dh(const std::string& code) {
  try {
    return engine::parse_position(code);
  } catch (const engine::ParseError&) {
    return engine::Position::DesignatedHitter;
  }
}

}  // namespace

std::vector<SigningEntry> load_signed_rows(db::Connection& connection, std::int64_t year,
                                           std::int64_t after_wave, SignedRows which,
                                           std::optional<std::int64_t> parameter) {
  auto rows = connection.cached(std::string(kSignedBase) + std::string(closing_clause(which)));
  rows->bind_all(year, after_wave, parameter);
  std::vector<SigningEntry> entries;
  while (rows->step()) {
    // `passed` isn't a column of this query: each entry leaves here with its default, false.
    SigningEntry entry;
    entry.recruit_id = db::strict_int(*rows, 0);
    entry.name = db::strict_text(*rows, 1);
    entry.position = position_or_dh(db::strict_text(*rows, 2));
    entry.stars = static_cast<std::uint8_t>(rows->column_int(3));
    entry.national_rank = rows->column_optional_int(4);
    entry.school = db::strict_text(*rows, 5);
    // Reads columns 6 and 7 together and replaces a NULL colour by the default grey, which is why
    // the wave follows at 8.
    std::tie(entry.primary_color, entry.secondary_color) = read_school_colors(*rows, 6);
    entry.wave = db::strict_int(*rows, 8);
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::int64_t count_signings_since(db::Connection& connection, std::int64_t year,
                                  std::int64_t after_wave) {
  auto count = connection.cached("SELECT COUNT(*) FROM commitments WHERE year = ?1 AND wave > ?2");
  count->bind_all(year, after_wave);
  // A COUNT without GROUP BY gives exactly one row, 0 when nothing matches, so the result of step
  // needs no test.
  count->step();
  return db::strict_int(*count, 0);
}

std::vector<std::pair<std::int64_t, std::int64_t>> load_ranked_signings(db::Connection& connection,
                                                                        std::int64_t year,
                                                                        std::int64_t wave) {
  // The wave given is included: with 3, signings of waves 1 to 3 count and those of wave 4 don't.
  // Unranked signings are filtered out here, so the second number of each pair is a real rank.
  auto rows = connection.cached(
      "SELECT c.program_id, p.national_rank FROM commitments c JOIN players p ON p.id = "
      "c.recruit_id "
      "WHERE c.year = ?1 AND c.wave <= ?2 AND p.national_rank IS NOT NULL ORDER BY c.recruit_id");
  rows->bind_all(year, wave);
  std::vector<std::pair<std::int64_t, std::int64_t>> signings;
  while (auto row = db::next_id_pair_row(*rows)) signings.push_back(*row);
  return signings;
}

}  // namespace app::recruiting
