#pragma once
// The tier ladder of a league that promotes and relegates: the universe's programs dealt by
// prestige into tier conferences "T1" ("Tier 1", the top), "T2", ... of six to ten programs
// each (fewer than twelve programs form one tier). Pure.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/universe/universe.hpp"

namespace engine::promotion {

// Tier sizes from the top for n programs: one tier of n below 12; otherwise ceil(n/10) tiers,
// full tiers of 10 above S = ceil((10T - n) / 4) short tiers at the bottom that share the rest,
// the larger of them higher.
std::vector<std::size_t> tier_sizes(std::size_t n);

// The SplitMix64 key chain over the text's bytes (no seed or tag): a fixed, non-alphabetical
// order for schools of equal prestige. name_key("") = 0x9e3779b97f4a7c15.
std::uint64_t name_key(std::string_view text);

// The same name and naming, the conferences replaced by the tier conferences, and the programs
// in their input order, each with its tier's abbreviation. Programs are dealt by prestige
// (higher first), then name_key, then school bytes, then input order. Cannot fail.
universe::Universe tier_conferences(const universe::Universe& league);

}  // namespace engine::promotion
