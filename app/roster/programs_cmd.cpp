// list_programs, program_preview and choose_program: the Choose a Program screen. The program
// list is kept as reply text until a write to the tables it shows.
#include <string>
#include <string_view>
#include <vector>

#include "app/budget/booster_store.hpp"
#include "app/budget/budget_store.hpp"
#include "app/budget/facility_store.hpp"
#include "app/budget/staff_json.hpp"
#include "app/budget/staff_store.hpp"
#include "app/db/connection.hpp"
#include "app/dispatch/command.hpp"
#include "app/dispatch/kept_reply.hpp"
#include "app/error.hpp"
#include "app/roster/program_cards_store.hpp"
#include "app/roster/roster_json.hpp"
#include "app/roster/roster_ratings_store.hpp"
#include "app/save/game_row_store.hpp"
#include "app/save/save_state.hpp"
#include "app/world/caller_ids.hpp"
#include "app/world/coaches_store.hpp"
#include "engine/finance/facility_rules.hpp"
#include "engine/text.hpp"
#include "engine/typed_name.hpp"

namespace app::roster {
namespace {

constexpr std::size_t kBestPlayers = 5;

// Never built: the type serves only as the template argument that names this kept reply.
struct KeptProgramCards {};

// Every table load_program_cards reads: a game day leaves the list kept.
constexpr std::string_view kCardTables[] = {"programs", "conferences", "players"};

// The 0 stands where player_ratings passes the year: the cards depend on no year or argument, so
// one reply serves every call until one of kCardTables is written.
dispatch::Answered list_programs(OpenSave& save) {
  return dispatch::kept_reply_of_tables<KeptProgramCards>(save.connection, kCardTables, 0, [&] {
    return program_cards_json(load_program_cards(save.connection));
  });
}

// The id comes from the caller and is checked before any load uses it; load_roster_ratings would
// report a missing program as damaged data instead. The year serves only the class labels of the
// best players.
Json program_preview(OpenSave& save, const std::int64_t& program_id) {
  db::Connection& connection = save.connection;
  world::require_program_id(connection, program_id);
  const std::int64_t year = save::load_game_row(connection).year;
  Json reply = Json::object();
  reply["reserves"] = budget::load_reserves(connection, program_id);
  const budget::BoosterTotals boosters = budget::load_booster_totals(connection, program_id);
  Json facilities = Json::array();
  for (const auto& facility : budget::load_facility_rows(connection, program_id)) {
    Json entry = Json::object();
    entry["label"] = engine::finance::facility_label(facility.kind);
    entry["level"] = facility.level;
    facilities.push_back(std::move(entry));
  }
  reply["facilities"] = std::move(facilities);
  reply["boosters"] = boosters.count;
  reply["booster_capacity"] = boosters.capacity;
  reply["assistants"] = budget::staff_rows_json(
      budget::load_staff(connection, budget::StaffList::Assistants, program_id));
  // The overall is worked out in C++ from the ratings, so the whole roster is loaded before the
  // best can be picked. The list arrives by position, then overall, then id; the sort is stable,
  // so players of equal overall stay in position order.
  std::vector<RosterPlayer> best = load_roster_ratings(connection, program_id, year).players;
  sort_players_by_rating(best);
  // resize also grows a vector: without the test a roster of three would be padded with two blank
  // players.
  if (best.size() > kBestPlayers) best.resize(kBestPlayers);
  reply["best"] = roster_players_json(best);
  return reply;
}

struct ChooseProgramArgs {
  std::int64_t program_id = 0;
  std::string first_name;
  std::string last_name;
  std::int32_t recruiting = 0;
  std::int32_t scouting = 0;
  std::int32_t development = 0;
};

// The values fill the struct in member order. The three ratings share a type, so a swapped pair
// would still compile.
ChooseProgramArgs read_choose_program(const dispatch::Args& args) {
  return {args.get<std::int64_t>("programId"), args.get<std::string>("firstName"),
          args.get<std::string>("lastName"),   args.get<std::int32_t>("recruiting"),
          args.get<std::int32_t>("scouting"),  args.get<std::int32_t>("development")};
}

// Each rating must lie in 1 to 50 and the three must sum to 100: 50, 49, 1 passes, 50, 50, 0 fails
// on the zero, and 40, 40, 40 fails with a sum of 120.
bool valid_split(const ChooseProgramArgs& args) {
  std::int64_t sum = 0;
  for (std::int32_t points : {args.recruiting, args.scouting, args.development}) {
    if (points < 1 || points > 50) return false;
    sum += points;
  }
  return sum == 100;
}

// The split and the names are judged before the transaction opens, as they need nothing from the
// save. The checks on the save's state run inside it, ahead of both writes.
Json choose_program(OpenSave& save, const ChooseProgramArgs& args) {
  if (!valid_split(args))
    throw AppError::fixed("split all 100 points, 50 at most on any one rating");
  // The names are converted first, so the checks below judge the same text that is stored.
  const world::CoachTakeover coach{engine::kept_typed_name(args.first_name),
                                   engine::kept_typed_name(args.last_name), args.recruiting,
                                   args.scouting, args.development};
  if (engine::shows_nothing(coach.first_name) || engine::shows_nothing(coach.last_name))
    throw AppError::no_coach_name();
  // Shown wherever the coach is named, so held to the rules of a save's name.
  for (const auto& [field, name] :
       {std::pair{"first name", &coach.first_name}, std::pair{"last name", &coach.last_name}})
    if (auto problem = engine::typed_name_problem(field, *name)) throw AppError::message(*problem);

  db::Transaction transaction(save.connection);
  // Once set_user_program has stored a program, a second call stops here, before another coach is
  // overwritten.
  if (save::load_game_row(save.connection).user_program_id) throw AppError::has_program();
  world::require_program_id(save.connection, args.program_id);
  // The takeover rewrites an existing coach, so a program without one can't be chosen; the id was
  // already checked, which makes this damaged data and not a bad request.
  const auto head = world::head_coach_id(save.connection, args.program_id);
  if (!head)
    throw AppError::damaged("program " + std::to_string(args.program_id) + " has no head coach");
  // The coach's takeover and the save's program belong in one transaction: either alone would
  // leave a renamed coach nobody plays or a program still led by its old coach.
  world::take_over_head_coach(transaction, *head, args.program_id, coach);
  save::set_user_program(transaction, args.program_id);
  // Built before the commit: an answer that fails must leave the program untaken.
  Json reply = save::save_state_json(save::load_save_state(save.save_id, save.connection));
  transaction.commit();
  return reply;
}

const dispatch::Command<"list_programs"> list_programs_cmd(list_programs);
const dispatch::Command<"program_preview"> program_preview_cmd(
    dispatch::argument<std::int64_t>("programId"), program_preview);
const dispatch::Command<"choose_program"> choose_program_cmd(read_choose_program, choose_program);

}  // namespace
}  // namespace app::roster
