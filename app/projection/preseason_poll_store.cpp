/*
 * Reads a year's preseason poll in one query and turns its rows into JSON. Each database row
 * becomes a PollRow, with stored tenths turned into points and the season before attached when
 * there is one; poll_row_json then writes that row for a reply.
 */
#include "app/projection/preseason_poll_store.hpp"

#include "app/db/rows.hpp"
#include "app/history/finish_field.hpp"
#include "app/projection/units_json.hpp"

namespace app::projection {
namespace {

// Stored as whole tenths: 873 reads as 87.3.
double points(const db::Statement& statement, int column) {
  return static_cast<double>(db::strict_int(statement, column)) / 10.0;
}

std::uint32_t count(const db::Statement& statement, int column) {
  return static_cast<std::uint32_t>(db::strict_int(statement, column));
}

}  // namespace

std::vector<PollRow> load_preseason_poll(db::Connection& connection, std::int64_t year) {
  // `s` is the season before the poll and `cur` the poll's own. Both are left joins, so a program
  // without either row stays in the poll. Without `cur` the conference falls back to the program's
  // present one, which keeps the inner join on conferences from dropping it.
  auto statement = connection.cached(
      "SELECT r.rank, p.id, p.school, c.abbrev, p.prestige, r.power, r.lineup, r.defense, "
      "r.rotation, r.bullpen, s.w, s.l, s.rpi_rank, s.finish "
      "FROM preseason_rankings r JOIN programs p ON p.id = r.program_id "
      "LEFT JOIN seasons s ON s.program_id = r.program_id AND s.year = r.year - 1 "
      "LEFT JOIN seasons cur ON cur.program_id = r.program_id AND cur.year = r.year "
      "JOIN conferences c ON c.id = COALESCE(cur.conference_id, p.conference_id) "
      "WHERE r.year = ?1 ORDER BY r.rank");
  statement->bind(1, year);
  std::vector<PollRow> rows;
  while (statement->step()) {
    PollRow row;
    row.rank = count(*statement, 0);
    row.program_id = db::strict_int(*statement, 1);
    row.school = db::strict_text(*statement, 2);
    row.conference = db::strict_text(*statement, 3);
    row.prestige = db::strict_int(*statement, 4);
    row.power = points(*statement, 5);
    row.units = {points(*statement, 6), points(*statement, 7), points(*statement, 8),
                 points(*statement, 9)};
    // Null wins stand for no season before, and `last` stays empty. Once wins are there, losses
    // and finish are read as required values; only the RPI rank may be missing by itself.
    if (!statement->is_null(10)) {
      PollLastSeason last;
      last.w = count(*statement, 10);
      last.l = count(*statement, 11);
      if (!statement->is_null(12)) last.rpi_rank = count(*statement, 12);
      last.finish = engine::history::read_stored_finish(db::strict_text(*statement, 13));
      row.last = last;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

Json poll_row_json(const PollRow& row) {
  Json json = Json::object();
  json["rank"] = row.rank;
  json["program_id"] = row.program_id;
  json["school"] = row.school;
  json["conference"] = row.conference;
  json["prestige"] = row.prestige;
  json["power"] = row.power;
  write_units_field(json, row.units);
  // The key is written either way, as null when there was no season before.
  if (row.last) {
    Json last = Json::object();
    last["w"] = row.last->w;
    last["l"] = row.last->l;
    last["rpi_rank"] = or_null(row.last->rpi_rank);
    history::write_finish_field(last, "finish", row.last->finish);
    json["last"] = std::move(last);
  } else {
    json["last"] = nullptr;
  }
  return json;
}

}  // namespace app::projection
