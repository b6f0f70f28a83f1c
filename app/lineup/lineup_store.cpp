#include "app/lineup/lineup_store.hpp"

#include <variant>

#include "app/db/rows.hpp"
#include "app/save/stored_position.hpp"

namespace app::lineup {
namespace {

constexpr const char* kCardRows =
    "SELECT program_id, kind, player_id, position FROM lineup_cards\n"
    "WHERE ?1 IS NULL OR program_id = ?1 ORDER BY program_id, kind, slot";
constexpr const char* kDepthRows =
    "SELECT program_id, position, player_id, rest_below FROM depth_charts\n"
    "WHERE ?1 IS NULL OR program_id = ?1 ORDER BY program_id, position";

}  // namespace

std::map<std::int64_t, engine::sim::LineupCard> load_saved_card(
    db::Connection& connection, std::optional<std::int64_t> program) {
  std::map<std::int64_t, engine::sim::LineupCard> cards;
  {
    auto rows = connection.cached(kCardRows);
    rows->bind(1, program);
    while (rows->step()) {
      engine::sim::LineupCard& card = cards[db::strict_int(*rows, 0)];
      const std::string kind = db::strict_text(*rows, 1);
      const std::int64_t player = db::strict_int(*rows, 2);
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

}  // namespace app::lineup
