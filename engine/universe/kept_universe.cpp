/*
 * Puts a universe's texts and colors in the form they are stored in, then checks the result.
 * kept_universe runs in_kept_form first and returns either that universe or the first problem
 * found.
 */
#include "engine/universe/kept_universe.hpp"

#include "engine/text.hpp"
#include "engine/typed_name.hpp"
#include "engine/universe/conference_reference.hpp"
#include "engine/universe/universe_files.hpp"
#include "engine/universe/validate.hpp"

namespace engine::universe {

Universe in_kept_form(Universe universe) {
  auto keep = [](std::string& text) { text = kept_name(text); };
  // Only the universe's own name also loses a leading byte-order mark; the other texts go through
  // kept_name.
  universe.name = kept_typed_name(universe.name);
  for (Conference& conference : universe.conferences) {
    keep(conference.abbrev);
    keep(conference.name);
  }
  for (Program& program : universe.programs) {
    for (std::string* text :
         {&program.conference, &program.school, &program.nickname, &program.city, &program.state})
      keep(*text);
    program.primary = kept_color(program.primary, DEFAULT_PRIMARY_COLOR);
    program.secondary = kept_color(program.secondary, DEFAULT_SECONDARY_COLOR);
  }
  for (std::string Naming::*title : kNamingFields) keep(universe.naming.*title);
  // Runs once the abbreviations are in kept form, so the spelling copied into the programs is the
  // final one.
  spell_references_as_abbreviations(universe);
  return universe;
}

std::variant<Universe, Problem> kept_universe(Universe universe) {
  Universe kept = in_kept_form(std::move(universe));
  // The rules see the kept texts, so what passes is exactly what is returned.
  if (auto problem = validate_universe(kept)) return std::move(*problem);
  if (auto message = universe_name_problem(kept.name))
    return Problem{std::nullopt, std::nullopt, std::move(*message)};
  return kept;
}

}  // namespace engine::universe
