#pragma once
// A small league in the pitching weeks for the recruiting desk's commands: programs, coaches,
// books and recruits as each test names them, with the save open in a session so the tests go
// through the command table.
#include <sqlite3.h>

#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/app_context.hpp"
#include "app/db/open_save_db.hpp"
#include "app/dispatch/invoke.hpp"
#include "app/json.hpp"
#include "tests/app/recruiting/recruiting_save.hpp"
#include "tests/support/league_builder.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace app::recruiting::fixture {

class DeskLeague : public RecruitingSave {
 public:
  // Week 1 of recruiting in kYear, no program chosen yet.
  DeskLeague() { set_week(1); }

  void add_coach(std::int64_t id, std::optional<std::int64_t> program_id,
                 const std::string& role = "assistant", std::int64_t recruiting = 50,
                 std::int64_t scouting = 50, const std::string& last_name = "Ash") {
    builder().add(test::league::Coach{.id = id,
                                      .program_id = program_id,
                                      .last_name = last_name,
                                      .role = role,
                                      .recruiting = recruiting,
                                      .scouting = scouting});
  }

  // Books of `year` with the given recruiting money.
  void add_budget(std::int64_t program_id, std::int64_t recruiting, std::int64_t year = kYear) {
    builder().add(
        test::league::Budget{.program_id = program_id, .year = year, .recruiting = recruiting});
  }

  // A starred player of class `hs_class` with every rating of his position's set at `points`
  // (or the given whole points, in set order), living at (lat, lon).
  std::int64_t add_recruit(std::int64_t id, const std::string& position = "DH",
                           std::int64_t stars = 3, std::vector<std::int64_t> points = {},
                           double lat = 31.0, double lon = -97.5, std::int64_t hs_class = kYear) {
    const bool pitcher = position == "SP" || position == "RP";
    if (points.empty()) points.assign(pitcher ? 5 : 8, 50);
    test::league::Player player{.id = id,
                                .status = "recruit",
                                .position = position,
                                .hs_class = hs_class,
                                .home_lat = lat,
                                .home_lon = lon,
                                .stars = stars};
    std::vector<std::optional<std::int64_t>*> set =
        pitcher ? std::vector<std::optional<std::int64_t>*>{&player.stamina, &player.fastball,
                                                            &player.offspeed, &player.control,
                                                            &player.iq}
                : std::vector<std::optional<std::int64_t>*>{
                      &player.contact, &player.power,    &player.eye,      &player.speed,
                      &player.c_glove, &player.if_glove, &player.of_glove, &player.arm};
    for (std::size_t i = 0; i < set.size(); ++i) *set[i] = points.at(i) * 10;
    builder().add(player);
    return id;
  }

  // A recorded pitch row, for interest and tallies set up by hand.
  void add_pitch(std::int64_t recruit_id, std::int64_t program_id, std::int64_t coach_id,
                 std::int64_t gain, std::int64_t week = 1, bool busted = false) {
    auto insert = connection().prepare(
        "INSERT INTO recruit_pitches (year, week, recruit_id, program_id, coach_id, gain, busted) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    insert.bind_all(kYear, week, recruit_id, program_id, coach_id, gain,
                    std::int64_t{busted ? 1 : 0});
    insert.run();
  }

  // The recruit signed to the program in `wave`: his commitment row and his rostered row.
  void sign(std::int64_t recruit_id, std::int64_t program_id, std::int64_t wave = 1) {
    builder().add(test::league::Commitment{
        .recruit_id = recruit_id, .program_id = program_id, .year = kYear, .wave = wave});
    auto update = connection().prepare(
        "UPDATE players SET program_id = ?1, status = 'rostered' WHERE id = ?2");
    update.bind_all(program_id, recruit_id);
    update.run();
  }

  // The starred recruits, ascending.
  std::vector<std::int64_t> favorites() {
    auto rows =
        connection().prepare("SELECT recruit_id FROM recruit_favorites ORDER BY recruit_id");
    std::vector<std::int64_t> ids;
    while (rows.step()) ids.push_back(rows.column_int(0));
    return ids;
  }

  void set_national_rank(std::int64_t recruit_id, std::int64_t rank) {
    auto update = connection().prepare("UPDATE players SET national_rank = ?1 WHERE id = ?2");
    update.bind_all(rank, recruit_id);
    update.run();
  }

  void set_school(std::int64_t program_id, const std::string& school) {
    auto update = connection().prepare("UPDATE programs SET school = ?1 WHERE id = ?2");
    update.bind_all(school, program_id);
    update.run();
  }

  void set_signing_wave(std::int64_t wave) {
    auto update = connection().prepare("UPDATE game SET signing_wave = ?1 WHERE id = 1");
    update.bind_all(wave);
    update.run();
  }

  void set_phase(const std::string& phase) {
    auto update = connection().prepare("UPDATE game SET phase = ?1 WHERE id = 1");
    update.bind_all(phase);
    update.run();
  }

  // Runs a command on the save, opening it in the session on first use.
  dispatch::Reply call(const std::string& command, const Json& args = Json::object()) {
    if (!opened_) {
      std::lock_guard lock(context_.session.mutex);
      context_.session.open.emplace(
          "desk", db::open_save_db(sqlite3_db_filename(connection().handle(), "main")));
      opened_ = true;
    }
    return dispatch::invoke(context_, command, args);
  }

  // The value of a command that must succeed.
  Json value(const std::string& command, const Json& args = Json::object()) {
    dispatch::Reply reply = call(command, args);
    if (!reply.ok) throw std::runtime_error(command + " failed: " + reply.error);
    return reply.value;
  }

  // The error of a command that must fail, or "" when it succeeds.
  std::string error(const std::string& command, const Json& args = Json::object()) {
    dispatch::Reply reply = call(command, args);
    return reply.ok ? "" : reply.error;
  }

 private:
  test::LeagueBuilder builder() { return test::LeagueBuilder(connection()); }

  test::ScopedDataDir data_;
  AppContext context_;
  bool opened_ = false;
};

}  // namespace app::recruiting::fixture
