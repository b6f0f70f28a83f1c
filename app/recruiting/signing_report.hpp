#pragma once
// What the player reads after signing waves ran: who signed where, whom the player lost, where
// the player moved up in recruits' lines, the best signings nationally and the class rank
// before and after.
#include <cstdint>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "app/json.hpp"
#include "app/recruiting/class_standing.hpp"
#include "app/recruiting/place.hpp"
#include "app/recruiting/signings_store.hpp"

namespace app::recruiting {

// A recruit in whose line the player's program moved up.
struct SigningMove {
  std::int64_t recruit_id = 0;
  std::string name;
  engine::Position position = engine::Position::C;
  std::uint8_t stars = 0;
  Place before;
  Place after;
};

// The order the player reads the moves in: more stars first, then the better (smaller) place
// after the waves; equal entries keep their order.
void sort_signing_rows(std::vector<SigningMove>& moves);

struct SigningReport {
  std::int64_t first_wave = 0;  // the stored wave before the call, plus 1
  std::int64_t last_wave = 0;   // the stored wave after it
  std::vector<SigningEntry> signed_by_player;
  std::vector<SigningEntry> lost;
  std::vector<SigningMove> moves;
  std::vector<SigningEntry> national;  // the 8 best-ranked signings
  std::int64_t national_count = 0;
  ClassStanding class_before;
  ClassStanding class_after;
  bool done = false;  // signing has closed
};

// The report of the waves after `wave_before` (the stored wave before they ran) up to the
// stored wave now. Failures: AppError::db, damaged-save errors of the replay.
SigningReport build_signing_report(db::Connection& connection, std::int64_t wave_before);

// The member `key`: [entry, ...], each {"recruit_id", "name", "position", "stars",
// "national_rank", "school", "colors", "wave", "passed"}.
void write_signing_entries(Json& object, const char* key, const std::vector<SigningEntry>& entries);

Json signing_report_json(const SigningReport& report);

}  // namespace app::recruiting
