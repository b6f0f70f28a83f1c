#pragma once
// The SQL of a league's conferences and programs as a new world writes them, and the upkeep that
// fills in what older saves lack. Writers that take a transaction run inside the caller's.
// Failures are AppError::db.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/persona.hpp"
#include "engine/universe/universe.hpp"

namespace app::world {

// The default colours of a program stored before programs had colours.
inline constexpr std::string_view kDefaultPrimaryColor = "#3A3F44";
inline constexpr std::string_view kDefaultSecondaryColor = "#F2EFE6";

// Inserts one conference and returns its id.
std::int64_t insert_conference(db::Transaction& transaction,
                               const engine::universe::Conference& conference);

// Inserts one program of the universe into the conference, with its roster limit and colours,
// and returns its id.
std::int64_t insert_program(db::Transaction& transaction, std::int64_t conference_id,
                            const engine::universe::Program& program, std::int64_t roster_limit);

// The game row's universe name and its naming, as a JSON object.
void write_universe_naming(db::Transaction& transaction,
                           const engine::universe::Universe& universe);

// Tier i + 1 for the conference at position i, matched by abbreviation (tier 1 is the top).
void store_conference_tiers(db::Connection& connection,
                            std::span<const engine::universe::Conference> ladder);

// A program's id, prestige and state, as the first facilities and boosters draw them.
struct ProgramHome {
  std::int64_t id = 0;
  std::int64_t prestige = 0;
  std::string state;
};

// Every program, in id order.
std::vector<ProgramHome> load_program_homes(db::Connection& connection);

void set_persona_and_reserves(db::Transaction& transaction, std::int64_t program_id,
                              engine::Persona persona, std::int64_t reserves);

// Whether the save has any program.
bool has_programs(db::Connection& connection);

// Programs without a primary colour get both default colours; returns how many changed.
std::int64_t fill_missing_colors(db::Connection& connection);

}  // namespace app::world
