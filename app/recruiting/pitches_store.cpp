/*
 * Runs the SQL of recruit_pitches and turns its rows into the maps, sets, tallies and lists that
 * callers work with. Each read binds its keys, steps the statement and takes the columns by
 * position, so a SELECT list and the indexes below it have to change together. The two writers
 * fill the same seven columns, so their rows come back through the same reads. Both take a
 * Transaction and leave ending it to the caller.
 */
#include "app/recruiting/pitches_store.hpp"

#include "app/db/rows.hpp"

namespace app::recruiting {

std::map<std::int64_t, std::vector<std::int64_t>> load_week_pitches(db::Connection& connection,
                                                                    std::int64_t year,
                                                                    std::int64_t week) {
  auto rows = connection.cached(
      "SELECT program_id, recruit_id FROM recruit_pitches WHERE year = ?1 AND week = ?2 "
      "ORDER BY program_id, recruit_id");
  rows->bind_all(year, week);
  // Rows arrive sorted by program and then recruit, and push_back keeps that order. Rows (3, 10),
  // (3, 12), (7, 10) become 3 -> {10, 12} and 7 -> {10}; a program without a pitch has no key.
  std::map<std::int64_t, std::vector<std::int64_t>> pitched;
  while (auto row = db::next_id_pair_row(*rows)) pitched[row->first].push_back(row->second);
  return pitched;
}

void write_computer_pitches(db::Transaction& transaction, std::int64_t year, std::int64_t week,
                            std::span<const engine::recruiting::ComputerPitch> pitches) {
  auto insert = transaction.connection().cached(
      "INSERT INTO recruit_pitches (year, week, recruit_id, program_id, coach_id, gain, busted) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, 0)");
  for (const auto& pitch : pitches) {
    // SQLite rejects new bindings on a statement that has been stepped and not reset, so the reset
    // has to come before bind_all in each round. An empty span runs no insert.
    insert->reset();
    insert->bind_all(year, week, pitch.recruit_id, pitch.program_id, pitch.coach_id,
                     static_cast<std::int64_t>(pitch.gain));
    insert->run();
  }
}

std::vector<WeekPitch> load_week_pitch_rows(db::Connection& connection, std::int64_t year,
                                            std::int64_t week) {
  auto rows = connection.cached(
      "SELECT recruit_id, program_id, gain, busted FROM recruit_pitches WHERE year = ?1 AND "
      "week = ?2");
  rows->bind_all(year, week);
  std::vector<WeekPitch> pitches;
  while (rows->step()) {
    pitches.push_back({db::strict_int(*rows, 0), db::strict_int(*rows, 1),
                       static_cast<std::int32_t>(db::strict_int(*rows, 2)),
                       db::strict_int(*rows, 3) != 0});
  }
  return pitches;
}

std::uint32_t coach_pitches_used(db::Connection& connection, std::int64_t year, std::int64_t week,
                                 std::int64_t coach_id) {
  auto count = connection.cached(
      "SELECT COUNT(*) FROM recruit_pitches WHERE year = ?1 AND week = ?2 AND coach_id = ?3");
  count->bind_all(year, week, coach_id);
  // COUNT(*) without GROUP BY yields exactly one row, holding 0 when nothing matches, so the
  // result of step is not needed.
  count->step();
  return static_cast<std::uint32_t>(db::strict_int(*count, 0));
}

bool pitched_this_week(db::Connection& connection, std::int64_t year, std::int64_t week,
                       std::int64_t recruit_id, std::int64_t program_id) {
  auto exists = connection.cached(
      "SELECT EXISTS (SELECT 1 FROM recruit_pitches WHERE year = ?1 AND week = ?2 AND "
      "recruit_id = ?3 AND program_id = ?4)");
  exists->bind_all(year, week, recruit_id, program_id);
  // EXISTS also yields exactly one row, 0 or 1, whether or not a pitch was found.
  exists->step();
  return db::strict_int(*exists, 0) != 0;
}

std::unordered_set<std::int64_t> week_pitched_ids(db::Connection& connection, std::int64_t year,
                                                  std::int64_t week, std::int64_t program_id) {
  auto rows = connection.cached(
      "SELECT recruit_id FROM recruit_pitches WHERE year = ?1 AND week = ?2 AND program_id = ?3");
  rows->bind_all(year, week, program_id);
  std::unordered_set<std::int64_t> ids;
  while (rows->step()) ids.insert(db::strict_int(*rows, 0));
  return ids;
}

std::unordered_map<std::int64_t, PitchTally> load_pitch_tallies(db::Connection& connection,
                                                                std::int64_t year,
                                                                std::int64_t program_id) {
  auto rows = connection.cached(
      "SELECT recruit_id, week, gain, busted FROM recruit_pitches WHERE year = ?1 AND "
      "program_id = ?2");
  rows->bind_all(year, program_id);
  std::unordered_map<std::int64_t, PitchTally> tallies;
  while (rows->step()) {
    // The first row of a recruit creates a zeroed tally and later rows add to it, so the query
    // needs no ORDER BY.
    PitchTally& tally = tallies[db::strict_int(*rows, 0)];
    const std::int64_t week = db::strict_int(*rows, 1);
    const bool busted = db::strict_int(*rows, 3) != 0;
    tally.pitches += 1;
    if (busted)
      tally.busts += 1;
    else
      tally.gained += db::strict_int(*rows, 2);
    // Week 1 goes to cell 0; a week outside 1 to 4 has no cell but still counts in the totals
    // above. A gain of 6 in week 1 and a bust in week 3 give pitches 2, gained 6, busts 1 and
    // weeks {1, 0, 2, 0}.
    if (week >= 1 && week <= 4) tally.weeks[static_cast<std::size_t>(week - 1)] = busted ? 2 : 1;
  }
  return tallies;
}

void insert_pitch(db::Transaction& transaction, const PitchRow& row) {
  auto insert = transaction.connection().cached(
      "INSERT INTO recruit_pitches (year, week, recruit_id, program_id, coach_id, gain, busted) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
  // The values must follow the order of the column list, ?1 to ?7; busted is stored as 0 or 1, and
  // the reads test it against 0.
  insert->bind_all(row.year, row.week, row.recruit_id, row.program_id, row.coach_id,
                   static_cast<std::int64_t>(row.gain), static_cast<std::int64_t>(row.busted));
  insert->run();
}

std::vector<PitchHistoryEntry> load_pitch_history(db::Connection& connection, std::int64_t year,
                                                  std::int64_t recruit_id,
                                                  std::int64_t program_id) {
  auto rows = connection.cached(
      "SELECT p.week, c.first_name || ' ' || c.last_name, p.gain, p.busted FROM recruit_pitches p "
      "JOIN coaches c ON c.id = p.coach_id WHERE p.year = ?1 AND p.recruit_id = ?2 AND "
      "p.program_id = ?3 ORDER BY p.week");
  rows->bind_all(year, recruit_id, program_id);
  std::vector<PitchHistoryEntry> history;
  while (rows->step()) {
    history.push_back({db::strict_int(*rows, 0), db::strict_text(*rows, 1),
                       db::strict_int(*rows, 2), db::strict_int(*rows, 3) != 0});
  }
  return history;
}

}  // namespace app::recruiting
