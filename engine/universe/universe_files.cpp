/*
 * Reads the texts of a universe folder into a Universe or Meta and writes them back. The CSV
 * readers throw FileFault at the first fault, and read_files catches it and returns the Problem,
 * so callers of the CSV functions see a variant and not that exception. Both public CSV readers
 * share read_files; RowRules says whether each row is also held to the validation rules, and
 * parse_universe_files then checks the whole. Conference references are respelled before unused
 * conferences are dropped, and that order matters. The metadata takes its own path and reports
 * faults as JsonReadError.
 */
#include "engine/universe/universe_files.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/caller_text.hpp"
#include "engine/internal_error.hpp"
#include "engine/json_read.hpp"
#include "engine/numeric.hpp"
#include "engine/text.hpp"
#include "engine/typed_name.hpp"
#include "engine/universe/conference_reference.hpp"
#include "engine/universe/validate.hpp"

namespace engine::universe {

namespace {

// The positions matter: read_meta takes field 0 as the name and the other as the naming.
constexpr std::array<JsonField, 2> kMetaFields = {{{"name"}, {"naming", false}}};

// read_programs uses these positions as columns[0] to columns[6], so a reordering here must be
// made there too.
constexpr std::array<std::string_view, 7> kRequiredProgramColumns = {
    "conference", "school", "nickname", "city", "state", "lat", "lon"};

// The first fault of a file, carried out of the nested readers.
struct FileFault {
  Problem problem;
};

[[noreturn]] void fail(std::string_view file, std::optional<size_t> line, std::string message) {
  throw FileFault{{std::string(file), line, std::move(message)}};
}

// Lets the row loop use the cell readers that return a variant: a Problem becomes a throw, a value
// is moved out.
template <class T>
T take(std::variant<T, Problem> result) {
  if (auto* problem = std::get_if<Problem>(&result)) throw FileFault{std::move(*problem)};
  return std::get<T>(std::move(result));
}

// An absent column and a row too short to reach it both read as an empty cell, so callers need
// only one test for blank. The view points into the row and must not outlive it.
std::string_view cell(const CsvRow& row, std::optional<size_t> column) {
  if (!column || *column >= row.fields.size()) return {};
  return trim_unicode(row.fields[*column]);
}

// The column of `key`, or none; a second column of it is refused, as a JSON file refuses a key
// given twice: which of the two was meant is no guess.
std::optional<size_t> optional_column(const std::vector<std::string>& header, std::string_view key,
                                      std::string_view file) {
  const auto column = find_column(header, key);
  if (column)
    for (size_t i = *column + 1; i < header.size(); ++i)
      if (ascii_iequals(header[i], key)) fail(file, 1, "two \"" + std::string(key) + "\" columns");
  return column;
}

size_t required_column(const std::vector<std::string>& header, std::string_view key,
                       std::string_view file) {
  // An optional holding 0 still tests true, so a key in the very first column counts as found.
  if (auto column = optional_column(header, key, file)) return *column;
  fail(file, 1, "no \"" + std::string(key) + "\" column");
}

uint8_t read_prestige(const CsvRow& row, std::optional<size_t> column) {
  const std::string_view text = cell(row, column);
  // A blank cell and a file without the column both take the default here.
  if (text.empty()) return DEFAULT_PRESTIGE;
  auto value = parse_decimal(text);
  if (!value)
    fail(kProgramsFile, row.line, "prestige \"" + quoted_caller_text(text) + "\" isn't a number");
  // Negated so that NaN is refused too; the range is checked before rounding.
  if (!(*value >= 0.0 && *value <= 99.0)) fail(kProgramsFile, row.line, "prestige runs 0–99");
  // The value is known to lie in 0–99, so the rounded number fits a uint8_t. As the check came
  // first, 99.4 is refused and not rounded down to 99.
  return static_cast<uint8_t>(round_i32(*value));
}

// Rows are held to the per-row rules unless the files are only read as they are.
enum class RowRules { Apply, Skip };

std::vector<Conference> read_conferences(std::string_view text, RowRules rules) {
  const auto rows = parse_csv(text);
  if (rows.empty()) fail(kConferencesFile, std::nullopt, "the file is empty");
  const size_t abbrev = required_column(rows[0].fields, "abbrev", kConferencesFile);
  const size_t name = required_column(rows[0].fields, "name", kConferencesFile);
  std::vector<Conference> conferences;
  // Row 0 is the header, so a file with nothing else gives an empty list and no fault here.
  for (size_t i = 1; i < rows.size(); ++i) {
    Conference conference{std::string(cell(rows[i], abbrev)), std::string(cell(rows[i], name))};
    if (rules == RowRules::Apply)
      if (auto message = validate_conference_abbrev(conference))
        fail(kConferencesFile, rows[i].line, *message);
    conferences.push_back(std::move(conference));
  }
  return conferences;
}

std::vector<Program> read_programs(std::string_view text, RowRules rules) {
  const auto rows = parse_csv(text);
  if (rows.empty()) fail(kProgramsFile, std::nullopt, "the file is empty");
  const auto& header = rows[0].fields;
  // Columns are found once by name, so the file may hold them in any order and may carry others.
  std::array<size_t, kRequiredProgramColumns.size()> columns{};
  for (size_t i = 0; i < columns.size(); ++i)
    columns[i] = required_column(header, kRequiredProgramColumns[i], kProgramsFile);
  const auto prestige = optional_column(header, "prestige", kProgramsFile);
  const auto primary = optional_column(header, "primary", kProgramsFile);
  const auto secondary = optional_column(header, "secondary", kProgramsFile);

  std::vector<Program> programs;
  for (size_t i = 1; i < rows.size(); ++i) {
    const CsvRow& row = rows[i];
    Program program;
    // Within a row the order of these reads decides which fault is answered: a row with a bad
    // prestige and a bad latitude reports the prestige.
    program.prestige = read_prestige(row, prestige);
    program.conference = cell(row, columns[0]);
    program.school = cell(row, columns[1]);
    program.nickname = cell(row, columns[2]);
    program.city = cell(row, columns[3]);
    program.state = cell(row, columns[4]);
    program.lat = take(read_number_cell(row, columns[5], "latitude"));
    program.lon = take(read_number_cell(row, columns[6], "longitude"));
    program.primary = take(read_color_cell(row, primary, DEFAULT_PRIMARY_COLOR));
    program.secondary = take(read_color_cell(row, secondary, DEFAULT_SECONDARY_COLOR));
    // Checked even under RowRules::Skip, since a program without a conference has nothing to be
    // matched to.
    if (program.conference.empty())
      fail(kProgramsFile, row.line, missing_field(program, "conference"));
    if (rules == RowRules::Apply)
      if (auto message = validate_program_fields(program)) fail(kProgramsFile, row.line, *message);
    programs.push_back(std::move(program));
  }
  return programs;
}

// Keeps the order of first appearance, and the first spelling serves as both abbreviation and
// name: programs in "ACC", "SEC", "ACC" give two conferences, ACC then SEC.
std::vector<Conference> conferences_of_programs(const std::vector<Program>& programs) {
  std::vector<Conference> conferences;
  for (const Program& program : programs)
    if (!referenced_conference(conferences, program.conference))
      conferences.push_back({program.conference, program.conference});
  return conferences;
}

std::string fixed_three(double x) {
  // The largest double has 309 digits before the point; with a sign, the point and three decimals
  // that is 314 characters, so 400 is enough. to_chars ignores the locale, so the point is never
  // written as a comma.
  char buffer[400];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, 3);
  if (error != std::errc{}) internal_error("a coordinate fits its buffer");
  return {buffer, end};
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::variant<Universe, Problem> read_files(std::string_view name, std::string_view programs_csv,
                                           std::optional<std::string_view> conferences_csv,
                                           RowRules rules) {
  Universe universe;
  try {
    // Whole texts may be put in normal form at once: no delimiter composes with a mark. The
    // conferences are read first, so a conference's own fault is answered before the rows that
    // name it, as validate_universe answers it.
    if (conferences_csv)
      universe.conferences = read_conferences(normal_form_c(*conferences_csv), rules);
    universe.programs = read_programs(normal_form_c(programs_csv), rules);
    // Needs the programs already read, as their conference cells are the only source of names
    // here.
    if (!conferences_csv) universe.conferences = conferences_of_programs(universe.programs);
  } catch (FileFault& fault) {
    return std::move(fault.problem);
  }
  universe.name = normal_form_c(trim_unicode(name));
  universe.naming = default_naming();
  // Must come before the removal below, which compares exact bytes: a conference whose programs
  // all spell it differently would look unused and be dropped.
  spell_references_as_abbreviations(universe);
  // Conferences that remain keep their order. Two with the same abbreviation both stay if a
  // program names it, which leaves the duplicate for validation to see.
  std::erase_if(universe.conferences, [&](const Conference& c) {
    for (const Program& p : universe.programs)
      if (p.conference == c.abbrev) return false;
    return true;
  });
  return universe;
}

}  // namespace

Meta read_meta(std::string_view text) {
  const JsonValue value = parse_json_value(text);
  // Starts from the default titles, so a text without a "naming" member still yields a full set.
  Meta meta{{}, default_naming()};
  read_json_record(value, {"Meta", kMetaFields}, [&](size_t field, const JsonValue& member) {
    if (field == 0)
      meta.name = normal_form_c(read_json_string(member));
    else
      meta.naming = read_naming(member);
  });
  // Runs over every title, whether it came from the text or from the defaults, so all end up in
  // the same form.
  for (std::string Naming::*title : kNamingFields)
    meta.naming.*title = kept_name(meta.naming.*title);
  return meta;
}

std::string write_meta(const Meta& meta) {
  nlohmann::ordered_json json = {{"name", meta.name}, {"naming", naming_json(meta.naming)}};
  return json.dump(2) + "\n";
}

std::variant<double, Problem> read_number_cell(const CsvRow& row, size_t column,
                                               std::string_view label) {
  const std::string_view text = cell(row, column);
  // Only the syntax is judged: a blank cell is refused, while any size of number passes, "inf"
  // included.
  if (auto value = parse_decimal(text)) return *value;
  return Problem{std::string(kProgramsFile), row.line,
                 std::string(label) + " \"" + quoted_caller_text(text) + "\" isn't a number"};
}

std::variant<std::string, Problem> read_color_cell(const CsvRow& row, std::optional<size_t> column,
                                                   std::string_view default_color) {
  // The colour is brought to its kept form before the test, so the message below quotes that form
  // and not the raw cell.
  std::string color = kept_color(cell(row, column), default_color);
  if (!is_hex_color(color))
    return Problem{std::string(kProgramsFile), row.line,
                   quoted_caller_text(color) + " isn't a #rrggbb color"};
  return color;
}

std::variant<Universe, Problem> parse_universe_files(
    std::string_view name, std::string_view programs_csv,
    std::optional<std::string_view> conferences_csv) {
  auto read = read_files(name, programs_csv, conferences_csv, RowRules::Apply);
  // When reading already failed, get_if gives null and the reader's own Problem is returned
  // unchanged.
  if (auto* universe = std::get_if<Universe>(&read))
    if (auto problem = validate_universe(*universe)) return std::move(*problem);
  return read;
}

std::variant<Universe, Problem> read_universe_files(
    std::string_view name, std::string_view programs_csv,
    std::optional<std::string_view> conferences_csv) {
  return read_files(name, programs_csv, conferences_csv, RowRules::Skip);
}

std::string write_conferences_csv(const std::vector<Conference>& conferences) {
  // These header words are the keys read_conferences looks up, so the written text can be read
  // back.
  std::string out = "abbrev,name\n";
  for (const Conference& c : conferences) out += write_csv_record({c.abbrev, c.name});
  return out;
}

std::string write_programs_csv(const std::vector<Program>& programs) {
  // The header must list the columns in the order of the record below. Coordinates are cut to
  // three decimals, so 41.25861 is written as 41.259 and reads back as that. to_string takes the
  // prestige as an int, giving "40" and not a single character.
  std::string out = "conference,school,nickname,city,state,lat,lon,prestige,primary,secondary\n";
  for (const Program& p : programs)
    out +=
        write_csv_record({p.conference, p.school, p.nickname, p.city, p.state, fixed_three(p.lat),
                          fixed_three(p.lon), std::to_string(p.prestige), p.primary, p.secondary});
  return out;
}

// Checks the whole syntax by hand first and leaves the conversion to from_chars. The hand scan is
// also what gathers the digits and exponent needed when from_chars reports a number out of range
// without saying whether it was too large or too small.
std::optional<double> parse_decimal(std::string_view text) {
  std::string_view rest = text;
  bool negative = false;
  // The sign is taken off here because from_chars refuses a leading "+". Only one is removed, so
  // "+-5" fails at the digits.
  if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
    negative = rest[0] == '-';
    rest.remove_prefix(1);
  }
  const std::string word = ascii_lower(rest);
  if (word == "inf" || word == "infinity") return negative ? -HUGE_VAL : HUGE_VAL;
  if (word == "nan") return std::numeric_limits<double>::quiet_NaN();

  // digits [. digits] [e [sign] digits], with a digit on at least one side of the point
  std::string digits;  // the mantissa without its point
  size_t int_digits = 0;
  size_t i = 0;
  while (i < rest.size() && is_digit(rest[i])) digits += rest[i++];
  // Counts the digits before the point, which places the point within the joined digits: "12.5"
  // gives "125" and 2.
  int_digits = digits.size();
  if (i < rest.size() && rest[i] == '.') {
    ++i;
    while (i < rest.size() && is_digit(rest[i])) digits += rest[i++];
  }
  // Stops "", "." and "e5", none of which has a digit in its mantissa.
  if (digits.empty()) return std::nullopt;
  long long exponent = 0;
  if (i < rest.size() && (rest[i] == 'e' || rest[i] == 'E')) {
    size_t j = i + 1;
    const bool exponent_negative = j < rest.size() && rest[j] == '-';
    if (j < rest.size() && (rest[j] == '+' || rest[j] == '-')) ++j;
    const size_t exponent_start = j;
    while (j < rest.size() && is_digit(rest[j])) {
      // The cap keeps a very long exponent from overflowing; the scan still goes on so that every
      // digit is checked.
      exponent = std::min(exponent * 10 + (rest[j] - '0'), 1'000'000'000LL);
      ++j;
    }
    // Refuses "5e" and "5e+". from_chars alone would read the 5 and stop there.
    if (j == exponent_start) return std::nullopt;
    if (exponent_negative) exponent = -exponent;
    i = j;
  }
  // Anything left over makes the text no number, so "12abc" is refused and not read as 12.
  if (i != rest.size()) return std::nullopt;

  double value = 0.0;
  auto [end, error] =
      std::from_chars(rest.data(), rest.data() + rest.size(), value, std::chars_format::general);
  if (error == std::errc::result_out_of_range) {
    // Beyond a double's range: the nearest value is infinity or zero. The power of ten of the
    // first significant digit tells which.
    const size_t first = digits.find_first_not_of('0');
    // For "12e400" the digits are "12", with 2 before the point and the first nonzero at 0: 2 - 1
    // - 0 + 400 = 401, so infinity. For "0.0012e-400" they are "00012", with 1 and 3: 1 - 1 - 3 -
    // 400 = -403, so zero. A nonzero digit always exists, as an all-zero number is never out of
    // range.
    const long long power =
        static_cast<long long>(int_digits) - 1 - static_cast<long long>(first) + exponent;
    value = power > 0 ? HUGE_VAL : 0.0;
  } else if (error != std::errc{} || end != rest.data() + rest.size()) {
    return std::nullopt;
  }
  // Puts back the sign taken off at the start, for the out-of-range results too: "-12e400" gives
  // minus infinity.
  return negative ? -value : value;
}

}  // namespace engine::universe
