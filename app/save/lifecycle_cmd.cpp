// open_save, close_save, delete_save and game_state: the commands that fill and empty the Session.
// They handle the Session themselves; only a companion file set aside is logged.
#include <filesystem>
#include <mutex>

#include "app/app_context.hpp"
#include "app/db/open_save_db.hpp"
#include "app/dispatch/command.hpp"
#include "app/error.hpp"
#include "app/platform/paths.hpp"
#include "app/save/save_companions.hpp"
#include "app/save/save_files.hpp"
#include "app/save/save_state.hpp"
#include "app/save/upgrade_save.hpp"
#include "app/season/generate_schedule.hpp"
#include "app/season/write_preseason_rankings.hpp"

namespace app::save {
namespace {

namespace fs = std::filesystem;

// An id with no save file is the caller's mistake (a stale list), not a fault of the files.
AppError no_such_save() { return AppError::fixed("no such save"); }

Json open_save(AppContext& context, const std::string& id) {
  // Held until the save is installed, so a delete of the same save waits for it and then refuses.
  std::lock_guard files(save_files_mutex());
  fs::path path = save_file_path(platform::saves_dir(), id);
  std::error_code error;
  const bool found = fs::exists(path, error);
  if (error) throw AppError::io(error.message());
  if (!found) throw no_such_save();

  // The open save's -wal is its connection's own, in use; any other save's companions are judged
  // before SQLite replays them.
  bool reopening = false;
  {
    std::lock_guard lock(context.session.mutex);
    reopening = context.session.open && context.session.open->save_id == id;
  }
  if (!reopening) set_aside_foreign_companions(path);
  db::Connection connection = db::open_save_db(path.string());
  upgrade_save(connection);
  // A save always has its current year's schedule and preseason poll once it is open.
  season::generate_schedule(connection);
  season::write_preseason_rankings(connection);
  stamp_save_identity(connection);
  SaveState state = load_save_state(id, connection);
  connection.trim_cached_pages();

  std::optional<OpenSave> previous;
  {
    std::lock_guard lock(context.session.mutex);
    previous.swap(context.session.open);
    context.session.open.emplace(id, std::move(connection));
  }
  return save_state_json(state);  // the previous save's connection closes here, outside the lock
}

Json close_save(AppContext& context) {
  std::lock_guard lock(context.session.mutex);
  context.session.open.reset();
  return nullptr;
}

Json delete_save(AppContext& context, const std::string& id) {
  std::lock_guard files(save_files_mutex());
  {
    std::lock_guard lock(context.session.mutex);
    if (context.session.open && context.session.open->save_id == id)
      throw AppError::fixed("close this save before deleting it");
  }
  fs::path path = save_file_path(platform::saves_dir(), id);
  std::error_code error;
  if (!fs::remove(path, error)) {
    if (!error) throw no_such_save();
    throw AppError::io(error.message());
  }
  remove_companions(path);
  return nullptr;
}

Json game_state(AppContext& context) {
  return dispatch::with_open_save(context, [](OpenSave& save) {
    return save_state_json(load_save_state(save.save_id, save.connection));
  });
}

const dispatch::Command<"open_save"> open_save_cmd(dispatch::argument<std::string>("id"),
                                                   open_save);
const dispatch::Command<"close_save"> close_save_cmd(close_save);
const dispatch::Command<"delete_save"> delete_save_cmd(dispatch::argument<std::string>("id"),
                                                       delete_save);
const dispatch::Command<"game_state"> game_state_cmd(game_state);

}  // namespace
}  // namespace app::save
