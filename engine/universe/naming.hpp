#pragma once
// A universe's thirteen display titles: its national tournament, the final stages and the
// awards. The field order is the key order of every written form and the element order of
// the array form.
//
// Three namings are fixed: the default one (which fills every title a JSON text leaves out),
// the one of the retired universe "Real World 2027" (still used by saves made before
// universes existed), and those inside the shipped universes' own files.
#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json_read.hpp"

namespace engine::universe {

struct Naming {
  std::string playoff;
  std::string series;
  std::string series_short;
  std::string series_trip;
  std::string finals;
  std::string player_of_year;
  std::string pitcher_of_year;
  std::string freshman_of_year;
  std::string coach_of_year;
  std::string all_american;
  std::string all_conference;
  std::string gold_glove;
  std::string silver_slugger;

  bool operator==(const Naming&) const = default;
};

inline constexpr size_t kNamingTitleCount = 13;

// The keys in record order.
inline constexpr std::array<std::string_view, kNamingTitleCount> kNamingKeys = {
    "playoff",        "series",          "series_short",     "series_trip",   "finals",
    "player_of_year", "pitcher_of_year", "freshman_of_year", "coach_of_year", "all_american",
    "all_conference", "gold_glove",      "silver_slugger"};

// The fields in record order, matching kNamingKeys.
inline constexpr std::array<std::string Naming::*, kNamingTitleCount> kNamingFields = {
    &Naming::playoff,         &Naming::series,           &Naming::series_short,
    &Naming::series_trip,     &Naming::finals,           &Naming::player_of_year,
    &Naming::pitcher_of_year, &Naming::freshman_of_year, &Naming::coach_of_year,
    &Naming::all_american,    &Naming::all_conference,   &Naming::gold_glove,
    &Naming::silver_slugger,
};

// The universe that saves made before universes existed were built from.
inline constexpr std::string_view kRealWorldUniverse = "Real World 2027";

Naming default_naming();

// The "Real World 2027" titles, read from the embedded universe text. A failure to read it
// is an InternalError "real naming is valid".
Naming real_world_naming();

// The embedded text's "naming" member as a generic value (null if it had none).
nlohmann::ordered_json real_world_naming_member();

// Reads a naming, starting from the default titles: an object of title keys (any order;
// other keys, repeated keys and non-string values refused) or an array of up to 13 titles in
// record order. Anything else is refused as "expected struct Naming". Throws JsonReadError,
// positioned when the value came from text.
Naming read_naming(const JsonValue& value);
Naming deserialize_naming(const nlohmann::ordered_json& value);

// The thirteen keys in record order.
nlohmann::ordered_json naming_json(const Naming& naming);

// Appends the compact JSON object (no spaces, keys in record order) to out.
void serialize_naming(const Naming& naming, std::string& out);

// The naming a save shows, from its game row's `naming` and `universe` columns (nullopt for
// NULL). No stored naming: the "Real World 2027" titles for that universe, else the
// defaults. A stored naming of a "Real World 2027" save first takes the real titles for the
// keys it lacks, so old saves never show default titles. Throws JsonReadError when the text
// is not JSON (with its position) or not a naming.
Naming resolve_save_naming(std::optional<std::string_view> stored,
                           std::optional<std::string_view> universe);

// For a library universe named exactly "Real World 2027": default fielding and hitting award
// titles become "Gold Glove" and "Silver Slugger". Other titles and universes are untouched.
void apply_real_world_library_rule(Naming& naming, std::string_view universe_name);

// "the " and the title, whose own leading "The " (a title such as "The Road Classic") gives way
// to it, so a sentence never reads "the The".
std::string with_the(std::string_view title);

}  // namespace engine::universe
