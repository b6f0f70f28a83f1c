/*
 * Converts the league rules to and from JSON. Writing emits the nine values under fixed keys;
 * reading hands each value to a switch by its position in kRuleFields. A new rule therefore needs
 * an entry in the key table, a case in the switch and a line in serialize_rules, all in matching
 * order.
 */
#include "engine/rules.hpp"

#include <array>
#include <nlohmann/json.hpp>

#include "engine/json_read.hpp"

namespace engine {
namespace {

// Indexed by the enum's value in both directions, so the order must match ConferenceTournaments;
// swapping two entries would change the meaning of rules already saved.
constexpr std::array<std::string_view, 3> kTournamentTexts = {"standard", "four_team", "none"};

// An entry's place here is its case number in read_rules.
constexpr std::array<JsonField, 9> kRuleFields = {{
    {"field", false},
    {"automatic_bids", false},
    {"conference_tournaments", false},
    {"hosting_standards", false},
    {"conference_weekends", false},
    {"midweek_games", false},
    {"coach_firing", false},
    {"conference_invites", false},
    {"promotion", false},
}};

}  // namespace

std::string_view conference_tournaments_text(ConferenceTournaments value) {
  // A value beyond the three names makes at() throw std::out_of_range.
  return kTournamentTexts.at(static_cast<std::size_t>(value));
}

std::string serialize_rules(const Rules& rules) {
  // The ordered type keeps insertion order, where the plain json type would sort the keys.
  nlohmann::ordered_json json;
  json["field"] = rules.field;
  json["automatic_bids"] = rules.automatic_bids;
  json["conference_tournaments"] = conference_tournaments_text(rules.conference_tournaments);
  json["hosting_standards"] = rules.hosting_standards;
  json["conference_weekends"] = rules.conference_weekends;
  json["midweek_games"] = rules.midweek_games;
  json["coach_firing"] = rules.coach_firing;
  json["conference_invites"] = rules.conference_invites;
  json["promotion"] = rules.promotion;
  return json.dump();
}

Rules parse_rules(std::string_view text) { return read_rules(parse_json_value(text)); }

Rules read_rules(const JsonValue& value) {
  // Starts from the defaults, so a key the input lacks leaves its member at the default.
  Rules rules;
  read_json_record(
      value, JsonRecord{"Rules", kRuleFields}, [&](std::size_t field, const JsonValue& item) {
        switch (field) {
          case 0:
            rules.field = read_json_integer<std::uint64_t>(item);
            break;
          case 1:
            rules.automatic_bids = read_json_bool(item);
            break;
          case 2:
            rules.conference_tournaments =
                static_cast<ConferenceTournaments>(read_json_variant(item, kTournamentTexts));
            break;
          case 3:
            rules.hosting_standards = read_json_bool(item);
            break;
          case 4:
            rules.conference_weekends = read_json_integer<std::int32_t>(item);
            break;
          case 5:
            rules.midweek_games = read_json_bool(item);
            break;
          case 6:
            rules.coach_firing = read_json_bool(item);
            break;
          case 7:
            rules.conference_invites = read_json_bool(item);
            break;
          case 8:
            rules.promotion = read_json_integer<std::uint8_t>(item);
            break;
        }
      });
  return rules;
}

}  // namespace engine
