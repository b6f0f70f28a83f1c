#include "engine/universe/field_problems.hpp"

#include <algorithm>
#include <array>
#include <set>

#include "engine/typed_name.hpp"
#include "engine/universe/validate.hpp"

namespace engine::universe {

namespace {

// Values every rule takes, put in place of a field that is already reported or not yet probed.
constexpr const char* kFineText = "x";
constexpr const char* kFineColor = "#000000";
// Each is put in as a whole string: GCC 12 at -O3 reads copying one into a field's old text as
// an overflow (-Wstringop-overflow).

// A text that reads like none a record of the universe uses, so a stand-in collides with nothing.
std::string unused_text(std::string_view stem, const std::vector<std::string>& used) {
  for (size_t n = 1;; ++n) {
    std::string candidate(stem);
    candidate += std::to_string(n);
    if (std::none_of(used.begin(), used.end(), [&](const std::string& u) {
          return same_name_key(u) == same_name_key(candidate);
        }))
      return candidate;
  }
}

// The program's fields in the order of its JSON form, each set to a fine value.
using ProgramField = void (*)(Program& program);
constexpr std::array<std::pair<const char*, ProgramField>, 9> kProgramFields = {{
    {"school", [](Program& p) { p.school = std::string(kFineText); }},
    {"nickname", [](Program& p) { p.nickname = std::string(kFineText); }},
    {"city", [](Program& p) { p.city = std::string(kFineText); }},
    {"state", [](Program& p) { p.state = std::string(kFineText); }},
    {"lat", [](Program& p) { p.lat = 0.0; }},
    {"lon", [](Program& p) { p.lon = 0.0; }},
    {"prestige", [](Program& p) { p.prestige = 0; }},
    {"primary", [](Program& p) { p.primary = std::string(kFineColor); }},
    {"secondary", [](Program& p) { p.secondary = std::string(kFineColor); }},
}};

// The first field, in form order, that breaks the program's rules with every later field fine,
// and the rule's message for it: the program's own texts up to that field are in the message.
std::optional<std::pair<std::string, std::string>> first_program_problem(const Program& program) {
  if (!validate_program_fields(program)) return std::nullopt;
  for (size_t shown = 1; shown <= kProgramFields.size(); ++shown) {
    Program probe = program;
    for (size_t later = shown; later < kProgramFields.size(); ++later)
      kProgramFields[later].second(probe);
    if (auto message = validate_program_fields(probe))
      return std::pair{std::string(kProgramFields[shown - 1].first), *message};
  }
  return std::nullopt;  // unreachable: with every field its own, the rule fails above
}

}  // namespace

FieldProblems find_field_problems(const Universe& universe) {
  FieldProblems found;
  // The problems found are set aside in a copy, so the universe's other rules can be reached.
  Universe rest = universe;

  std::vector<std::string> abbrevs;
  for (const Conference& c : universe.conferences) abbrevs.push_back(c.abbrev);
  std::set<std::string> kept_abbrevs;
  for (size_t i = 0; i < universe.conferences.size(); ++i) {
    const Conference& conference = universe.conferences[i];
    auto message = validate_conference_abbrev(conference);
    bool abbrev_fails =
        message && validate_conference_abbrev({conference.abbrev, kFineText}).has_value();
    // An abbreviation that reads like an earlier one (older files kept "ÄBC" beside "äbc") sits
    // at the later one.
    if (!abbrev_fails)
      if (auto twice = repeated_abbrev(conference, kept_abbrevs)) {
        message = std::move(twice);
        abbrev_fails = true;
      }
    if (!message) continue;
    found.fields.push_back(
        {ProblemRecord::Conference, i, abbrev_fails ? "abbrev" : "name", std::move(*message)});
    Conference& stand_in = rest.conferences[i];
    stand_in.name = std::string(kFineText);
    if (abbrev_fails) {
      stand_in.abbrev = unused_text("C", abbrevs);
      abbrevs.push_back(stand_in.abbrev);
      for (Program& p : rest.programs)
        if (p.conference == conference.abbrev) p.conference = stand_in.abbrev;
    }
  }

  std::vector<std::string> schools;
  for (const Program& p : universe.programs) schools.push_back(p.school);
  std::set<std::string> kept_schools;
  for (size_t i = 0; i < universe.programs.size(); ++i) {
    auto problem = first_program_problem(universe.programs[i]);
    // A school twice (in older files, once in each normal form) sits at the later one.
    if (!problem)
      if (auto twice = repeated_school(universe.programs[i], kept_schools))
        problem = std::pair{std::string("school"), std::move(*twice)};
    if (!problem) continue;
    found.fields.push_back(
        {ProblemRecord::Program, i, std::move(problem->first), std::move(problem->second)});
    Program& stand_in = rest.programs[i];
    for (const auto& [key, set_fine] : kProgramFields) set_fine(stand_in);
    stand_in.school = unused_text("P", schools);
    schools.push_back(stand_in.school);
  }

  found.rest = validate_universe(rest);
  if (found.rest) {
    // The name is the one rule left that sits at a field: the name the universe is saved under.
    Universe renamed = rest;
    renamed.name = std::string(kFineText);
    auto without_name = validate_universe(renamed);
    if (without_name != found.rest) {
      found.fields.push_back({ProblemRecord::Universe, 0, "name", found.rest->message});
      found.rest = std::move(without_name);
    }
  }
  return found;
}

nlohmann::ordered_json field_problems_json(const std::vector<FieldProblem>& problems) {
  static constexpr const char* kRecords[] = {"universe", "conference", "program"};
  auto out = nlohmann::ordered_json::array();
  for (const FieldProblem& p : problems)
    out.push_back({{"record", kRecords[static_cast<size_t>(p.record)]},
                   {"index", p.index},
                   {"field", p.field},
                   {"message", p.message}});
  return out;
}

}  // namespace engine::universe
