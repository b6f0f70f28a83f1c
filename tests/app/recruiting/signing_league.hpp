#pragma once
// A small league for the week and signing tests: programs with returning players spread over
// the positions, a two-coach staff each, and the year's class generated from their open spots.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/error.hpp"
#include "app/recruiting/recruit_class_step.hpp"
#include "app/recruiting/snapshot_store.hpp"
#include "tests/app/recruiting/recruiting_save.hpp"
#include "tests/support/league_builder.hpp"

namespace app::recruiting::fixture {

inline constexpr const char* kPositionCodes[] = {"C",  "1B", "2B", "SS", "3B", "LF",
                                                 "CF", "RF", "DH", "SP", "RP"};

// The message of the AppError the call fails with, or "" when it succeeds.
inline std::string failure_of(const std::function<void()>& call) {
  try {
    call();
  } catch (const AppError& error) {
    return error.message();
  }
  return "";
}

class SigningLeague : public RecruitingSave {
 public:
  // Programs 1..`programs` with prestige 20, 40, 60, ... and `returning` players each (roster
  // limit 34); the head coach (id 10 x program) rates 70, the assistant (+1) 40.
  explicit SigningLeague(int programs = 4, int returning = 30) {
    for (std::int64_t id = 1; id <= programs; ++id) {
      add_program(id, 20 * id, 34, "#111111", "#222222", id % 2 == 0 ? "TX" : "OK", 30.0 + id,
                  -97.0 - id);
      for (int i = 0; i < returning; ++i)
        add_player(id, "rostered", kPositionCodes[i % 11], kYear - 1 - i % 3);
      add_coach(id * 10, id, "head", 70);
      add_coach(id * 10 + 1, id, "assistant", 40);
    }
    db::Transaction transaction(connection());
    generate_recruit_class(transaction, kSeed, kYear);
    transaction.commit();
  }

  void add_coach(std::int64_t id, std::int64_t program_id, const std::string& role,
                 std::int64_t recruiting) {
    test::league::Coach coach;
    coach.id = id;
    coach.program_id = program_id;
    coach.role = role;
    coach.recruiting = recruiting;
    test::LeagueBuilder(connection()).add(coach);
  }

  std::vector<std::int64_t> class_ids() {
    std::vector<std::int64_t> ids;
    auto rows = connection().prepare(
        "SELECT id FROM players WHERE hs_class = 2027 AND stars IS NOT NULL ORDER BY id");
    while (rows.step()) ids.push_back(rows.column_int(0));
    return ids;
  }
};

}  // namespace app::recruiting::fixture
