#include "app/projection/team_strengths.hpp"

#include "app/lineup/lineup_store.hpp"
#include "app/lineup/roster_store.hpp"

namespace app::projection {

std::map<std::int64_t, engine::projection::TeamUnits> team_strengths(
    db::Connection& connection, std::optional<std::int64_t> user_program) {
  const lineup::RosterMap rosters = lineup::load_rostered_players(connection, std::nullopt);
  std::map<std::int64_t, engine::projection::TeamUnits> units;
  for (const auto& [program, roster] : rosters)
    units.emplace_hint(units.end(), program,
                       engine::projection::automatic_units(roster.hitters, roster.pitchers));
  if (!user_program) return units;
  const auto user = rosters.find(*user_program);
  if (user == rosters.end()) return units;
  const lineup::RosterMap own{*user};
  const auto cards = lineup::load_valid_cards(connection, own);
  if (const auto card = cards.find(*user_program); card != cards.end())
    units[*user_program] =
        engine::projection::card_units(user->second.hitters, user->second.pitchers, card->second);
  return units;
}

}  // namespace app::projection
