// rpi_moves: how every program's national RPI rank moved during one week of the regular
// season, with its record at the week's end. Programs without a rank before the week are left
// out. Read-only.
#include <algorithm>
#include <unordered_map>

#include "app/dispatch/command.hpp"
#include "app/results/day_records_store.hpp"
#include "app/results/standings_store.hpp"
#include "app/save/game_row_store.hpp"

namespace app::results {
namespace {

// `school` points into the program list loaded by rpi_moves, so a Move must not outlive that list.
struct Move {
  std::int64_t program = 0;
  const std::string* school = nullptr;
  engine::season::TeamRecord record;
  std::uint32_t rank = 0;
  std::uint32_t prior = 0;
};

// Compares two snapshots of the same season, one taken as the week begins and one as it ends.
Json rpi_moves(OpenSave& save, const std::int32_t& week) {
  // Week 1 has no earlier games to rank by. Weeks outside 2 to 14 get an empty list before
  // anything is read.
  if (week < 2 || week > 14) return Json::array();
  db::Connection& connection = save.connection;
  const std::int64_t year = save::load_game_row(connection).year;
  // Both day limits are exclusive: week 3 compares the games before day 14 with those before day
  // 21, so days 14 to 20 make the difference.
  const auto [before, after] =
      records_before_days(connection, year, std::int64_t{7} * (week - 1), std::int64_t{7} * week);
  const auto programs = load_program_conferences(connection, year);
  std::unordered_map<std::int64_t, const std::string*> schools;
  for (const ProgramEntry& program : programs) schools.emplace(program.id, &program.school);

  std::vector<Move> moves;
  for (const auto& [program, rank] : after.ranks) {
    const auto school = schools.find(program);
    const auto prior = before.ranks.find(program);
    // A move needs a rank in both snapshots and a known school; a program first ranked during the
    // week is skipped.
    if (school == schools.end() || prior == before.ranks.end()) continue;
    const auto record = after.records.find(program);
    moves.push_back({program, school->second,
                     record == after.records.end() ? engine::season::TeamRecord{} : record->second,
                     rank, prior->second});
  }
  // The map is ordered by program id, so the rows are sorted again by rank at the week's end.
  std::sort(moves.begin(), moves.end(),
            [](const Move& a, const Move& b) { return a.rank < b.rank; });
  Json rows = Json::array();
  for (const Move& move : moves)
    rows.push_back(Json{{"program_id", move.program},
                        {"school", *move.school},
                        {"w", move.record.w},
                        {"l", move.record.l},
                        {"rank", move.rank},
                        {"prior", move.prior}});
  return rows;
}

const dispatch::Command<"rpi_moves"> rpi_moves_cmd(dispatch::argument<std::int32_t>("week"),
                                                   rpi_moves);

}  // namespace
}  // namespace app::results
