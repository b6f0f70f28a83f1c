/*
 * Converts a universe between parsed JSON and the engine's structs, in both directions. Reading
 * works from the top record down: each record is matched against a table of field names, and a
 * callback gets the index of the matched field and stores the member, with lists handed to the
 * reader of one conference or program. Writing builds the two arrays first, then the object around
 * them. Values are held to their JSON type only, so the rules of a universe have to be applied to
 * the result separately.
 */
#include "engine/universe/universe_json.hpp"

#include <array>

namespace engine::universe {

namespace {

// The position of each name is the index read_universe switches on. The false marks "naming" as
// the one member that may be absent.
constexpr std::array<JsonField, 4> kUniverseFields = {
    {{"name"}, {"naming", false}, {"conferences"}, {"programs"}}};
constexpr std::array<JsonField, 2> kConferenceFields = {{{"abbrev"}, {"name"}}};
// The order must match the cases in read_program, and the compiler can't check it: exchanging
// "lat" and "lon" here alone would still build and would swap the coordinates.
constexpr std::array<JsonField, 10> kProgramFields = {{{"conference"},
                                                       {"school"},
                                                       {"nickname"},
                                                       {"city"},
                                                       {"state"},
                                                       {"lat"},
                                                       {"lon"},
                                                       {"prestige"},
                                                       {"primary"},
                                                       {"secondary"}}};

Conference read_conference(const JsonValue& value) {
  Conference conference;
  read_json_record(value, {"Conference", kConferenceFields},
                   [&](size_t field, const JsonValue& member) {
                     (field == 0 ? conference.abbrev : conference.name) = read_json_string(member);
                   });
  return conference;
}

Program read_program(const JsonValue& value) {
  Program program;
  read_json_record(value, {"Program", kProgramFields}, [&](size_t field, const JsonValue& member) {
    switch (field) {
      case 0:
        program.conference = read_json_string(member);
        break;
      case 1:
        program.school = read_json_string(member);
        break;
      case 2:
        program.nickname = read_json_string(member);
        break;
      case 3:
        program.city = read_json_string(member);
        break;
      case 4:
        program.state = read_json_string(member);
        break;
      case 5:
        program.lat = read_json_f64(member);
        break;
      case 6:
        program.lon = read_json_f64(member);
        break;
      case 7:
        // The target type bounds the value to 0-255, so a prestige of 150 is read here and refused
        // only by validate_program_fields.
        program.prestige = read_json_integer<uint8_t>(member);
        break;
      case 8:
        program.primary = read_json_string(member);
        break;
      // This is index 9, "secondary". A field added to the table without a case of its own would
      // land here and overwrite the colour.
      default:
        program.secondary = read_json_string(member);
        break;
    }
  });
  return program;
}

}  // namespace

Universe read_universe(const JsonValue& value) {
  Universe universe;
  // Set before reading, because the callback for "naming" doesn't run when the key is absent.
  universe.naming = default_naming();
  read_json_record(value, {"Universe", kUniverseFields},
                   [&](size_t field, const JsonValue& member) {
                     switch (field) {
                       case 0:
                         universe.name = read_json_string(member);
                         break;
                       case 1:
                         universe.naming = read_naming(member);
                         break;
                       case 2:
                         universe.conferences = read_json_list(member, read_conference);
                         break;
                       default:
                         universe.programs = read_json_list(member, read_program);
                         break;
                     }
                   });
  return universe;
}

Universe deserialize_universe(const nlohmann::ordered_json& value) {
  // Converted first, so both entry points share one reader and its errors.
  return read_universe(json_value_from(value));
}

nlohmann::ordered_json universe_json(const Universe& universe) {
  // An explicit array, so that an empty list is written as [] and not as null.
  auto conferences = nlohmann::ordered_json::array();
  for (const Conference& c : universe.conferences)
    conferences.push_back({{"abbrev", c.abbrev}, {"name", c.name}});
  auto programs = nlohmann::ordered_json::array();
  for (const Program& p : universe.programs) {
    // A braced list of pairs that each start with a string becomes a JSON object, here with its
    // keys in the order of kProgramFields.
    programs.push_back({{"conference", p.conference},
                        {"school", p.school},
                        {"nickname", p.nickname},
                        {"city", p.city},
                        {"state", p.state},
                        {"lat", p.lat},
                        {"lon", p.lon},
                        {"prestige", p.prestige},
                        {"primary", p.primary},
                        {"secondary", p.secondary}});
  }
  // ordered_json keeps insertion order, so the order of these lines is the order of the output.
  return {{"name", universe.name},
          {"naming", naming_json(universe.naming)},
          {"conferences", std::move(conferences)},
          {"programs", std::move(programs)}};
}

}  // namespace engine::universe
