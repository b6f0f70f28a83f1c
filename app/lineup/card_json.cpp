/*
 * Reads lineup cards, slot lists and pregame choices from JSON into engine structs. Each record
 * has a field table, and the reader calls back with a field's index in that table and its value;
 * the callback picks the member by that index. Small readers for ids, positions and slots are
 * shared, so a card's order and a pregame order are read alike.
 */
#include "app/lineup/card_json.hpp"

#include <array>

#include "engine/parse_error.hpp"

namespace app::lineup {
namespace {

using engine::JsonField;
using engine::JsonValue;

// The order of entries in these tables is part of the logic: the callbacks below test the index,
// so moving an entry means changing its branch too.
constexpr std::array<JsonField, 2> kSlotFields = {{{"player_id"}, {"position"}}};
constexpr std::array<JsonField, 3> kDepthFields = {
    {{"position"}, {"backup", false}, {"rest_below"}}};
constexpr std::array<JsonField, 5> kCardFields = {
    {{"order"}, {"rotation"}, {"closer", false}, {"setup", false}, {"depth", false}}};
constexpr std::array<JsonField, 2> kPregameFields = {{{"starter", false}, {"order", false}}};

// Null reads as no player; other values must be readable as an integer id.
std::optional<std::int64_t> read_optional_id(const JsonValue& value) {
  if (value.is_null()) return std::nullopt;
  return engine::read_json_integer<std::int64_t>(value);
}

std::int64_t read_id(const JsonValue& value) {
  return engine::read_json_integer<std::int64_t>(value);
}

engine::sim::Slot read_slot(const JsonValue& value) {
  engine::sim::Slot slot;
  engine::read_json_record(value, {"Slot", kSlotFields}, [&](size_t field, const JsonValue& v) {
    if (field == 0)
      slot.player_id = read_id(v);
    else
      slot.position = read_position_value(v);
  });
  return slot;
}

engine::sim::Depth read_depth(const JsonValue& value) {
  engine::sim::Depth depth;
  engine::read_json_record(value, {"Depth", kDepthFields}, [&](size_t field, const JsonValue& v) {
    // Indexes follow kDepthFields: 0 is position, 1 is backup and the remaining one, 2, is
    // rest_below.
    if (field == 0)
      depth.position = read_position_value(v);
    else if (field == 1)
      depth.backup = read_optional_id(v);
    else
      depth.rest_below = engine::read_json_integer<std::uint8_t>(v);
  });
  return depth;
}

}  // namespace

// An unknown position code is rethrown as a JSON failure tied to this value, so callers handle a
// single kind of error.
engine::Position read_position_value(const JsonValue& value) {
  const std::string& code = engine::read_json_string(value);
  try {
    return engine::parse_position(code);
  } catch (const engine::ParseError& error) {
    engine::json_fail_after(value, error.what());
  }
}

std::vector<engine::sim::Slot> read_slot_list(const JsonValue& value) {
  return engine::read_json_list(value, read_slot);
}

engine::sim::LineupCard read_lineup_card(const JsonValue& value) {
  engine::sim::LineupCard card;
  engine::read_json_record(value, {"LineupCard", kCardFields},
                           [&](size_t field, const JsonValue& v) {
                             switch (field) {
                               case 0:
                                 card.order = read_slot_list(v);
                                 break;
                               case 1:
                                 card.rotation = engine::read_json_list(v, read_id);
                                 break;
                               case 2:
                                 card.closer = read_optional_id(v);
                                 break;
                               case 3:
                                 card.setup = read_optional_id(v);
                                 break;
                               // Stands for index 4, depth. A sixth entry in kCardFields would
                               // also land here unless it gets its own case.
                               default:
                                 card.depth = engine::read_json_list(v, read_depth);
                             }
                           });
  return card;
}

// The length test applies to the array form alone: an array of one element fails with "invalid
// length 1, expected struct Pregame with 2 elements", while an object goes straight to the record
// reader.
Pregame read_pregame(const JsonValue& value) {
  // The array form names both values, like the object form's fields in order.
  if (value.is_array() && value.items().size() < kPregameFields.size())
    engine::json_fail_after(value, "invalid length " + std::to_string(value.items().size()) +
                                       ", expected struct Pregame with 2 elements");
  Pregame pick;
  engine::read_json_record(value, {"Pregame", kPregameFields},
                           [&](size_t field, const JsonValue& v) {
                             // Null is accepted for both fields: read_optional_id turns it into no
                             // starter, and a null order is skipped, leaving pick.order as
                             // constructed.
                             if (field == 0)
                               pick.starter = read_optional_id(v);
                             else if (!v.is_null())
                               pick.order = read_slot_list(v);
                           });
  return pick;
}

}  // namespace app::lineup
