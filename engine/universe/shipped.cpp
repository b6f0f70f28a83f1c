/*
 * Looks up embedded universes by id and builds a checked Universe from a row's three texts. The
 * metadata is parsed first because the CSV reader needs the universe's name; the naming is then
 * laid over the default one that reader leaves. A fault at any step ends in internal_error instead
 * of being returned.
 */
#include "engine/universe/shipped.hpp"

#include "engine/internal_error.hpp"
#include "engine/json_read.hpp"
#include "engine/universe/universe_files.hpp"
#include "engine/universe/validate.hpp"

namespace engine::universe {

bool builtin_universe_ids(std::string_view id) { return find_shipped_universe(id) != nullptr; }

const ShippedUniverse* find_shipped_universe(std::string_view id) {
  // The row is taken by reference from a static table, so the returned pointer stays valid for the
  // rest of the run.
  for (const ShippedUniverse& row : shipped_universes())
    if (row.id == id) return &row;
  return nullptr;
}

Universe load_shipped_universes(const ShippedUniverse& row) {
  JsonValue meta;
  try {
    meta = parse_json_value(row.universe_json);
  } catch (const JsonReadError& error) {
    internal_error(std::string("shipped metadata is valid: ") + error.what());
  }

  // The last "name" wins, as for any generic JSON value.
  const JsonValue* name = nullptr;
  const JsonValue* naming = nullptr;
  if (meta.is_object()) {
    for (const auto& member : meta.members()) {
      if (member.key == "name") name = &member.value;
      if (member.key == "naming") naming = &member.value;
    }
  }
  if (name == nullptr || !name->is_string()) internal_error("shipped universes are named");

  auto parsed = parse_universe_files(name->string(), row.programs_csv, row.conferences_csv);
  if (auto* problem = std::get_if<Problem>(&parsed))
    internal_error("shipped universe is valid: " + problem_debug(*problem));
  Universe universe = std::get<Universe>(std::move(parsed));

  try {
    universe.naming = read_naming(naming != nullptr ? *naming : JsonValue{});
  } catch (const JsonReadError& error) {
    internal_error(std::string("shipped naming is valid: ") + error.what());
  }

  // parse_universe_files has already validated the universe, but with the default naming; this
  // second pass covers the titles set since then.
  if (auto problem = validate_universe(universe))
    internal_error("shipped names are valid: " + problem_debug(*problem));
  return universe;
}

}  // namespace engine::universe
