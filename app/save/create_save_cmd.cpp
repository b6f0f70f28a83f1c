// create_save: a new save file built from a universe and league rules, made the open save. It
// handles the Session itself and logs nothing. Every refusal comes before any file exists; the
// save is built beside the saves and takes its name only when whole (build_save_file), so a failed
// or killed creation is never listed, opened or in the way of its name, and on failure the Session
// keeps the save it had.
#include <filesystem>
#include <mutex>

#include "app/app_context.hpp"
#include "app/dispatch/command.hpp"
#include "app/error.hpp"
#include "app/platform/paths.hpp"
#include "app/save/new_save.hpp"
#include "app/save/new_save_file.hpp"
#include "app/save/save_companions.hpp"
#include "app/save/save_files.hpp"
#include "app/save/save_identifier.hpp"
#include "app/save/save_state.hpp"
#include "app/universes/write_universe.hpp"
#include "engine/text.hpp"
#include "engine/typed_name.hpp"
#include "engine/universe/shipped.hpp"
#include "engine/universe/universe_json.hpp"

namespace app::save {
namespace {

namespace fs = std::filesystem;

struct NewSaveRequest {
  std::string name;
  engine::universe::Universe universe;
  engine::Rules rules;
};

// Null or absent: the shipped "builtin" universe and the default rules.
NewSaveRequest read_request(const dispatch::Args& args) {
  NewSaveRequest request{args.get<std::string>("name"), {}, {}};
  const Json& universe = args.raw("universe");
  try {
    request.universe =
        universe.is_null()
            ? engine::universe::load_shipped_universes(engine::universe::shipped_universes()[0])
            : engine::universe::deserialize_universe(universe);
  } catch (const engine::JsonReadError& error) {
    args.fail("universe", error.what());
  }
  const Json& rules = args.raw("rules");
  try {
    if (!rules.is_null()) request.rules = engine::read_rules(engine::json_value_from(rules));
  } catch (const engine::JsonReadError& error) {
    args.fail("rules", error.what());
  }
  return request;
}

Json create_save(AppContext& context, const NewSaveRequest& request) {
  const fs::path saves = platform::saves_dir();
  // Kept as the library keeps a universe, so a save holds no text its rules would refuse.
  const engine::universe::Universe universe = universes::checked_universe(request.universe);
  if (auto refusal = new_league_refusal(universe, request.rules)) throw AppError::message(*refusal);
  const std::string name = engine::kept_typed_name(request.name);
  if (!engine::has_letter_or_number(name)) throw AppError::bad_save_name();
  if (auto problem = engine::typed_name_problem("save name", name))
    throw AppError::message(*problem);

  // Held to the end, so a second creation of the name waits and then finds it taken, and no open
  // or delete sees the file before the Session holds it.
  std::lock_guard files(save_files_mutex());
  const std::string id = new_save_id(saves, name);
  const fs::path path = save_file_path(saves, id);
  std::error_code error;
  fs::create_directories(saves, error);
  if (error) throw AppError::io(error.message());

  SaveState state;
  std::optional<db::Connection> connection = build_save_file(path, [&](db::Connection& fresh) {
    build_new_save(fresh, name, context.seed_source(), universe, request.rules);
    // Given before any copy of the file can exist, so every copy carries the same identity.
    stamp_save_identity(fresh);
    state = load_save_state(id, fresh);
  });
  if (!connection) throw AppError::save_exists(name);
  connection->trim_cached_pages();

  std::optional<OpenSave> previous;
  {
    std::lock_guard lock(context.session.mutex);
    previous.swap(context.session.open);
    context.session.open.emplace(id, std::move(*connection));
  }
  return save_state_json(state);  // the previous save's connection closes here, outside the lock
}

const dispatch::Command<"create_save"> create_save_cmd(read_request, create_save);

}  // namespace
}  // namespace app::save
