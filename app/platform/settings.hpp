#pragma once
// The user's settings that outlive a run and belong to no save: settings.json in the data folder.
#include <optional>
#include <string>

#include "app/json.hpp"

namespace app::platform {

struct Settings {
  bool fullscreen = false;
  bool reduce_motion = false;
};

// The settings as a JSON object, members in file order.
Json settings_to_json(const Settings& settings);

// Reads a JSON object into Settings: missing members take their defaults, other members are
// ignored. None when the value is not an object or a member has the wrong type; `complaint`
// then says why.
std::optional<Settings> settings_from_json(const Json& value, std::string* complaint = nullptr);

// The stored settings, read afresh. Never fails: a missing, unreadable or damaged file, or no
// fixed data folder, gives the defaults (both members, never one good and one default); a file
// that is there but doesn't read is logged (log_passed_over).
Settings load_settings();

// Writes settings.json (two-space indent, no trailing newline) through a temporary file that is
// renamed over the old one, so a crash mid-write never loses the file. Throws AppError:
// "settings aren't available yet" without a fixed data folder, "file error: ..." on failure.
void store_settings(const Settings& settings);

}  // namespace app::platform
