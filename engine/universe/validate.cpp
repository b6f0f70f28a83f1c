/*
 * Checks a universe against the rules it must meet and brings colours to one form.
 * validate_universe goes from the titles and name to the program count, the conferences, the
 * programs and last the conference sizes, and wraps the first message it gets in a Problem. The
 * order carries meaning: a text is put plainly into a message only after its own checks have
 * passed, and is quoted before that. The duplicate checks keep their state in sets owned by the
 * caller, so one set must serve a whole universe.
 */
#include "engine/universe/validate.hpp"

#include <cmath>

#include "engine/caller_text.hpp"
#include "engine/text.hpp"
#include "engine/typed_name.hpp"
#include "engine/universe/conference_reference.hpp"

namespace engine::universe {

namespace {

bool is_blank(std::string_view text) { return trim_unicode(text).empty(); }

std::optional<std::string> check_titles(const Naming& naming) {
  for (size_t i = 0; i < kNamingTitleCount; ++i) {
    // Titles are reached through member pointers that share an index with kNamingKeys, so both
    // lists must keep the same order or a message names the wrong title.
    const std::string& title = naming.*kNamingFields[i];
    // The length is that of the title as given, outer spaces included: 100 code points pass and
    // 101 fail.
    if (is_blank(title) || code_point_count(title) > kMaxTitleLength ||
        has_invisible_character(title))
      return "naming." + std::string(kNamingKeys[i]) +
             " needs 1–100 characters without control characters";
  }
  return std::nullopt;
}

// The rule every text a universe holds meets, or none; the prefix names whose text it is.
std::optional<std::string> text_problem(std::string_view prefix, std::string_view key,
                                        std::string_view text, size_t bound) {
  // Looks at the untrimmed text, so the edges are covered as well.
  if (has_invisible_character(text))
    return std::string(prefix) + std::string(key) + " can't hold control or invisible characters";
  // Outer spaces don't count towards the bound: a nickname of 24 letters and two trailing spaces
  // passes a bound of 24.
  if (code_point_count(trim_unicode(text)) > bound)
    return std::string(prefix) + std::string(key) + " is " + std::to_string(bound) +
           " characters at most" + length_note(trim_unicode(text));
  return std::nullopt;
}

bool is_hex_digit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

}  // namespace

bool is_hex_color(std::string_view text) {
  // The size test comes first, so text[0] is never read from an empty view.
  if (text.size() != 7 || text[0] != '#') return false;
  for (char c : text.substr(1))
    if (!is_hex_digit(c)) return false;
  return true;
}

std::string kept_color(std::string_view text, std::string_view default_color) {
  const std::string_view trimmed = trim_unicode(text);
  if (trimmed.empty()) return std::string(default_color);
  // Built in place: GCC 12 at -O3 reads "#" + text as an overflow (-Wstringop-overflow).
  std::string color(trimmed.starts_with('#') ? 0 : 1, '#');
  // The string holds one "#" only if the text had none, so "6f263d" and "#6f263d" both become
  // "#6f263d".
  color += trimmed;
  // Returned before the letters are raised, so a refused text keeps its case: "red" comes back as
  // "#red".
  if (!is_hex_color(color)) return color;
  // Past the check above, only a-f can still need raising; "#", digits and capitals stay as they
  // are.
  for (char& c : color)
    if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
  return color;
}

namespace {

// The part of the name's rule that holds for a universe however it was written.
std::optional<std::string> name_text_problem(std::string_view name) {
  // Only a name with no characters at all stops here. One made of spaces goes on to
  // typed_name_problem as an empty text.
  if (name.empty()) return "the universe needs a name";
  return typed_name_problem("universe name", trim_unicode(name));
}

}  // namespace

// The letter-or-number step is applied here only; validate_universe stops at name_text_problem.
std::optional<std::string> universe_name_problem(std::string_view name) {
  if (auto problem = name_text_problem(name)) return problem;
  if (!has_letter_or_number(name)) return std::string(kUniverseNameNeedsLetter);
  return std::nullopt;
}

std::optional<std::string> repeated_school(const Program& program, std::set<std::string>& schools) {
  // insert tells whether the key was new, so testing and recording are one step. A repeat leaves
  // the set unchanged, and the message shows the later spelling.
  if (schools.insert(same_name_key(program.school)).second) return std::nullopt;
  return program.school + " is listed twice";
}

std::optional<std::string> repeated_abbrev(const Conference& conference,
                                           std::set<std::string>& abbrevs) {
  // The message shows the abbreviation unquoted, so validate_conference_abbrev has to come first,
  // as it does in validate_universe.
  if (abbrevs.insert(same_name_key(conference.abbrev)).second) return std::nullopt;
  return "two conferences use " + conference.abbrev;
}

std::optional<std::string> validate_conference_abbrev(const Conference& conference) {
  // Named as a program with a blank field is: by what it has, quoted, as nothing is checked yet.
  if (is_blank(conference.abbrev))
    return (is_blank(conference.name) ? std::string("a conference")
                                      : quoted_caller_text(conference.name)) +
           ": missing abbreviation";
  if (is_blank(conference.name))
    return quoted_caller_text(conference.abbrev) + ": missing conference name";
  if (has_invisible_character(conference.abbrev))
    return "abbreviation can't hold control or invisible characters";
  // Counted untrimmed, unlike the conference name: ten letters and a trailing space make 11 and
  // fail.
  if (code_point_count(conference.abbrev) > kMaxAbbrevLength)
    return quoted_caller_text(conference.abbrev) + ": abbreviations are " +
           std::to_string(kMaxAbbrevLength) + " characters at most" +
           length_note(conference.abbrev);
  return text_problem(conference.abbrev + ": ", "conference name", conference.name,
                      kMaxConferenceNameLength);
}

std::string missing_field(const Program& program, std::string_view key) {
  // Texts not yet checked are quoted by their start only, escaped: they may be of any length.
  const std::string label =
      program.school.empty() ? "a program" : quoted_caller_text(program.school);
  return label + ": missing " + std::string(key);
}

std::optional<std::string> validate_program_fields(const Program& program) {
  const std::pair<const char*, const std::string*> texts[] = {{"school", &program.school},
                                                              {"nickname", &program.nickname},
                                                              {"city", &program.city},
                                                              {"state", &program.state}};
  // All four fields are tested for blanks before any other rule, so a missing state is reported
  // ahead of a school that is too long.
  for (const auto& [key, text] : texts)
    if (is_blank(*text)) return missing_field(program, key);
  // The school is checked first and plain, so the others can name their program by it.
  if (auto problem = text_problem("", "school", program.school, kMaxSchoolLength)) return problem;
  const std::string prefix = program.school + ": ";
  const std::pair<const char*, std::pair<const std::string*, size_t>> bounded[] = {
      {"nickname", {&program.nickname, kMaxNicknameLength}},
      {"city", {&program.city, kMaxCityLength}},
      {"state", {&program.state, kMaxStateLength}}};
  for (const auto& [key, field] : bounded)
    if (auto problem = text_problem(prefix, key, *field.first, field.second)) return problem;
  // Negated so that NaN fails too.
  if (!(std::fabs(program.lat) <= 90.0) || !(std::fabs(program.lon) <= 180.0))
    return program.school + ": location " + shortest_decimal(program.lat) + ", " +
           shortest_decimal(program.lon) + " is off the map";
  // The JSON reader lets 100-255 through, so this is where such values are refused.
  if (program.prestige > 99) return program.school + ": prestige runs 0–99";
  for (const std::string* color : {&program.primary, &program.secondary})
    if (!is_hex_color(*color))
      return program.school + ": " + quoted_caller_text(*color) + " isn't a #rrggbb color";
  return std::nullopt;
}

std::optional<Problem> validate_universe(const Universe& universe) {
  auto problem = [](std::string message) {
    return Problem{std::nullopt, std::nullopt, std::move(message)};
  };

  if (auto message = check_titles(universe.naming)) return problem(*message);
  if (auto message = name_text_problem(universe.name)) return problem(*message);
  // Both bounds are inclusive: 8 and 512 programs pass, 7 and 513 don't. No conference or program
  // is looked at until the count fits.
  const size_t count = universe.programs.size();
  if (count < kMinPrograms || count > kMaxPrograms)
    return problem(std::to_string(count) + " programs; a universe needs " +
                   std::to_string(kMinPrograms) + " to " + std::to_string(kMaxPrograms));

  std::set<std::string> abbrevs;
  for (const Conference& conference : universe.conferences) {
    if (auto message = validate_conference_abbrev(conference)) return problem(*message);
    if (auto message = repeated_abbrev(conference, abbrevs)) return problem(*message);
  }

  std::set<std::string> schools;
  // sizes[i] counts the programs of conferences[i], so the two must stay the same length and
  // order.
  std::vector<size_t> sizes(universe.conferences.size(), 0);
  for (const Program& program : universe.programs) {
    // Must precede the calls below, which may print the school as plain text.
    if (auto message = validate_program_fields(program)) return problem(*message);
    if (auto message = repeated_school(program, schools)) return problem(*message);
    if (is_blank(program.conference)) return problem(missing_field(program, "conference"));
    // A blank reference was answered above, so no index here means a text that matches no
    // conference.
    const auto index = referenced_conference(universe.conferences, program.conference);
    if (!index)
      return problem(program.school + " is in " + quoted_caller_text(program.conference) +
                     ", which isn't a conference");
    ++sizes[*index];
  }

  // Sizes are complete only after every program is counted. The first short conference in list
  // order is reported: with 3 programs it fails the minimum of 4, and one that no program names
  // fails with 0.
  for (size_t i = 0; i < universe.conferences.size(); ++i) {
    if (sizes[i] >= kMinConferencePrograms) continue;
    return problem(universe.conferences[i].abbrev + " has " + std::to_string(sizes[i]) +
                   " program" + (sizes[i] == 1 ? "" : "s") + "; conferences need at least " +
                   std::to_string(kMinConferencePrograms));
  }
  return std::nullopt;
}

}  // namespace engine::universe
