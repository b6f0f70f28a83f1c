#pragma once
// Coaches as the staff lists show them: a program's staff, its assistants, and the market of
// free coaches. Failures are AppError::db.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"

namespace app::budget {

struct StaffRow {
  std::int64_t id = 0;
  std::string name;  // first and last name joined by one blank
  std::string role;  // "head" or "assistant"
  std::int32_t recruiting = 0;
  std::int32_t scouting = 0;
  std::int32_t development = 0;
  std::int64_t salary = 0;      // on the market, the asking salary
  std::uint32_t pitches = 0;    // weekly pitches before any budget bonus
  std::uint32_t scouts = 0;     // weekly scoutings before any budget bonus
  std::uint32_t picks = 0;      // share of the preseason training picks
  std::int32_t dev_change = 0;  // 0 as read; filled by callers that compare staffs
};

// The lists load_staff can read; each is a fixed condition of this store, never built from
// input.
enum class StaffList {
  Staff,       // a program's whole staff, head coach first (parameter: the program)
  Assistants,  // a program's assistants (parameter: the program)
  Market,      // free coaches who have not retired (no parameter)
};

// The coaches of the list ordered head coach (any role but "assistant") first, then by id,
// with the derived fields filled from their ratings. The parameter is bound as ?1 (NULL when
// absent).
std::vector<StaffRow> load_staff(db::Connection& connection, StaffList list,
                                 std::optional<std::int64_t> parameter);

// The market at asking salaries, the highest rating sum first; equal sums keep id order.
std::vector<StaffRow> load_free_coaches(db::Connection& connection);

// Coaches without a program who have not retired.
std::int64_t count_free_coaches(db::Connection& connection);

// How many assistants the program has.
std::int64_t count_assistants(db::Connection& connection, std::int64_t program_id);

// The mean of the coach's three ratings, or none when no coach has that id.
std::optional<double> coach_mean_rating(db::Connection& connection, std::int64_t coach_id);

// A free coach who has not retired joins the program as an assistant at `salary`; false when no
// such coach exists (none of that id, one on a staff, or a retired one), and nothing changed.
bool hire_free_coach(db::Transaction& transaction, std::int64_t coach_id, std::int64_t program_id,
                     std::int64_t salary);

// One of the program's assistants leaves it, keeping his role and stored salary; false when the
// coach is no assistant of the program, and nothing changed.
bool release_assistant(db::Transaction& transaction, std::int64_t coach_id,
                       std::int64_t program_id);

// Summed scouting ratings of the program's coaches as stored; 0 without coaches.
std::int64_t staff_scouting_sum(db::Connection& connection, std::int64_t program_id);

// Where a coach works and what he brings to a pitch.
struct CoachPost {
  std::optional<std::int64_t> program_id;  // none for a coach without a program
  std::int64_t recruiting = 0;             // as stored
  std::string role;
};

// The coach's post, or none when no coach has the id.
std::optional<CoachPost> load_coach_post(db::Connection& connection, std::int64_t coach_id);

// The coach leaves his program; his role and stored salary stay until a hire rewrites them.
void release_coach(db::Transaction& transaction, std::int64_t coach_id);

// The coach joins the program as an assistant at `salary`.
void hire_assistant(db::Transaction& transaction, std::int64_t coach_id, std::int64_t program_id,
                    std::int64_t salary);

}  // namespace app::budget
