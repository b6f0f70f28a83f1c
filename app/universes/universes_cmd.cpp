// The universe library commands: list, detail, save, sample, delete and show. None of them
// touches the open save or its lock; their failures are answered and never logged.
#include <filesystem>
#include <mutex>

#include "app/app_context.hpp"
#include "app/dispatch/command.hpp"
#include "app/error.hpp"
#include "app/platform/file_io.hpp"
#include "app/platform/paths.hpp"
#include "app/slug.hpp"
#include "app/universes/library.hpp"
#include "app/universes/sample_universe.hpp"
#include "app/universes/universe_arg.hpp"
#include "app/universes/write_universe.hpp"
#include "engine/universe/field_problems.hpp"
#include "engine/universe/shipped.hpp"
#include "engine/universe/universe_files.hpp"
#include "engine/universe/universe_json.hpp"

namespace fs = std::filesystem;

namespace app::universes {

namespace {

Json list_universes(AppContext&) {
  const fs::path universes = platform::universes_dir();
  Json rows = Json::array();
  for (const UniverseSummary& row : list_library(universes)) rows.push_back(summary_json(row));
  return rows;
}

// A universe that reads but breaks rules an earlier version did not hold it to, answered as read
// with "problems" after its members: each at the field where the editor mends it. One whose files
// can't be read, or whose problem sits at no field the editor offers, is refused with the text
// the listing shows.
Json mendable_universe_json(const fs::path& folder, const std::string& load_failure) {
  auto read = read_library_universe(folder);
  auto* universe = std::get_if<engine::universe::Universe>(&read);
  if (!universe) throw AppError::message(load_failure);
  engine::universe::FieldProblems found = engine::universe::find_field_problems(*universe);
  if (found.rest || found.fields.empty()) throw AppError::message(load_failure);
  Json reply = universe_json(*universe);
  reply["problems"] = engine::universe::field_problems_json(found.fields);
  return reply;
}

Json universe_detail(AppContext&, const std::string& id) {
  const fs::path universes = platform::universes_dir();
  if (const engine::universe::ShippedUniverse* shipped =
          engine::universe::find_shipped_universe(id))
    return engine::universe::universe_json(engine::universe::load_shipped_universes(*shipped));
  const fs::path folder = listed_universe_dir(universes, id);
  auto loaded = load_universe(folder);
  if (auto* universe = std::get_if<engine::universe::Universe>(&loaded))
    return universe_json(*universe);
  return mendable_universe_json(folder, std::get<std::string>(loaded));
}

struct SaveUniverseArgs {
  engine::universe::Universe universe;
  std::optional<std::string> replaces;  // the library universe being mended
};

SaveUniverseArgs read_save_universe(const dispatch::Args& args) {
  return {read_universe_arg(args), args.get_optional<std::string>("replaces")};
}

Json save_universe(AppContext&, const SaveUniverseArgs& args) {
  const fs::path universes = platform::universes_dir();
  std::lock_guard lock(library_write_mutex());
  return summary_json(write_universe_files(universes, args.universe, args.replaces));
}

Json add_sample_universe(AppContext&) {
  const fs::path universes = platform::universes_dir();
  engine::universe::Meta meta;
  try {
    meta = engine::universe::read_meta(SAMPLE_UNIVERSE.universe_json);
  } catch (const engine::JsonReadError& error) {
    throw AppError::damaged(error.what());
  }
  std::lock_guard lock(library_write_mutex());
  // A sample folder that no longer loads (edited by hand, or cut short) is not an answer: a
  // new one is written beside it.
  for (const UniverseSummary& row : list_library(universes))
    if (!row.builtin && !row.error && bears_name(row, meta.name)) return summary_json(row);

  const std::string id = place_universe_folder(universes, *slugify(meta.name), SAMPLE_UNIVERSE);
  const fs::path folder = universes / id;
  auto loaded = load_universe(folder);
  if (auto* failure = std::get_if<std::string>(&loaded)) throw AppError::message(*failure);
  return summary_json(summarize_universe(id, std::get<engine::universe::Universe>(loaded)));
}

Json delete_universe(AppContext&, const std::string& id) {
  const fs::path universes = platform::universes_dir();
  std::lock_guard lock(library_write_mutex());
  const fs::path folder = listed_universe_dir(universes, id);
  std::error_code error;
  fs::directory_iterator it(folder, error);
  if (error) throw AppError::io(error.message());
  for (; it != fs::directory_iterator(); it.increment(error))
    if (!is_universe_file(*it))
      throw AppError::message("that folder holds other files; remove it by hand");
  if (error) throw AppError::io(error.message());
  fs::remove_all(folder, error);
  if (error) throw AppError::io(error.message());
  return nullptr;
}

Json show_universe_files(AppContext& context, const std::string& id) {
  const fs::path universes = platform::universes_dir();
  std::error_code error;
  fs::create_directories(universes, error);
  if (error) throw AppError::io(error.message());
  fs::path folder = universes;
  if (!engine::universe::builtin_universe_ids(id)) folder = listed_universe_dir(universes, id);
  if (!context.platform) throw AppError::io("no file browser is available");
  if (auto failure = context.platform->show_folder(folder.string())) throw AppError::io(*failure);
  return nullptr;
}

const auto id_argument = dispatch::argument<std::string>("id");
const dispatch::Command<"list_universes"> list_universes_cmd(list_universes);
const dispatch::Command<"universe_detail"> universe_detail_cmd(id_argument, universe_detail);
const dispatch::Command<"save_universe"> save_universe_cmd(read_save_universe, save_universe);
const dispatch::Command<"add_sample_universe"> add_sample_universe_cmd(add_sample_universe);
const dispatch::Command<"delete_universe"> delete_universe_cmd(id_argument, delete_universe);
const dispatch::Command<"show_universe_files"> show_universe_files_cmd(id_argument,
                                                                       show_universe_files);

}  // namespace

}  // namespace app::universes
