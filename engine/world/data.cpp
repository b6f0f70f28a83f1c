/*
 * Turns the plain-text name and city tables into rows and measures distances on the globe. Both
 * parsers go through for_each_row, split each row at its commas and convert the numbers strictly;
 * anything malformed ends in internal_error, with no row skipped or repaired. Texts in the results
 * are views into the input, so no strings are copied for them.
 */
#include "engine/world/data.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "engine/internal_error.hpp"

namespace engine::world {
namespace {

bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Only the end is trimmed; leading spaces stay in the first field.
std::string_view trim_end(std::string_view s) {
  while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
  return s;
}

// Calls visit(row) for each line that is not blank, trimmed at its end. "\r\n" reads as "\n".
template <class Visit>
void for_each_row(std::string_view text, Visit&& visit) {
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    // A last line without "\n" takes the whole remainder, which empties the text and ends the
    // loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    const std::string_view row = trim_end(line);
    if (!row.empty()) visit(row);
  }
}

// The whole text as a decimal number: an optional sign ("+" too), digits with an optional
// fraction and exponent, or inf/infinity/nan in any case. No surrounding spaces.
std::optional<double> parse_decimal(std::string_view s) {
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    // from_chars accepts no "+", so the sign is taken off here and put back on the result.
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  // from_chars would take its own "-" after ours; the text may carry one sign only.
  if (s.empty() || s.front() == '+' || s.front() == '-') return std::nullopt;
  double value = 0;
  const auto [end, ec] =
      std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
  // The number must use up the whole text, so "12x" fails, and so does "1e999", which is out of
  // range for a double.
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return negative ? -value : value;
}

std::optional<uint32_t> parse_population(std::string_view s) {
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty() || s.front() == '+' || s.front() == '-') return std::nullopt;
  uint32_t value = 0;
  // A value past 32 bits is refused, not wrapped: 4294967295 passes and 4294967296 fails.
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

double number_field(std::string_view field) {
  const auto value = parse_decimal(field);
  if (!value) internal_error("bad number in data: " + std::string(field));
  return *value;
}

}  // namespace

std::vector<std::pair<std::string_view, double>> parse_name_table(std::string_view text) {
  std::vector<std::pair<std::string_view, double>> rows;
  for_each_row(text, [&](std::string_view row) {
    // With a second comma, as in "a,b,3", the rest "b,3" is no number and the row is refused.
    const size_t comma = row.find(',');
    if (comma == std::string_view::npos) internal_error("bad name row");
    const auto count = parse_decimal(row.substr(comma + 1));
    if (!count) internal_error("bad name count");
    rows.emplace_back(row.substr(0, comma), *count);
  });
  return rows;
}

std::vector<City> parse_city_rows(std::string_view text) {
  // The header is dropped unread. A text without a line break counts as all header and gives no
  // cities.
  const size_t header_end = text.find('\n');
  text.remove_prefix(header_end == std::string_view::npos ? text.size() : header_end + 1);

  std::vector<City> cities;
  // One more than the line breaks, for a last row without one. Blank rows make this an upper
  // bound.
  cities.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  for_each_row(text, [&](std::string_view row) {
    std::string_view fields[7];
    size_t count = 0;
    for (std::string_view rest = row;;) {
      const size_t comma = rest.find(',');
      // Fields past the seventh are counted but not stored, so a long row can't write outside the
      // array and still fails the count below.
      if (count < 7) fields[count] = rest.substr(0, comma);
      ++count;
      if (comma == std::string_view::npos) break;
      rest.remove_prefix(comma + 1);
    }
    if (count != 7) internal_error("bad data row: " + std::string(row));

    City city;
    city.city = fields[0];
    city.state = fields[1];
    city.lat = number_field(fields[2]);
    city.lon = number_field(fields[3]);
    city.weight = number_field(fields[4]);
    // Kept as text, since a number would lose the leading zeros.
    city.geoid = fields[5];
    const auto population = parse_population(fields[6]);
    if (!population) internal_error("bad city population");
    city.population = *population;
    cities.push_back(city);
  });
  return cities;
}

double distance_miles(double lat1, double lon1, double lat2, double lon2) {
  constexpr double kRadiansPerDegree = 0.017453292519943295;
  constexpr double kEarthDiameterMiles = 7917.6;
  const double phi1 = lat1 * kRadiansPerDegree;
  const double phi2 = lat2 * kRadiansPerDegree;
  const double half_dlat = std::sin((phi2 - phi1) / 2);
  // The squared sine makes the date line harmless: longitudes 179 and -179 give a half difference
  // of 179 degrees, whose squared sine equals that of 1 degree.
  const double half_dlon = std::sin((lon2 * kRadiansPerDegree - lon1 * kRadiansPerDegree) / 2);
  const double a = half_dlat * half_dlat + std::cos(phi1) * std::cos(phi2) * half_dlon * half_dlon;
  // Rounding can push a just past 1 for nearly antipodal points; asin would give NaN.
  return kEarthDiameterMiles * std::asin(std::sqrt(std::min(a, 1.0)));
}

}  // namespace engine::world
