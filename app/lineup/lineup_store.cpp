/*
 * Loads and saves lineup cards as rows: one table holds the order, the rotation, the closer and
 * the setup man, told apart by a kind column, the other holds the depth rows. Loading runs the two
 * queries one after the other and folds both into a map by program id. Validation builds on that
 * load and keeps the cards that resolve against their rosters. Storing clears a program's rows in
 * both tables before inserting the new ones, within a transaction the caller owns.
 */
#include "app/lineup/lineup_store.hpp"

#include <variant>

#include "app/db/rows.hpp"
#include "app/save/stored_position.hpp"

namespace app::lineup {
namespace {

// A null ?1 turns the filter off, so one statement serves a single program as well as all of them.
// The lists are rebuilt by appending, and sorting by slot is what restores their order.
constexpr const char* kCardRows =
    "SELECT program_id, kind, player_id, position FROM lineup_cards\n"
    "WHERE ?1 IS NULL OR program_id = ?1 ORDER BY program_id, kind, slot";
constexpr const char* kDepthRows =
    "SELECT program_id, position, player_id, rest_below FROM depth_charts\n"
    "WHERE ?1 IS NULL OR program_id = ?1 ORDER BY program_id, position";

constexpr const char* kDeleteCardRows = "DELETE FROM lineup_cards WHERE program_id = ?1";
constexpr const char* kDeleteDepthRows = "DELETE FROM depth_charts WHERE program_id = ?1";
constexpr const char* kInsertCardRow =
    "INSERT INTO lineup_cards (program_id, kind, slot, player_id, position) "
    "VALUES (?1, ?2, ?3, ?4, ?5)";
constexpr const char* kInsertDepthRow =
    "INSERT INTO depth_charts (program_id, position, player_id, rest_below) "
    "VALUES (?1, ?2, ?3, ?4)";

void run_for_program(db::Connection& connection, const char* sql, std::int64_t program) {
  auto statement = connection.cached(sql);
  statement->bind(1, program).run();
}

}  // namespace

std::map<std::int64_t, engine::sim::LineupCard> load_saved_card(
    db::Connection& connection, std::optional<std::int64_t> program) {
  std::map<std::int64_t, engine::sim::LineupCard> cards;
  {
    auto rows = connection.cached(kCardRows);
    rows->bind(1, program);
    while (rows->step()) {
      // operator[] creates an empty card at a program's first row; later rows of that program add
      // to the same one.
      engine::sim::LineupCard& card = cards[db::strict_int(*rows, 0)];
      const std::string kind = db::strict_text(*rows, 1);
      const std::int64_t player = db::strict_int(*rows, 2);
      // Rotation and order rows append, setup and closer rows overwrite, so of two closer rows the
      // last one read would stay. The final branch takes every kind not named above it as the
      // closer.
      if (kind == "rotation")
        card.rotation.push_back(player);
      else if (kind == "order")
        card.order.push_back({player, save::read_position(db::strict_text(*rows, 3))});
      else if (kind == "setup")
        card.setup = player;
      else
        card.closer = player;
    }
  }
  auto rows = connection.cached(kDepthRows);
  rows->bind(1, program);
  while (rows->step()) {
    const engine::Position position = save::read_position(db::strict_text(*rows, 1));
    engine::sim::LineupCard& card = cards[db::strict_int(*rows, 0)];
    engine::sim::Depth depth{position, std::nullopt, 0};
    // A null player id is a depth row without a backup and leaves the optional empty.
    if (!rows->is_null(2)) depth.backup = db::strict_int(*rows, 2);
    // The table keeps rest_below within 0..100.
    depth.rest_below = static_cast<std::uint8_t>(db::strict_int(*rows, 3));
    card.depth.push_back(depth);
  }
  return cards;
}

std::map<std::int64_t, engine::sim::ResolvedCard> load_valid_cards(db::Connection& connection,
                                                                   const RosterMap& rosters) {
  std::map<std::int64_t, engine::sim::ResolvedCard> valid;
  for (auto& [program, card] : load_saved_card(connection, std::nullopt)) {
    const auto roster = rosters.find(program);
    if (roster == rosters.end()) continue;
    auto checked = engine::sim::validate_card(card, roster->second);
    if (auto* resolved = std::get_if<engine::sim::ResolvedCard>(&checked))
      valid.emplace(program, std::move(*resolved));
  }
  return valid;
}

void store_card(db::Transaction& transaction, std::int64_t program,
                const engine::sim::LineupCard& card) {
  db::Connection& connection = transaction.connection();
  run_for_program(connection, kDeleteCardRows, program);
  run_for_program(connection, kDeleteDepthRows, program);
  {
    auto insert = connection.cached(kInsertCardRow);
    // The slot is the list index from 0, so the third batter is stored with slot 2, and the single
    // closer and setup rows with 0. The reset after each run readies the one cached statement for
    // the next bind.
    const auto add = [&](const char* kind, std::size_t slot, std::int64_t player,
                         std::optional<std::string_view> position) {
      insert->bind_all(program, kind, static_cast<std::int64_t>(slot), player, position).run();
      insert->reset();
    };
    for (std::size_t i = 0; i < card.order.size(); ++i)
      add("order", i, card.order[i].player_id, engine::position_name(card.order[i].position));
    for (std::size_t i = 0; i < card.rotation.size(); ++i)
      add("rotation", i, card.rotation[i], std::nullopt);
    if (card.closer) add("closer", 0, *card.closer, std::nullopt);
    if (card.setup) add("setup", 0, *card.setup, std::nullopt);
  }
  auto insert = connection.cached(kInsertDepthRow);
  for (const engine::sim::Depth& depth : card.depth) {
    insert
        ->bind_all(program, engine::position_name(depth.position), depth.backup,
                   static_cast<std::int64_t>(depth.rest_below))
        .run();
    insert->reset();
  }
}

void delete_card(db::Connection& connection, std::int64_t program) {
  run_for_program(connection, kDeleteCardRows, program);
  run_for_program(connection, kDeleteDepthRows, program);
}

}  // namespace app::lineup
