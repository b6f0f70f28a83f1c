/*
 * Rates every rostered program from automatic choices, then replaces the user's program with a
 * rating from its saved card where that card is valid. The opening-day variant first applies the
 * expected training picks to the loaded rosters and then takes the same path, so the two results
 * differ only through those ratings.
 */
#include "app/projection/team_strengths.hpp"

#include "app/lineup/lineup_store.hpp"
#include "app/lineup/roster_store.hpp"
#include "app/season/train_computer_programs_step.hpp"
#include "app/training/training_store.hpp"
#include "engine/sim/roster.hpp"

namespace app::projection {
namespace {

std::map<std::int64_t, engine::projection::TeamUnits> strengths_of(
    db::Connection& connection, const lineup::RosterMap& rosters,
    std::optional<std::int64_t> user_program) {
  std::map<std::int64_t, engine::projection::TeamUnits> units;
  for (const auto& [program, roster] : rosters)
    units.emplace_hint(units.end(), program,
                       engine::projection::automatic_units(roster.hitters, roster.pitchers));
  // With no user program, or one without a roster, the automatic units stand for everyone.
  if (!user_program) return units;
  const auto user = rosters.find(*user_program);
  if (user == rosters.end()) return units;
  // A map holding just this one roster, so that only the user's card is loaded and checked.
  const lineup::RosterMap own{*user};
  const auto cards = lineup::load_valid_cards(connection, own);
  if (const auto card = cards.find(*user_program); card != cards.end())
    units[*user_program] =
        engine::projection::card_units(user->second.hitters, user->second.pitchers, card->second);
  return units;
}

// Sets the rating `index` of player `id` among `players` to `tenths`, held as the roster holds
// ratings (tenths over ten).
template <class Player>
bool set_rating(std::vector<Player>& players, std::int64_t id, std::size_t index,
                std::int32_t tenths) {
  // Returns false and changes nothing when the player is not in this list or has no rating at that
  // index; opening_day_strengths uses this to try the other list. A value of 655 tenths is stored
  // as 65.5.
  const auto at = engine::sim::index_of_player(std::span<const Player>(players), id);
  if (!at || index >= players[*at].ratings.size()) return false;
  players[*at].ratings[index] = static_cast<double>(tenths) / 10.0;
  return true;
}

}  // namespace

std::map<std::int64_t, engine::projection::TeamUnits> team_strengths(
    db::Connection& connection, std::optional<std::int64_t> user_program) {
  return strengths_of(connection, lineup::load_rostered_players(connection, std::nullopt),
                      user_program);
}

std::map<std::int64_t, engine::projection::TeamUnits> opening_day_strengths(
    db::Connection& connection, const save::GameRow& game,
    std::optional<std::int64_t> user_program) {
  // A working copy: the picks change these rosters in memory, and nothing is written to the save.
  lineup::RosterMap rosters = lineup::load_rostered_players(connection, std::nullopt);
  for (const season::ComputerTrainingPick& pick :
       season::computer_training_picks(connection, game)) {
    const auto roster = rosters.find(pick.program_id);
    if (roster == rosters.end()) continue;
    const training::TrainedRating trained =
        training::trained_rating(connection, game, pick.player_id, pick.rating_index, pick.factors);
    // The pick does not say which list holds the player, so the pitchers are tried only when the
    // hitters do not have him.
    if (!set_rating(roster->second.hitters, pick.player_id, pick.rating_index, trained.after))
      set_rating(roster->second.pitchers, pick.player_id, pick.rating_index, trained.after);
  }
  return strengths_of(connection, rosters, user_program);
}

}  // namespace app::projection
