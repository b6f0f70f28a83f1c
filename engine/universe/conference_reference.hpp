#pragma once
// How a program names its conference: by a text that reads like the conference's abbreviation
// (same_name_key, the rule two abbreviations are compared by), kept in the abbreviation's own
// form so that what is stored names it byte for byte.
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/universe/universe.hpp"

namespace engine::universe {

// The index of the conference the reference names: the first whose abbreviation is the same
// bytes, else the first whose abbreviation reads alike; none when no abbreviation reads alike.
// The exact match first keeps older files, which may hold two abbreviations that read alike,
// naming each conference as they did.
std::optional<size_t> referenced_conference(const std::vector<Conference>& conferences,
                                            std::string_view reference);

// Every program's conference written as the abbreviation it names; a reference that names none
// is left as it is, for validate_universe to refuse.
void spell_references_as_abbreviations(Universe& universe);

}  // namespace engine::universe
