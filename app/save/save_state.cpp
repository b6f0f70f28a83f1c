/*
 * Gathers the state of the open save and turns it into the JSON reply. Loading reads the game
 * row's own columns first, then asks the season, recruiting, naming and rules stores over the same
 * connection. Writing the JSON works from the filled struct alone and needs no database.
 */
#include "app/save/save_state.hpp"

#include "app/db/rows.hpp"
#include "app/error.hpp"
#include "app/save/rules_store.hpp"
#include "app/save/save_naming.hpp"
#include "app/season/advance_gate.hpp"
#include "app/season/games_store.hpp"
#include "engine/numeric.hpp"

namespace app::save {

// Floor division keeps weeks seven days long below zero too: day 6 gives 0 + 1 = 1, day 7 gives 2,
// and day -1 gives -1 + 1 = 0, where truncating division would put it in week 1.
std::int64_t week_of_day(std::int64_t day) { return engine::floor_div(day, std::int64_t{7}) + 1; }

SaveState load_save_state(const std::string& save_id, db::Connection& connection) {
  SaveState state;
  state.save_id = save_id;
  // Stays text until the calendar and naming have loaded, so a failure in those is reported ahead
  // of an unknown phase.
  std::string phase_text;
  {
    // The block ends the cached statement's handle before the loads below run on the same
    // connection.
    auto cached = connection.cached(
        "SELECT name, year, phase, user_program_id, transfers_enabled FROM game WHERE id = 1");
    db::Statement& statement = *cached;
    if (!statement.step()) throw AppError::damaged("missing game row");
    state.name = db::strict_text(statement, 0);
    state.year = db::strict_int(statement, 1);
    phase_text = db::strict_text(statement, 2);
    if (!statement.is_null(3)) state.user_program_id = db::strict_int(statement, 3);
    state.transfers_enabled = db::strict_int(statement, 4) != 0;
  }
  // Loaded once and shared by the three season queries below, so they all judge the same row.
  GameRow row = load_game_row(connection);
  state.next_day = season::next_unplayed_day(connection, state.year);
  state.naming = load_save_naming(connection);
  state.phase = read_phase(phase_text);
  // Derived here and not stored, which keeps week and next_day present or absent together.
  if (state.next_day) state.week = week_of_day(*state.next_day);
  state.can_advance = season::advance_allowed(connection, row);
  state.recruiting_week = load_recruiting_week(connection);
  state.signing_wave = load_signing_wave(connection);
  state.game_day = season::next_game_of_program(connection, row);
  state.standing = season::postseason_standing(connection, row);
  state.promotion = load_rules(connection).promotion;
  return state;
}

Json save_state_json(const SaveState& state) {
  Json json = Json::object();
  json["naming"] = engine::universe::naming_json(state.naming);
  json["save_id"] = state.save_id;
  json["name"] = state.name;
  json["year"] = state.year;
  json["phase"] = engine::phase_name(state.phase);
  json["user_program_id"] = state.user_program_id ? Json(*state.user_program_id) : Json(nullptr);
  json["transfers_enabled"] = state.transfers_enabled;
  json["next_day"] = state.next_day ? Json(*state.next_day) : Json(nullptr);
  json["week"] = state.week ? Json(*state.week) : Json(nullptr);
  json["can_advance"] = state.can_advance;
  json["recruiting_week"] = state.recruiting_week;
  json["signing_wave"] = state.signing_wave;
  if (state.game_day) {
    Json game_day = Json::object();
    game_day["game_id"] = state.game_day->game_id;
    game_day["started"] = state.game_day->started;
    json["game_day"] = std::move(game_day);
  } else {
    json["game_day"] = nullptr;
  }
  json["standing"] = state.standing ? Json(season::standing_text(*state.standing)) : Json(nullptr);
  json["promotion"] = state.promotion;
  return json;
}

}  // namespace app::save
