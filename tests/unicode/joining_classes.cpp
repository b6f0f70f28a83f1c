// Writes the interface's copy of the joiner rule's character classes from the engine's, which
// read ICU's Unicode data; JavaScript's regular expressions know neither joining types nor
// combining classes. With --check FILE it writes nothing and fails when FILE holds another copy.
#include <unicode/uchar.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/joiners.hpp"

namespace {

struct CharacterClass {
  const char* name;
  const char* about;
  bool (*holds)(char32_t);
};

constexpr CharacterClass kClasses[] = {
    {"joinsToNext", "Joining_Type Dual_Joining or Left_Joining", engine::joins_to_next},
    {"joinsToPrevious", "Joining_Type Dual_Joining or Right_Joining", engine::joins_to_previous},
    {"joiningTransparent", "Joining_Type Transparent", engine::is_joining_transparent},
    {"virama", "Canonical_Combining_Class Virama (9)", engine::is_virama},
    {"orderedNonspacingMark", "General_Category Mn with a Canonical_Combining_Class other than 0",
     engine::is_ordered_nonspacing_mark},
};

std::string escaped(char32_t c) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "\\u{%X}", static_cast<unsigned>(c));
  return buffer;
}

// The class as the inside of a regular expression's bracket, in ranges.
std::string ranges(bool (*holds)(char32_t)) {
  std::string out;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (!holds(c)) continue;
    char32_t last = c;
    while (last < 0x10FFFF && holds(last + 1)) ++last;
    out += escaped(c);
    if (last > c) {
      if (last != c + 1) out += '-';
      out += escaped(last);
    }
    c = last;
  }
  return out;
}

std::string module_text() {
  std::ostringstream out;
  out << "// Written by tests/unicode/joining_classes.cpp from ICU's Unicode data (Unicode "
      << U_UNICODE_VERSION << "), the classes\n"
      << "// the engine's joiner rule reads (engine/joiners.hpp). Do not edit: after an ICU "
         "update run\n"
      << "// build/tests/corvane_joining_classes > ui/src/format/joiningClasses.ts\n";
  for (const CharacterClass& c : kClasses)
    out << "\n/** " << c.about << ". */\nexport const " << c.name << " = String.raw`"
        << ranges(c.holds) << "`;\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string text = module_text();
  if (argc == 1) {
    std::cout << text;
    return 0;
  }
  if (argc != 3 || std::string_view(argv[1]) != "--check") {
    std::cerr << "usage: corvane_joining_classes [--check FILE]\n";
    return 2;
  }
  std::ifstream file(argv[2]);
  std::stringstream held;
  held << file.rdbuf();
  if (held.str() == text) return 0;
  std::cerr << argv[2] << " is not the copy of ICU's classes this build reads; run\n"
            << "  build/tests/corvane_joining_classes > " << argv[2] << "\n";
  return 1;
}
