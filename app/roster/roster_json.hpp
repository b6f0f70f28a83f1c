#pragma once
// The reply forms of program cards and rated players, shared by every command that shows them.
#include <span>
#include <string>

#include "app/json.hpp"
#include "app/roster/program_cards_store.hpp"
#include "app/roster/roster_ratings_store.hpp"

namespace app::roster {

// {id, school, nickname, conference, city, state, prestige, team_ovr, colors: {primary,
// secondary}} in this order.
Json program_card_json(const ProgramCard& card);
Json program_cards_json(std::span<const ProgramCard> cards);

// {id, first_name, last_name, position, class, bats, throws, hometown, home_state, potential,
// ovr, ratings} in this order.
Json roster_player_json(const RosterPlayer& player);
// An array in list order ([] for none).
Json roster_players_json(std::span<const RosterPlayer> players);

// The roster player's keys followed by program_id, school, conference_id and conference, appended
// to `out` as reply text. A text that isn't UTF-8 is refused as dispatch::append_value refuses it.
void append_player_ratings_row(std::string& out, const PlayerRatingsRow& row);

}  // namespace app::roster
