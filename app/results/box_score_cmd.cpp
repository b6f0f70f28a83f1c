// box_score: one played game's line score, batting and pitching lines. Read-only.
#include "app/dispatch/command.hpp"
#include "app/error.hpp"
#include "app/results/box_score_store.hpp"
#include "engine/numeric.hpp"
#include "engine/season/calendar.hpp"
#include "engine/sim/linescore.hpp"

namespace app::results {
namespace {

// Missing text becomes null, so the key is present in the answer either way.
Json optional_text(const std::optional<std::string>& text) {
  return text ? Json(*text) : Json(nullptr);
}

// A starter has null in "entered"; a substitute has the stored text.
Json batting_json(const BoxBattingLine& line) {
  return Json{{"player_id", line.player_id},
              {"name", line.name},
              {"position", line.position},
              {"ab", line.ab},
              {"r", line.r},
              {"h", line.h},
              {"rbi", line.rbi},
              {"bb", line.bb},
              {"so", line.so},
              {"doubles", line.doubles},
              {"triples", line.triples},
              {"hr", line.hr},
              {"sb", line.sb},
              {"entered", optional_text(line.entered)}};
}

// Outs are sent as a plain count, not as innings: six and two thirds innings are 20.
Json pitching_json(const BoxPitchingLine& line) {
  return Json{{"player_id", line.player_id},
              {"name", line.name},
              {"outs", line.outs},
              {"h", line.h},
              {"r", line.r},
              {"er", line.er},
              {"bb", line.bb},
              {"so", line.so},
              {"hr", line.hr},
              {"pitches", line.pitches},
              {"decision", optional_text(line.decision)}};
}

// Both arrays keep the order in which the store loaded the lines.
Json team_json(const BoxTeam& team) {
  Json batting = Json::array();
  for (const auto& line : team.batting) batting.push_back(batting_json(line));
  Json pitching = Json::array();
  for (const auto& line : team.pitching) pitching.push_back(pitching_json(line));
  return Json{{"program_id", team.program_id},
              {"school", team.school},
              {"nickname", team.nickname},
              {"runs", team.runs},
              {"hits", team.hits},
              {"errors", team.errors},
              {"innings", team.innings},
              {"batting", std::move(batting)},
              {"pitching", std::move(pitching)}};
}

// The game row is loaded first because it supplies the line score and the program ids needed to
// load each side.
Json box_score(OpenSave& save, const std::int64_t& game_id) {
  const auto game = load_box_game(save.connection, game_id);
  // Asking for an unplayed or unknown game is the caller's slip, not a damaged save.
  if (!game) throw AppError::message("no played game " + std::to_string(game_id));
  auto rows = engine::sim::parse_linescore(game->linescore);
  // The loop below reads rows[0] and rows[1]. A shorter line score is padded with empty rows, so
  // that side gets no innings instead of an out-of-range read; rows past the second are dropped.
  rows.resize(std::max<std::size_t>(rows.size(), 2));
  Json teams = Json::array();
  for (int side = 0; side < 2; ++side)
    teams.push_back(team_json(load_box_lines(save.connection, game_id, *game, side, rows[side])));
  // Days 0 to 6 are week 1 and day 13 is week 2. Rounding down matters for days before 0: day -1
  // gives week 0, where plain division would put it in week 1. The teams are listed away first,
  // then home, following the side numbers.
  return Json{{"id", game_id},
              {"year", game->year},
              {"week", engine::floor_div<std::int32_t>(game->day, 7) + 1},
              {"weekday", engine::season::weekday_name(game->day)},
              {"stage", game->stage},
              {"teams", std::move(teams)}};
}

// The handler takes a bare id, so the single argument "gameId" is read directly without an
// argument struct.
const dispatch::Command<"box_score"> box_score_cmd(dispatch::argument<std::int64_t>("gameId"),
                                                   box_score);

}  // namespace
}  // namespace app::results
