#pragma once
// Program cards: who a program is, where, how strong its name and its current roster are, as
// lists and pickers show them. Only reads.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"

namespace app::roster {

struct ProgramCard {
  std::int64_t id = 0;
  std::string school;
  std::string nickname;
  std::string conference;  // the abbreviation of the program's conference
  std::string city;
  std::string state;
  std::int64_t prestige = 0;
  std::int32_t team_ovr = 0;  // mean overall of the rostered players, 0 without any
  std::string primary_color;
  std::string secondary_color;
};

// Every program's card, by school name in byte order. Two statements whatever the number of
// programs: the rostered players' overalls are summed per program in one pass. A stored position
// that is no position is AppError::damaged("unknown position: …"); a NULL rating of the
// player's set, a NULL program or any unreadable column AppError::db. No partial list.
std::vector<ProgramCard> load_program_cards(db::Connection& connection);

// The same list with every team_ovr 0, for readers that show who and where programs are: it
// reads no player.
std::vector<ProgramCard> load_unrated_program_cards(db::Connection& connection);

// One program's card, the same as its entry in load_program_cards, read through the program's
// own players only; nullopt for no such program (or one without a conference). Errors as above.
std::optional<ProgramCard> load_program_card(db::Connection& connection, std::int64_t program_id);

}  // namespace app::roster
