#include "app/season/standing.hpp"

#include <algorithm>

#include "app/career/evaluation_store.hpp"
#include "app/season/brackets_store.hpp"
#include "app/world/coaches_store.hpp"

namespace app::season {
namespace {

// The program whose run it was: after a move the coach holds his new program until the year
// turns, while his evaluation of the year names the one he led.
std::int64_t run_program(db::Connection& connection, const save::GameRow& row) {
  const std::int64_t held = *row.user_program_id;
  const std::optional<std::int64_t> coach = world::head_coach_id(connection, held);
  if (!coach) return held;
  const auto evaluation = career::find_evaluation(connection, *coach, row.year);
  return evaluation ? evaluation->program_id : held;
}

}  // namespace

const char* standing_text(Standing standing) {
  switch (standing) {
    case Standing::Alive:
      return "alive";
    case Standing::Out:
      return "out";
    case Standing::Champion:
      return "champion";
  }
  return "alive";
}

std::optional<Standing> postseason_standing(db::Connection& connection, const save::GameRow& row) {
  // Once the postseason is over, the run keeps the standing it ended with until the year turns.
  if (row.phase < engine::Phase::Postseason || !row.user_program_id) return std::nullopt;
  const bool over = row.phase != engine::Phase::Postseason;
  const std::int64_t program = over ? run_program(connection, row) : *row.user_program_id;

  auto brackets = load_brackets(connection, row.year);
  std::erase_if(brackets, [](const Bracket& bracket) { return bracket.stage == "conference"; });
  // Only conference tournaments so far: the national field is not drawn yet.
  if (brackets.empty()) return over ? Standing::Out : Standing::Alive;

  const Bracket* furthest = nullptr;
  for (const auto& bracket : brackets) {
    auto field = load_bracket_teams(connection, bracket.id);
    if (std::find(field.begin(), field.end(), program) != field.end()) furthest = &bracket;
  }
  if (!furthest) return Standing::Out;

  if (furthest->champion_id) {
    if (*furthest->champion_id != program) return Standing::Out;
    return furthest->stage == "final" ? Standing::Champion : Standing::Alive;
  }
  std::int64_t losses = bracket_losses(connection, furthest->id, program);
  std::int64_t allowed = furthest->format == BracketFormat::Single ? 1 : 2;
  return losses >= allowed ? Standing::Out : Standing::Alive;
}

}  // namespace app::season
