/*
 * Builds the report on the signing waves run since a given wave and writes it as JSON. Signed
 * rows, counts and class ranks are read from the save, while the player's progress in each
 * recruit's queue comes from replaying the commitments at the earlier and the later wave and
 * comparing the two. The building step fills the whole report first; the writing step reads
 * nothing more from the save.
 */
#include "app/recruiting/signing_report.hpp"

#include <algorithm>

#include "app/recruiting/commitment_replay.hpp"
#include "app/recruiting/position_writers.hpp"
#include "app/recruiting/snapshot_store.hpp"
#include "app/save/game_row_store.hpp"

namespace app::recruiting {

namespace {

// Limits only the national rows listed. The national count is read separately and can be higher.
constexpr std::int64_t kNationalShown = 8;

// Finds the pitched recruits for whom the program moved up the queue between the two waves. It
// also sets the `passed` flags in `lost`, because the later replay holds the answer to both.
std::vector<SigningMove> load_moves(db::Connection& connection, std::int64_t program_id,
                                    std::int64_t wave_before, std::int64_t wave_after,
                                    std::vector<SigningEntry>& lost) {
  const auto kept = current_recruiting_snapshot(connection);
  const engine::recruiting::RecruitingSnapshot& snapshot = *kept;
  const Replay after = replay_commitments(snapshot, connection, program_id, wave_after);
  for (SigningEntry& entry : lost) entry.passed = after.passed_by.contains(entry.recruit_id);
  // No program is named for this replay, as only its state is used and not its `passed_by` set.
  const Replay before = replay_commitments(snapshot, connection, std::nullopt, wave_before);

  std::vector<SigningMove> moves;
  for (std::size_t index : engine::recruiting::pitched_recruits(snapshot, program_id)) {
    const auto& recruit = snapshot.recruits[index];
    const auto was = engine::recruiting::commitment_queue(before.state, recruit.id, program_id);
    const auto now = engine::recruiting::commitment_queue(after.state, recruit.id, program_id);
    // Keeps only a real step forward. Three programs ahead before and one now is a move; one
    // before and one now is not. A program that was already first cannot advance, and a queue
    // missing from either replay leaves nothing to compare.
    if (!was || !now || was->ahead.empty() || now->ahead.size() >= was->ahead.size()) continue;
    // Each queue is paired with the open slots of its own replay, so the before and after places
    // both describe their own wave.
    moves.push_back({recruit.id, recruit.first_name + " " + recruit.last_name, recruit.position,
                     recruit.stars, top_rivals(snapshot, before.state.open_slots, *was),
                     top_rivals(snapshot, after.state.open_slots, *now)});
  }
  sort_signing_rows(moves);
  return moves;
}

Json signing_entry_json(const SigningEntry& entry) {
  Json json = recruit_json(entry.recruit_id, entry.name, entry.position, entry.stars);
  json["national_rank"] = entry.national_rank ? Json(*entry.national_rank) : Json(nullptr);
  json["school"] = entry.school;
  json["colors"] = write_colors(entry.primary_color, entry.secondary_color);
  json["wave"] = entry.wave;
  json["passed"] = entry.passed;
  return json;
}

Json signing_move_json(const SigningMove& move) {
  Json json = recruit_json(move.recruit_id, move.name, move.position, move.stars);
  json["before"] = write_place(move.before);
  json["after"] = write_place(move.after);
  return json;
}

}  // namespace

// More stars first, then the better place after the waves. Rows of 4 stars in place 2, 5 stars in
// place 3 and 4 stars in place 1 come out as 5 in 3, 4 in 1, 4 in 2. Full ties keep their incoming
// order.
void sort_signing_rows(std::vector<SigningMove>& moves) {
  std::stable_sort(moves.begin(), moves.end(), [](const SigningMove& a, const SigningMove& b) {
    if (a.stars != b.stars) return a.stars > b.stars;
    return a.after.place < b.after.place;
  });
}

// `wave_before` is the last wave already seen and is itself left out: with 2 passed in and 5
// stored, the report covers waves 3 to 5. If no wave has run since, the first wave is one above
// the last.
SigningReport build_signing_report(db::Connection& connection, std::int64_t wave_before) {
  const save::GameRow game = save::load_game_row(connection);
  const std::optional<std::int64_t> player = game.user_program_id;
  SigningReport report;
  report.first_wave = wave_before + 1;
  report.last_wave = save::load_signing_wave(connection);
  report.signed_by_player =
      load_signed_rows(connection, game.year, wave_before, SignedRows::ByProgram, player);
  report.lost = load_signed_rows(connection, game.year, wave_before, SignedRows::LostBy, player);
  report.national =
      load_signed_rows(connection, game.year, wave_before, SignedRows::National, kNationalShown);
  report.national_count = count_signings_since(connection, game.year, wave_before);
  // Needs `report.lost` loaded already, since the call marks its rows. Without a player's program
  // the moves stay empty.
  if (player)
    report.moves = load_moves(connection, *player, wave_before, report.last_wave, report.lost);
  report.class_before = class_ranks_after_wave(connection, game.year, player, wave_before);
  report.class_after = class_ranks_after_wave(connection, game.year, player, report.last_wave);
  report.done = save::load_recruiting_week(connection) == save::kRecruitingDone;
  return report;
}

// Writes the key even when there are no entries, so the reader gets an empty array and not a
// missing field.
void write_signing_entries(Json& object, const char* key,
                           const std::vector<SigningEntry>& entries) {
  Json list = Json::array();
  for (const SigningEntry& entry : entries) list.push_back(signing_entry_json(entry));
  object[key] = std::move(list);
}

Json signing_report_json(const SigningReport& report) {
  Json json = Json::object();
  json["first_wave"] = report.first_wave;
  json["last_wave"] = report.last_wave;
  write_signing_entries(json, "signed", report.signed_by_player);
  write_signing_entries(json, "lost", report.lost);
  // Set before the loop so that a report without moves still carries an empty array.
  json["moves"] = Json::array();
  for (const SigningMove& move : report.moves) json["moves"].push_back(signing_move_json(move));
  write_signing_entries(json, "national", report.national);
  json["national_count"] = report.national_count;
  write_rank_points_field(json, "class_before", report.class_before);
  write_rank_points_field(json, "class_after", report.class_after);
  json["done"] = report.done;
  return json;
}

}  // namespace app::recruiting
