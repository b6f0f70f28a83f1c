// import_universe: a universe from uploaded files. universe.json is known by its name; the
// two CSV files by their headers alone, whatever they are called. The uploaded texts are
// not stored: the library receives the files written from the parsed universe.
#include <filesystem>
#include <mutex>

#include "app/app_context.hpp"
#include "app/dispatch/command.hpp"
#include "app/error.hpp"
#include "app/platform/paths.hpp"
#include "app/universes/file_text.hpp"
#include "app/universes/write_universe.hpp"
#include "engine/caller_text.hpp"
#include "engine/json_read.hpp"
#include "engine/text.hpp"
#include "engine/typed_name.hpp"
#include "engine/universe/csv.hpp"
#include "engine/universe/universe_files.hpp"
#include "engine/universe/validate.hpp"

namespace app::universes {

namespace {

// One uploaded file as received. When marks is set the text is left empty, so marks has to be
// tested before the text is parsed.
struct ImportFile {
  std::string name;
  std::string text;
  bool marks = false;  // led by more than one byte-order mark (engine::file_text)
};

// The position in this array is the field number handed to the callback in read_files: 0 is name,
// 1 is text.
constexpr std::array<engine::JsonField, 2> kImportFileFields = {{{"name"}, {"text"}}};

// A JsonReadError from anywhere in the try, be it a value that is no array or a bad record inside
// it, becomes a failure of the "files" argument.
std::vector<ImportFile> read_files(const dispatch::Args& args) {
  try {
    const engine::JsonValue value = engine::json_value_from(args.raw("files"));
    if (!value.is_array()) engine::json_invalid_type(value, "a sequence");
    std::vector<ImportFile> files;
    for (const engine::JsonValue& item : value.items()) {
      ImportFile file;
      // A file's text is taken as read_text_file takes every file the game reads.
      engine::read_json_record(item, {"ImportFile", kImportFileFields},
                               [&](size_t field, const engine::JsonValue& v) {
                                 const std::string& text = engine::read_json_string(v);
                                 if (field == 0) {
                                   file.name = text;
                                   return;
                                 }
                                 // A refused text is only flagged here; import_universe raises the
                                 // refusal, so that its message can carry the file's name.
                                 const auto kept = engine::file_text(text);
                                 file.marks = !kept;
                                 file.text = kept.value_or("");
                               });
      files.push_back(std::move(file));
    }
    return files;
  } catch (const engine::JsonReadError& error) {
    args.fail("files", error.what());
  }
}

// Both columns must be found: a header with school but no conference doesn't make a programs file.
bool has_fields(const std::vector<std::string>& header, std::string_view a, std::string_view b) {
  return engine::universe::find_column(header, a) && engine::universe::find_column(header, b);
}

struct ImportArgs {
  std::string name;
  std::vector<ImportFile> files;
};

// The name is read in a statement of its own before the files, so arguments wrong in both fail on
// the name.
ImportArgs read_import(const dispatch::Args& args) {
  auto name = args.get<std::string>("name");
  return {std::move(name), read_files(args)};
}

// Sorts the uploads into universe.json, programs and conferences, parses them together and writes
// the result. Each refusal raised in this function comes before write_universe_files, so a refused
// upload writes nothing.
Json import_universe(AppContext&, const ImportArgs& args) {
  const std::string& typed_name = args.name;
  const std::vector<ImportFile>& files = args.files;
  const std::filesystem::path universes = platform::universes_dir();

  // Checked before any file, by the rule every universe's name meets.
  const std::string name = engine::kept_typed_name(typed_name);
  if (auto problem = engine::universe::universe_name_problem(name))
    throw AppError::message(*problem);

  std::optional<engine::universe::Meta> meta;
  // Both point at texts inside args.files, which outlives them; null means that no such file has
  // been met yet.
  const std::string* programs = nullptr;
  const std::string* conferences = nullptr;
  for (const ImportFile& file : files) {
    // A text of exactly 4194304 bytes passes and one of 4194305 is refused.
    if (file.text.size() > kMaxUniverseFileBytes)
      throw AppError::message(engine::quoted_caller_text(file.name) + " is too large");
    if (file.marks)
      throw AppError::message(engine::quoted_caller_text(file.name) + ": " +
                              std::string(engine::kByteOrderMarksProblem));
    // Matched with ASCII case ignored, so "Universe.JSON" counts too. The continue below keeps
    // this file away from the header tests, which would refuse it.
    if (engine::ascii_iequals(file.name, engine::universe::kUniverseJsonFile)) {
      if (meta) throw AppError::message("pick at most one universe.json");
      try {
        meta = engine::universe::read_meta(file.text);
      } catch (const engine::JsonReadError& error) {
        throw AppError::message("universe.json: " + std::string(error.what()));
      }
      continue;
    }
    const auto rows = engine::universe::parse_csv(file.text);
    // slot is the address of whichever pointer the header selects, so the duplicate check and the
    // assignment below serve both kinds. Programs are tested first: a header with school,
    // conference, abbrev and name is taken as programs. A file without rows ends in the refusal.
    const std::string** slot = nullptr;
    if (!rows.empty() && has_fields(rows[0].fields, "school", "conference"))
      slot = &programs;
    else if (!rows.empty() && has_fields(rows[0].fields, "abbrev", "name"))
      slot = &conferences;
    else
      throw AppError::message(engine::quoted_caller_text(file.name) +
                              ": no header row naming school and conference, or abbrev and name");
    if (*slot != nullptr)
      throw AppError::message("pick one programs file and at most one conferences file");
    *slot = &file.text;
  }
  if (programs == nullptr)
    throw AppError::message("no programs file: it needs school and conference columns");

  // Without a conferences file the parser gets nullopt, not an empty text.
  std::optional<std::string_view> conferences_text;
  if (conferences != nullptr) conferences_text = *conferences;
  auto parsed = engine::universe::parse_universe_files(name, *programs, conferences_text);
  if (auto* problem = std::get_if<engine::universe::Problem>(&parsed))
    throw AppError::message(engine::universe::format_problem(*problem));
  engine::universe::Universe universe = std::get<engine::universe::Universe>(std::move(parsed));
  // Only the naming is taken from universe.json; the universe keeps the typed name, whatever name
  // that file holds.
  if (meta) universe.naming = meta->naming;

  // Taken only once parsing is done, so slow or refused uploads don't hold up other holders of the
  // lock. It is released after the write and the summary are finished.
  std::lock_guard lock(library_write_mutex());
  return summary_json(write_universe_files(universes, std::move(universe)));
}

const dispatch::Command<"import_universe"> import_universe_cmd(read_import, import_universe);

}  // namespace

}  // namespace app::universes
