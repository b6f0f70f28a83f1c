#pragma once
// The player's side of the pitch card game: the checks before a coach pitches a recruit, the
// deal, the view the interface draws, and the single recording of a finished pitch.
#include <cstdint>

#include "app/db/connection.hpp"
#include "app/json.hpp"
#include "app/recruiting/open_pitch.hpp"
#include "engine/rng.hpp"

namespace app::recruiting {

// The generator of a pitch: the same recruit in the same year and week always sees the same
// draws, whichever coach or program pitches.
engine::Rng pitch_stream(std::int64_t seed, std::int64_t year, std::int64_t week,
                         std::int64_t recruit_id);

// Checks in order ("recruiting weeks are over", "choose a program first", "no such coach",
// "that coach isn't on your staff", "that coach has no pitches left this week", "not a recruit
// in this class", "already pitched this week") and deals a new open pitch. Writes nothing.
// Database failures are answered as such, the coach lookup's included.
OpenPitch start_pitch(db::Connection& connection, std::int64_t recruit_id, std::int64_t coach_id);

// Writes a finished, unrecorded pitch once: its recruit_pitches row (a bust gains 0) and the
// recruit's star, in one transaction; `recorded` turns true only after the commit. An open or
// recorded pitch is left alone. On failure nothing is written and the pitch stays unrecorded.
void record_pitch(OpenPitch& pitch, db::Connection& connection, std::int64_t program_id);

// {"recruit_id", "coach_id", "budget", "remaining", "gained", "status", "hand", "plays",
// "result"}: the hand only while open, the result once ended.
Json pitch_view(const OpenPitch& pitch);

}  // namespace app::recruiting
