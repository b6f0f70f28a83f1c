/*
 * Joins the engine's draws to the boosters table: what the new booster needs is read first, then
 * drawn, then inserted as one row. The player_id tells the two kinds apart: empty for a local
 * donor, the player's id for an alumnus, which is how load_booster_players can later find him.
 */
#include "app/budget/booster_creation.hpp"

#include "app/budget/alumni_store.hpp"
#include "app/budget/booster_store.hpp"
#include "app/error.hpp"
#include "engine/finance/alumni.hpp"
#include "engine/finance/booster_draws.hpp"
#include "engine/parse_error.hpp"
#include "engine/position.hpp"

namespace app::budget {
namespace {

// Turns the engine's ParseError into an AppError with the same text, so callers don't have to
// handle the engine's error type.
engine::Position parse_position_text(const std::string& text) {
  try {
    return engine::parse_position(text);
  } catch (const engine::ParseError& error) {
    throw AppError::message(error.what());
  }
}

}  // namespace

void generate_boosters(db::Transaction& transaction, const engine::world::WorldData& world,
                       std::int64_t program_id, std::int64_t prestige, std::string_view state,
                       std::span<const engine::finance::FacilityLevel> facilities,
                       std::int64_t joined_year, engine::Rng& rng) {
  const auto current = load_current_boosters(transaction.connection(), program_id);
  // Not const, because its strings are moved into the new row.
  auto drawn =
      engine::finance::draw_local_booster(world, current, prestige, state, facilities, rng);
  insert_booster(transaction, {program_id, std::move(drawn.first_name), std::move(drawn.last_name),
                               std::move(drawn.background), drawn.capacity, drawn.enthusiasm,
                               drawn.wish, joined_year, std::nullopt});
}

void add_alumni_booster(db::Transaction& transaction, std::int64_t program_id,
                        std::int64_t prestige,
                        std::span<const engine::finance::FacilityLevel> facilities,
                        std::int64_t joined_year, std::int64_t player_id, engine::Rng& rng,
                        double score) {
  AlumniRecord record = load_alumni_record(transaction.connection(), player_id, program_id);
  // Parsing comes before the draw, because a failure here must leave the caller's generator where
  // it was.
  const engine::Position position = parse_position_text(record.position);
  // The background is built while the record is whole; the names are moved out of it in the insert
  // below.
  std::string background = engine::finance::alumni_background(position, record.first_year,
                                                              record.last_year, record.awards);
  const auto drawn = engine::finance::draw_alumni_booster(prestige, facilities, score, rng);
  insert_booster(transaction, {program_id, std::move(record.first_name),
                               std::move(record.last_name), std::move(background), drawn.capacity,
                               drawn.enthusiasm, drawn.wish, joined_year, player_id});
}

}  // namespace app::budget
