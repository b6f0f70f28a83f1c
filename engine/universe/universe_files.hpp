#pragma once
// The three files of a universe folder: universe.json (name and naming), conferences.csv
// and programs.csv. Reading stops at the first fault and reports it with file and line;
// nothing is partly loaded. Writing gives the exact texts the library stores.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/universe/csv.hpp"
#include "engine/universe/universe.hpp"

namespace engine::universe {

inline constexpr std::string_view kUniverseJsonFile = "universe.json";
inline constexpr std::string_view kConferencesFile = "conferences.csv";
inline constexpr std::string_view kProgramsFile = "programs.csv";

// True for exactly one of the three names above (case-sensitive).
inline bool is_universe_file_name(std::string_view name) {
  return name == kUniverseJsonFile || name == kConferencesFile || name == kProgramsFile;
}

inline constexpr uint8_t DEFAULT_PRESTIGE = 40;
inline constexpr std::string_view DEFAULT_PRIMARY_COLOR = "#3A3F44";
inline constexpr std::string_view DEFAULT_SECONDARY_COLOR = "#F2EFE6";

// The content of universe.json.
struct Meta {
  std::string name;
  Naming naming;

  bool operator==(const Meta&) const = default;
};

// "name" is required, "naming" optional (missing titles take the defaults), other members
// are skipped; the name in normal form C, the titles kept_name. Throws JsonReadError (positioned)
// on bad JSON or a wrong shape; wrong shapes expect "struct Meta".
Meta read_meta(std::string_view text);

// Two-space-indented JSON of the name and the thirteen titles, ending with a line feed.
std::string write_meta(const Meta& meta);

// A universe from the two CSV texts (conferences absent: made from the programs' conference
// values, one for each that reads like no earlier one), named by the trimmed name, with the
// default naming, validated; every text is read in normal form C, and each program's conference
// in the form of the abbreviation it names (spell_references_as_abbreviations). Conferences no
// program uses are dropped. A column the reader reads given twice (its key in any case) is a
// fault, "two \"{key}\" columns" at line 1, as a key given twice is in a JSON file. The first
// fault is the answer.
std::variant<Universe, Problem> parse_universe_files(
    std::string_view name, std::string_view programs_csv,
    std::optional<std::string_view> conferences_csv);

// The universe the two CSV texts hold, read as parse_universe_files reads them but held only to
// the files' form (columns, numbers, colours, a conference for every program), not to the rules
// of validate_universe: a universe written under older rules reads, so that it can be mended.
std::variant<Universe, Problem> read_universe_files(
    std::string_view name, std::string_view programs_csv,
    std::optional<std::string_view> conferences_csv);

// The trimmed cell as a decimal number, or "{label} \"{cell}\" isn't a number".
std::variant<double, Problem> read_number_cell(const CsvRow& row, size_t column,
                                               std::string_view label);

// The trimmed cell as "#RRGGBB" (a missing "#" is supplied, letters raised), the default for
// a missing column or blank cell, or "{text} isn't a #rrggbb color".
std::variant<std::string, Problem> read_color_cell(const CsvRow& row, std::optional<size_t> column,
                                                   std::string_view default_color);

// The full file texts, header line first; every line ends with a line feed.
std::string write_conferences_csv(const std::vector<Conference>& conferences);
std::string write_programs_csv(const std::vector<Program>& programs);

// Common floating-point syntax (sign, digits with an optional point, exponent) and the words
// inf, infinity and nan in any case; the nearest double. Anything else, "" included, is none.
std::optional<double> parse_decimal(std::string_view text);

}  // namespace engine::universe
