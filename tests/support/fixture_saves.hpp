#pragma once
// The fixture saves several suites share, all written through LeagueBuilder.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/db/connection.hpp"
#include "tests/support/league_builder.hpp"

namespace app::test {

// Two conferences and four programs; 10 and 11 play in conference 1 ("LAKE"), 20 and 21 in
// conference 2 ("RVL").
void add_four_programs(LeagueBuilder& builder);

// One conference ("N") with programs 1 (Alder) and 2 (Birch).
void add_two_programs(LeagueBuilder& builder);

// A save file at the current schema holding the game row (year 2027) and the four programs.
db::Connection make_fixture_save(const std::filesystem::path& path,
                                 const std::string& phase = "preseason",
                                 std::optional<std::int64_t> user_program = std::nullopt,
                                 const std::string& name = "Fixture Save");

// A save file left at an older schema version: only the first `version` migrations applied,
// with the four programs and a game row (year 2024), as an older release would have written it.
void make_old_save(const std::filesystem::path& path, int version, const std::string& phase,
                   std::optional<std::int64_t> user_program, const std::string& name);

// The achievement suites' save, in memory: 12 programs (1..12) in two conferences; the game row
// in 2030 with the player at program 1; coach 1 is its head coach, hired at prestige 60; coach 2
// is program 2's head coach and coach 3 an assistant at program 1; player 1 is a rostered player
// for awards.
inline constexpr int kAchievementYear = 2030;
db::Connection make_achievement_save();

}  // namespace app::test
