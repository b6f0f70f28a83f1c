/*
 * Plans the training picks of the computer programs and then applies them. The planning function
 * only reads and returns a flat list, ordered by program; the applying function walks that list
 * and writes through the caller's transaction. The whole list exists before the first write, so no
 * pick is planned from ratings already changed by this step.
 */
#include "app/season/train_computer_programs_step.hpp"

#include "app/db/rows.hpp"
#include "app/training/training_store.hpp"
#include "engine/rng.hpp"

namespace app::season {

std::vector<ComputerTrainingPick> computer_training_picks(db::Connection& connection,
                                                          const save::GameRow& game) {
  std::vector<std::int64_t> programs;
  {
    // The inner block gives the cached statement back before the loop runs the loaders' own
    // queries.
    auto statement = connection.cached("SELECT id FROM programs ORDER BY id");
    programs = db::collect_i64_rows(*statement);
  }
  std::vector<ComputerTrainingPick> all;
  for (const std::int64_t program : programs) {
    // When no program is chosen the optional is empty and equals no id, so no program is skipped.
    if (program == game.user_program_id) continue;
    const engine::StaffDevelopment staff = training::load_staff_development(connection, program);
    const auto players = training::load_trainable_players(connection, program);
    const engine::GrowthFactors factors =
        training::training_factor(connection, program, staff.staff);
    // Seeding by year and program keeps a program's draws the same whatever the others draw, and
    // repeatable for the same save.
    engine::Rng rng = engine::derive_stream(
        static_cast<std::uint64_t>(game.seed), engine::kTagTrainingChoice,
        {static_cast<std::uint64_t>(game.year), static_cast<std::uint64_t>(program)});
    // A negative pick count is raised to 0 first; cast directly, -1 would become the largest
    // size_t.
    const auto picks = engine::choose_training_picks(
        players, static_cast<std::size_t>(std::max(staff.picks, 0)), training::kGrowthCurve, rng);
    for (const engine::TrainingChoice& pick : picks)
      all.push_back({program, pick.player_id, pick.rating_index, factors});
  }
  return all;
}

void train_computer_programs(db::Transaction& transaction, const save::GameRow& game) {
  for (const ComputerTrainingPick& pick : computer_training_picks(transaction.connection(), game))
    training::record_training(transaction, game, pick.player_id, pick.rating_index, pick.factors);
}

}  // namespace app::season
