#pragma once
// Opening one national round: its brackets from the seeded programs, with the hosting rule
// that hands a regional or super bracket to its second seed when only that one meets the
// facility standard. Writes inside the caller's transaction; failures are AppError::db.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/season/rounds.hpp"

namespace app::season {

// "regional", "super" or "cws": the stage of a round's brackets.
std::string_view round_stage(engine::season::RoundKind kind);

// Yes when the program's field and lighting, less its age penalty, is at least level 2 and its
// stadium is at least level 2 (regional) or 3 (super), seen from the save's current year.
bool meets_hosting_standard(db::Connection& connection, std::int64_t program,
                            engine::season::RoundKind kind);

// The bracket's teams, the first two swapped when only the second meets the standard.
std::vector<std::int64_t> host_order(db::Connection& connection, std::vector<std::int64_t> teams,
                                     engine::season::RoundKind kind);

// Creates the round's brackets, numbered 1, 2, ... in the order of round_pairings, each from
// `first_day`; with `hosting` the regional and super brackets go through host_order.
void create_round_brackets(db::Transaction& transaction, std::int64_t year,
                           engine::season::RoundKind kind, std::span<const std::int64_t> seeds,
                           std::int64_t first_day, bool hosting);

}  // namespace app::season
