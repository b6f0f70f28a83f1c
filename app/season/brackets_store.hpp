#pragma once
// Reading the postseason brackets of a save.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/season/bracket.hpp"

namespace app::season {

using engine::season::BracketFormat;

struct Bracket {
  std::int64_t id = 0;
  std::string stage;  // "conference", "regional", "super", "cws" or "final"
  std::int64_t number = 0;
  BracketFormat format = BracketFormat::Single;
  std::int64_t first_day = 0;
  std::optional<std::int64_t> champion_id;
};

// The year's brackets by id. An unknown format text is a damaged save.
std::vector<Bracket> load_brackets(db::Connection& connection, std::int64_t year);

// The bracket's field, best seed first.
std::vector<std::int64_t> load_bracket_teams(db::Connection& connection, std::int64_t bracket_id);

// Played games of the bracket that the program lost.
std::int64_t bracket_losses(db::Connection& connection, std::int64_t bracket_id,
                            std::int64_t program_id);

// The bracket's games as the bracket rules read them: the slot, and the winner and loser once
// both scores are in (equal runs count for the away side). A slot beyond 255 is a damaged save.
std::vector<engine::season::BracketGame> load_bracket_games(db::Connection& connection,
                                                            std::int64_t bracket_id);

// Where a stored bracket stands, from its teams and games. Teams or games that no play produces
// (a team count that does not fit the format, a game missing before a later one, a result for a
// program outside the bracket) answer "save file is damaged: bracket {id}: …", so a damaged file
// fails the command that meets it instead of ending the program.
engine::season::BracketProgress stored_bracket_progress(db::Connection& connection,
                                                        const Bracket& bracket);

// The champion of the year's "final" bracket; none when there is no final or it is undecided.
std::optional<std::int64_t> national_champion(db::Connection& connection, std::int64_t year);

}  // namespace app::season
