/*
 * Places five data files in the binary and hands each out as a view, measured from its begin and
 * end symbols. Nothing is copied or parsed here.
 */
#include "engine/world/embedded_tables.hpp"

#include "engine/embed_data.hpp"

// The first argument is the prefix of the _begin and _end symbols used below, so renaming one
// means changing its accessor too.
CORVANE_EMBED(corvane_cities, "cities.csv")
CORVANE_EMBED(corvane_young_first_names, "young_first_names.csv")
CORVANE_EMBED(corvane_older_first_names, "older_first_names.csv")
CORVANE_EMBED(corvane_surnames, "surnames.csv")
CORVANE_EMBED(corvane_template_rosters, "template_rosters.bin")

namespace engine::world {
namespace {

// The length comes from the two addresses, so the data needs no terminating null.
std::string_view between(const char* begin, const char* end) {
  return {begin, static_cast<size_t>(end - begin)};
}

}  // namespace

std::string_view embedded_cities() { return between(corvane_cities_begin, corvane_cities_end); }
std::string_view embedded_young_first_names() {
  return between(corvane_young_first_names_begin, corvane_young_first_names_end);
}
std::string_view embedded_older_first_names() {
  return between(corvane_older_first_names_begin, corvane_older_first_names_end);
}
std::string_view embedded_surnames() {
  return between(corvane_surnames_begin, corvane_surnames_end);
}
std::span<const uint8_t> embedded_template_rosters() {
  return {reinterpret_cast<const uint8_t*>(corvane_template_rosters_begin),
          static_cast<size_t>(corvane_template_rosters_end - corvane_template_rosters_begin)};
}

}  // namespace engine::world
