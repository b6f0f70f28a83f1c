/*
 * Supplies the fixed sets of display titles and turns a Naming into JSON and back. Reading goes
 * through read_naming, which starts from the default titles and overwrites those the value gives,
 * so a title left out still has text. Reader and writer step through kNamingKeys and kNamingFields
 * by one shared index, so the two tables must stay in the same order. resolve_save_naming merges
 * the real titles in while the value is still JSON, because once it is a Naming a filled-in
 * default looks just like a stored title.
 */
#include "engine/universe/naming.hpp"

#include "engine/internal_error.hpp"

namespace engine::universe {

namespace {

// Carried as the text of a universe file; only its "naming" member is used.
constexpr std::string_view kRealWorldText = R"({
  "name": "Real World 2027",
  "naming": {
    "playoff": "NCAA Tournament",
    "series": "College World Series",
    "series_short": "CWS",
    "series_trip": "Omaha",
    "finals": "CWS Finals",
    "player_of_year": "Player of the Year",
    "pitcher_of_year": "Pitcher of the Year",
    "freshman_of_year": "Freshman of the Year",
    "coach_of_year": "Coach of the Year",
    "all_american": "All-American",
    "all_conference": "All-Conference",
    "gold_glove": "Gold Glove",
    "silver_slugger": "Silver Slugger"
  }
}
)";

// Every title is optional: one left out keeps its default.
constexpr std::array<JsonField, kNamingTitleCount> kNamingRecordFields = [] {
  std::array<JsonField, kNamingTitleCount> fields{};
  for (size_t i = 0; i < kNamingKeys.size(); ++i) fields[i] = {kNamingKeys[i], false};
  return fields;
}();

}  // namespace

Naming default_naming() {
  // The titles are matched to Naming's members by position alone. All are strings, so two in the
  // wrong order would still compile.
  return Naming{"National Tournament", "Championship Series",  "Championship Series",
                "Championship Series", "National Finals",      "Player of the Year",
                "Pitcher of the Year", "Freshman of the Year", "Coach of the Year",
                "All-National",        "All-Conference",       "Fielding Award",
                "Hitting Award"};
}

nlohmann::ordered_json real_world_naming_member() {
  try {
    const auto text = parse_json(kRealWorldText);
    return text.contains("naming") ? text.at("naming") : nlohmann::ordered_json();
  } catch (const JsonReadError&) {
    internal_error("real naming is valid");
  }
}

Naming real_world_naming() {
  try {
    return deserialize_naming(real_world_naming_member());
  } catch (const JsonReadError&) {
    internal_error("real naming is valid");
  }
}

Naming read_naming(const JsonValue& value) {
  Naming naming = default_naming();
  read_json_record(value, {"Naming", kNamingRecordFields, true},
                   [&](size_t field, const JsonValue& title) {
                     // The field number is a position in kNamingRecordFields, which copies the
                     // order of kNamingKeys, so it also picks the right member pointer.
                     naming.*kNamingFields[field] = read_json_string(title);
                   });
  return naming;
}

Naming deserialize_naming(const nlohmann::ordered_json& value) {
  return read_naming(json_value_from(value));
}

nlohmann::ordered_json naming_json(const Naming& naming) {
  // ordered_json keeps keys in the order of insertion; the plain json type would sort them by
  // name.
  auto json = nlohmann::ordered_json::object();
  for (size_t i = 0; i < kNamingTitleCount; ++i)
    json[std::string(kNamingKeys[i])] = naming.*kNamingFields[i];
  return json;
}

void serialize_naming(const Naming& naming, std::string& out) { out += naming_json(naming).dump(); }

Naming resolve_save_naming(std::optional<std::string_view> stored,
                           std::optional<std::string_view> universe) {
  // An absent universe compares unequal to any text, so a save without one counts as not
  // real-world.
  const bool real_world = universe == kRealWorldUniverse;
  if (!stored) return real_world ? real_world_naming() : default_naming();

  auto value = parse_json(*stored);
  // Only an object can be filled in by key; an array or any other value goes to deserialize_naming
  // as it is.
  if (real_world && value.is_object()) {
    const auto real = real_world_naming_member();
    if (real.is_object()) {
      // Stored titles win: {"playoff": "Big Dance"} keeps its playoff and gains "series": "College
      // World Series" and the rest.
      for (const auto& [key, title] : real.items())
        if (!value.contains(key)) value[key] = title;
    }
  }
  return deserialize_naming(value);
}

void apply_real_world_library_rule(Naming& naming, std::string_view universe_name) {
  if (universe_name != kRealWorldUniverse) return;
  const Naming defaults = default_naming();
  // The test is on the text, so a title typed in as "Fielding Award" is replaced as well, while
  // "Best Glove" stays.
  if (naming.gold_glove == defaults.gold_glove) naming.gold_glove = "Gold Glove";
  if (naming.silver_slugger == defaults.silver_slugger) naming.silver_slugger = "Silver Slugger";
}

std::string with_the(std::string_view title) {
  // More than four characters are required so that something is left after the cut: "The " alone
  // is kept whole. The space is part of the match, so "Theory Cup" becomes "the Theory Cup".
  if (title.size() > 4 && (title[0] == 'T' || title[0] == 't') && title.substr(1, 3) == "he ")
    title.remove_prefix(4);
  return "the " + std::string(title);
}

}  // namespace engine::universe
