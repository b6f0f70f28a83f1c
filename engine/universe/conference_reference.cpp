/*
 * Finds the conference a program's text refers to and rewrites that text as the conference's own
 * abbreviation. After spell_references_as_abbreviations, each reference that was resolved equals
 * an abbreviation byte for byte.
 */
#include "engine/universe/conference_reference.hpp"

#include <string>

#include "engine/typed_name.hpp"

namespace engine::universe {

std::optional<size_t> referenced_conference(const std::vector<Conference>& conferences,
                                            std::string_view reference) {
  for (size_t i = 0; i < conferences.size(); ++i)
    if (conferences[i].abbrev == reference) return i;
  // Reached only when no abbreviation matches exactly: with "ÄBC" at 0 and "äbc" at 1, the
  // reference "äbc" has already returned 1, where a single mixed loop would give 0.
  const std::string key = same_name_key(reference);
  if (key.empty()) return std::nullopt;  // a blank reference is a missing one
  for (size_t i = 0; i < conferences.size(); ++i)
    if (same_name_key(conferences[i].abbrev) == key) return i;
  return std::nullopt;
}

void spell_references_as_abbreviations(Universe& universe) {
  for (Program& program : universe.programs)
    if (auto index = referenced_conference(universe.conferences, program.conference))
      program.conference = universe.conferences[*index].abbrev;
}

}  // namespace engine::universe
