// The shipped universes' files of data/universes/, embedded (see data/README.md).
#include "engine/embed_data.hpp"
#include "engine/universe/shipped.hpp"

// The folder must be a string literal, since it is joined with its neighbours into one path:
// "builtin" gives "universes/builtin/programs.csv". The suffixes pasted to the symbol are the ones
// CORVANE_SHIPPED_ROW looks for.
#define CORVANE_EMBED_UNIVERSE(symbol, folder)                                \
  CORVANE_EMBED(symbol##_programs, "universes/" folder "/programs.csv")       \
  CORVANE_EMBED(symbol##_conferences, "universes/" folder "/conferences.csv") \
  CORVANE_EMBED(symbol##_meta, "universes/" folder "/universe.json")

CORVANE_EMBED_UNIVERSE(corvane_universe_builtin, "builtin")
CORVANE_EMBED_UNIVERSE(corvane_universe_cities, "builtin-cities")
CORVANE_EMBED_UNIVERSE(corvane_universe_fifty, "builtin-fifty")
CORVANE_EMBED_UNIVERSE(corvane_universe_hundred, "builtin-hundred")

namespace engine::universe {

namespace {

// The length comes from the two pointers, so no terminating zero is needed; both must belong to
// the same embedded text.
std::string_view between(const char* begin, const char* end) {
  return {begin, static_cast<size_t>(end - begin)};
}

// The values follow ShippedUniverse's member order: id, programs, conferences, metadata. All four
// are string views, so a swap would compile unnoticed.
#define CORVANE_SHIPPED_ROW(id, symbol)                                \
  ShippedUniverse {                                                    \
    id, between(symbol##_programs_begin, symbol##_programs_end),       \
        between(symbol##_conferences_begin, symbol##_conferences_end), \
        between(symbol##_meta_begin, symbol##_meta_end)                \
  }

}  // namespace

std::span<const ShippedUniverse> shipped_universes() {
  // Static, because the returned span and the pointers from find_shipped_universe refer to these
  // rows after the call ends.
  static const ShippedUniverse rows[] = {
      CORVANE_SHIPPED_ROW("builtin", corvane_universe_builtin),
      CORVANE_SHIPPED_ROW("builtin-cities", corvane_universe_cities),
      CORVANE_SHIPPED_ROW("builtin-fifty", corvane_universe_fifty),
      CORVANE_SHIPPED_ROW("builtin-hundred", corvane_universe_hundred),
  };
  return rows;
}

}  // namespace engine::universe
