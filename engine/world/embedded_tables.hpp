#pragma once
// The data tables compiled into the engine from data/ (see data/README.md). They live for
// the whole process and never change; views into them may be kept freely.
#include <cstdint>
#include <span>
#include <string_view>

namespace engine::world {

std::string_view embedded_cities();                    // cities.csv
std::string_view embedded_young_first_names();         // young_first_names.csv
std::string_view embedded_older_first_names();         // older_first_names.csv
std::string_view embedded_surnames();                  // surnames.csv
std::span<const uint8_t> embedded_template_rosters();  // template_rosters.bin

}  // namespace engine::world
