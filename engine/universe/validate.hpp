#pragma once
// The rules every universe meets before it is stored or used to build a world. Each check
// answers only the first rule broken, in a fixed order, and changes nothing.
#include <optional>
#include <set>
#include <string>

#include "engine/universe/universe.hpp"

namespace engine::universe {

inline constexpr size_t kMinPrograms = 8;
inline constexpr size_t kMaxPrograms = 512;
inline constexpr size_t kMinConferencePrograms = 4;
inline constexpr size_t kMaxAbbrevLength = 10;  // code points
inline constexpr size_t kMaxTitleLength = 100;  // code points
// Code points after trimming; long enough for real names, short enough for every screen.
inline constexpr size_t kMaxSchoolLength = 48;
inline constexpr size_t kMaxNicknameLength = 24;
inline constexpr size_t kMaxCityLength = 32;
inline constexpr size_t kMaxStateLength = 24;
inline constexpr size_t kMaxConferenceNameLength = 40;

// Titles, name (typed_name_problem of the trimmed name as the "universe name"), size, each
// conference (abbrev rule, two abbreviations that read alike: repeated_abbrev), each program
// (field rules, two schools that read alike: repeated_school, a blank conference: missing_field,
// conference reference: referenced_conference), then conference sizes. The problem has no file and
// no line. A text a message holds before its own rule has passed (an abbreviation past its bound, a
// conference that isn't one, a colour, the school a missing field is named by) is
// quoted_caller_text.
std::optional<Problem> validate_universe(const Universe& universe);

// The rule for one conference: abbrev and name not blank ("{name}: missing abbreviation", "a
// conference" for a blank name; "{abbrev}: missing conference name"), no invisible character in
// the abbrev (has_invisible_character), abbrev at most 10 code points, then the name's text rule
// (see validate_program_fields) with the key "conference name", after "{abbrev}: ".
std::optional<std::string> validate_conference_abbrev(const Conference& conference);

// The rules for one program's own fields: school, nickname, city and state not blank; then
// for each of them in that order no invisible character ("{key} can't hold control or invisible
// characters") and at most its bound of code points after trimming ("{key} is {bound}
// characters at most" and its length_note), after "{school}: " for every key but school; then a
// location on the map, prestige 0-99 and two #rrggbb colours.
std::optional<std::string> validate_program_fields(const Program& program);

// "{label}: missing {key}": the label is the program's school (quoted_caller_text), or "a program"
// when the school is empty. The message of a blank field on every path.
std::string missing_field(const Program& program, std::string_view key);

// True for "#" followed by exactly six hexadecimal digits of either case.
bool is_hex_color(std::string_view text);

// A colour as every universe keeps it: trimmed, "#" put in front when it lacks one and, when that
// makes it a #rrggbb colour, its letters raised ("6f263d " is "#6F263D"); a blank one is
// `default_color`. Anything else is returned with its "#", for is_hex_color to refuse.
std::string kept_color(std::string_view text, std::string_view default_color);

inline constexpr std::string_view kUniverseNameNeedsLetter =
    "the universe name needs a letter or number";

// The rule of a universe's name as it is kept (kept_name): what validate_universe holds it to,
// then a letter or number (has_letter_or_number), kUniverseNameNeedsLetter. The same on every
// way a universe arrives.
std::optional<std::string> universe_name_problem(std::string_view name);

// "{school} is listed twice" when the program's school reads like one already in `schools` (its
// same_name_key is there); else none, and the key is added. validate_universe's duplicate rule.
std::optional<std::string> repeated_school(const Program& program, std::set<std::string>& schools);

// "two conferences use {abbrev}" when the conference's abbreviation reads like one already in
// `abbrevs`; else none, and its key is added. validate_universe's rule for abbreviations.
std::optional<std::string> repeated_abbrev(const Conference& conference,
                                           std::set<std::string>& abbrevs);

}  // namespace engine::universe
