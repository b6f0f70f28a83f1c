#pragma once
// The coaching carousel around the year's vacant head jobs: offers to the player's coach, the
// lapse of everything untaken when Season Review ends, a generated head coach for every vacancy,
// and the program the player's coach led in the season just ended. Writers run inside the
// caller's transaction and open none.
#include <cstdint>
#include <optional>

#include "app/db/connection.hpp"
#include "app/save/game_row_store.hpp"

namespace app::career {

// Offers from every vacancy within the reach of the head coach of `user_program` (his reputation
// + 5), the most prestigious first; none in reach gives a fired coach the three least
// prestigious instead. Nothing when the program has no head coach.
void make_job_offers(db::Transaction& transaction, const save::GameRow& game,
                     std::int64_t user_program, bool fired);

// Leaving Season Review: the year's open offers and invitations are declined, then every program
// without a head coach, in id order, gets a generated one from its own stream (seed, hiring tag,
// year, program id), first coaching in the next season.
void fill_head_coach_vacancies(db::Transaction& transaction, const save::GameRow& game);

// The program whose box lines of `year` stay: where the head coach of the player's program was
// evaluated that year, else the player's program; none without one.
std::optional<std::int64_t> user_season_program(db::Connection& connection,
                                                std::optional<std::int64_t> user_program,
                                                std::int64_t year);

}  // namespace app::career
