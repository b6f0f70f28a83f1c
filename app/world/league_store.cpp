/*
 * Writes conferences and programs row by row through bound statements and hands back the ids
 * SQLite assigned, so a conference goes in before the programs that carry its id. Naming, tiers,
 * personas and reserves are updates on rows that already exist, and an UPDATE that matches no row
 * inserts nothing. The remaining functions read programs back or fill in default colours.
 */
#include "app/world/league_store.hpp"

#include "app/db/rows.hpp"
#include "engine/universe/naming.hpp"

namespace app::world {

std::int64_t insert_conference(db::Transaction& transaction,
                               const engine::universe::Conference& conference) {
  db::Connection& connection = transaction.connection();
  auto statement = connection.cached("INSERT INTO conferences (name, abbrev) VALUES (?1, ?2)");
  statement->bind_all(conference.name, conference.abbrev).run();
  // The row id belongs to the connection, not the statement, so it must be read before anything
  // else inserts on this connection.
  return sqlite3_last_insert_rowid(connection.handle());
}

std::int64_t insert_program(db::Transaction& transaction, std::int64_t conference_id,
                            const engine::universe::Program& program, std::int64_t roster_limit) {
  db::Connection& connection = transaction.connection();
  auto statement = connection.cached(
      "INSERT INTO programs (conference_id, school, nickname, city, state, lat, lon, prestige,"
      " roster_limit, primary_color, secondary_color)"
      " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)");
  statement
      ->bind_all(conference_id, program.school, program.nickname, program.city, program.state,
                 program.lat, program.lon, static_cast<std::int64_t>(program.prestige),
                 roster_limit, program.primary, program.secondary)
      .run();
  return sqlite3_last_insert_rowid(connection.handle());
}

void write_universe_naming(db::Transaction& transaction,
                           const engine::universe::Universe& universe) {
  auto statement =
      transaction.connection().prepare("UPDATE game SET universe = ?1, naming = ?2 WHERE id = 1");
  statement.bind_all(universe.name, engine::universe::naming_json(universe.naming).dump()).run();
}

void store_conference_tiers(db::Connection& connection,
                            std::span<const engine::universe::Conference> ladder) {
  auto statement = connection.prepare("UPDATE conferences SET tier = ?1 WHERE abbrev = ?2");
  std::int64_t tier = 1;
  for (const auto& conference : ladder) {
    // One prepared statement serves the whole ladder, so it is reset before each new binding. The
    // third conference gets tier 3; conferences outside the ladder keep the tier they had.
    statement.reset();
    statement.bind_all(tier++, conference.abbrev).run();
  }
}

std::vector<ProgramHome> load_program_homes(db::Connection& connection) {
  // The column order must follow the fields of ProgramHome, which is filled by position.
  auto statement = connection.prepare("SELECT id, prestige, state FROM programs ORDER BY id");
  std::vector<ProgramHome> programs;
  while (statement.step())
    programs.push_back({db::strict_int(statement, 0), db::strict_int(statement, 1),
                        db::strict_text(statement, 2)});
  return programs;
}

void set_persona_and_reserves(db::Transaction& transaction, std::int64_t program_id,
                              engine::Persona persona, std::int64_t reserves) {
  auto statement = transaction.connection().cached(
      "UPDATE programs SET persona = ?1, reserves = ?2 WHERE id = ?3");
  statement->bind_all(engine::persona_name(persona), reserves, program_id).run();
}

bool has_programs(db::Connection& connection) {
  // EXISTS yields 0 or 1 and can stop at the first row, so the table is not counted.
  return connection.query_int("SELECT EXISTS (SELECT 1 FROM programs)") != 0;
}

std::int64_t fill_missing_colors(db::Connection& connection) {
  // Only the primary colour decides: a row without one has its secondary replaced as well, and a
  // row with one is left alone. A second run therefore changes nothing.
  auto statement = connection.prepare(
      "UPDATE programs SET primary_color = ?1, secondary_color = ?2 WHERE primary_color IS NULL");
  statement.bind_all(kDefaultPrimaryColor, kDefaultSecondaryColor).run();
  // Counts the rows of the latest completed change on this connection, so no other write may come
  // between.
  return sqlite3_changes(connection.handle());
}

}  // namespace app::world
