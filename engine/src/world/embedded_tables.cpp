#include "world/embedded_tables.hpp"

// The files are pulled in by the assembler, which is far faster to build than a generated
// array literal. CORVANE_DATA_DIR is set for this file alone by engine/CMakeLists.txt,
// which also makes the object depend on the data files.
#define CORVANE_EMBED(symbol, file)                                  \
  __asm__(".section .rodata\n"                                       \
          ".balign 16\n"                                             \
          ".global " #symbol "_begin\n"                              \
          #symbol "_begin:\n"                                        \
          ".incbin \"" CORVANE_DATA_DIR "/" file "\"\n"              \
          ".global " #symbol "_end\n"                                \
          #symbol "_end:\n"                                          \
          ".byte 0\n"                                                \
          ".previous\n");                                            \
  extern "C" const char symbol##_begin[];                            \
  extern "C" const char symbol##_end[];

CORVANE_EMBED(corvane_cities, "cities.csv")
CORVANE_EMBED(corvane_young_first_names, "young_first_names.csv")
CORVANE_EMBED(corvane_older_first_names, "older_first_names.csv")
CORVANE_EMBED(corvane_surnames, "surnames.csv")
CORVANE_EMBED(corvane_template_rosters, "template_rosters.bin")

namespace engine {
namespace {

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
std::string_view embedded_surnames() { return between(corvane_surnames_begin, corvane_surnames_end); }
std::span<const uint8_t> embedded_template_rosters() {
  return {reinterpret_cast<const uint8_t*>(corvane_template_rosters_begin),
          static_cast<size_t>(corvane_template_rosters_end - corvane_template_rosters_begin)};
}

}  // namespace engine
