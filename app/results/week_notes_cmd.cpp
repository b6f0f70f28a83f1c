// week_notes: the league's headlines at the end of a regular-season week. Read-only.
#include "app/dispatch/command.hpp"
#include "app/results/week_notes.hpp"
#include "app/save/game_row_store.hpp"

namespace app::results {
namespace {

Json week_notes(OpenSave& save, const std::int32_t& week) {
  const std::int64_t year = save::load_game_row(save.connection).year;
  return week_notes_json(week_notes_for(save.connection, year, week));
}

const dispatch::Command<"week_notes"> week_notes_cmd(dispatch::argument<std::int32_t>("week"),
                                                     week_notes);

}  // namespace
}  // namespace app::results
