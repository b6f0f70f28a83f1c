#pragma once
// Parsing of the name and city tables (plain text, rows ending in "\n", no quoting), and
// the great-circle distance that hometowns, schedules and recruiting share.
//
// Every parse failure is a fault in embedded data: it throws InternalError with a fixed
// message ("bad name row", "bad name count", "bad data row: {row}", "bad number in data:
// {field}", "bad city population"). Parsed texts are views into the given table text,
// which must outlive them.
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::world {

struct City {
  std::string_view city;
  std::string_view state;  // two-letter postal code
  std::string_view geoid;  // seven-digit place code, leading zeros kept
  double lat = 0;          // degrees
  double lon = 0;          // degrees
  double weight = 0;       // national draw weight
  uint32_t population = 0;
};

// Rows of "name,count" (split at the first comma), in row order. Blank rows are skipped.
std::vector<std::pair<std::string_view, double>> parse_name_table(std::string_view text);

// The rows after the header line of "city,state,lat,lon,weight,geoid,population".
std::vector<City> parse_city_rows(std::string_view text);

// Haversine distance in miles over a sphere of diameter 7917.6 miles.
double distance_miles(double lat1, double lon1, double lat2, double lon2);

}  // namespace engine::world
