#pragma once
// Reads of the year's signings (commitments joined with the signed players and their programs)
// for the signing report and the class rankings.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/position.hpp"

namespace app::recruiting {

// One signing as reported.
struct SigningEntry {
  std::int64_t recruit_id = 0;
  std::string name;  // first name, a space, last name
  engine::Position position = engine::Position::DesignatedHitter;
  std::uint8_t stars = 0;
  std::optional<std::int64_t> national_rank;
  std::string school;
  std::string primary_color;
  std::string secondary_color;
  std::int64_t wave = 0;
  bool passed = false;  // the player's program led him in some wave and passed on him
};

// Which signings after a wave to read, best national rank first (no rank first of all).
enum class SignedRows {
  ByProgram,  // signed by the program given
  LostBy,     // signed elsewhere after the program given pitched them this year
  National,   // every program's, at most the count given
};

// The signings of `year` made after wave `after_wave`; `parameter` is the program (none: no
// program, so ByProgram and LostBy read nothing) or, for National, the count. A position code
// that is no position reads as DH.
std::vector<SigningEntry> load_signed_rows(db::Connection& connection, std::int64_t year,
                                           std::int64_t after_wave, SignedRows which,
                                           std::optional<std::int64_t> parameter);

// How many signings of `year` came after wave `after_wave`.
std::int64_t count_signings_since(db::Connection& connection, std::int64_t year,
                                  std::int64_t after_wave);

// (program id, national rank) of every ranked signing of `year` through wave `wave`, by recruit id.
std::vector<std::pair<std::int64_t, std::int64_t>> load_ranked_signings(db::Connection& connection,
                                                                        std::int64_t year,
                                                                        std::int64_t wave);

}  // namespace app::recruiting
