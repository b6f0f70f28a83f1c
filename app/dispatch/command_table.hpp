#pragma once
// The 124 commands of the interface and how each uses the Session. The table is generated from
// app/dispatch/commands.json, the one list the interface's client is checked against too.
#include <optional>
#include <span>
#include <string_view>

#include "app/dispatch/command_kind.hpp"
#include "app/dispatch/command_list.hpp"

namespace app::dispatch {

// All commands in table order.
constexpr std::span<const CommandInfo> command_table() { return kCommands; }

// The entry for exactly this name (byte for byte), or none.
constexpr std::optional<CommandInfo> find_command(std::string_view name) {
  for (const CommandInfo& info : kCommands)
    if (info.name == name) return info;
  return std::nullopt;
}

// The one command answered at once on the thread that delivered the call (it reads nothing
// shared); every other command runs as a task.
inline bool runs_inline(std::string_view name) { return name == "coach_effects"; }

// The commands that never lock but write files (the universe library, settings, crash reports,
// the interface's log lines). They run on a lane of their own, so a run of slow writes never
// holds up the quick free commands.
constexpr bool writes_files(std::string_view name) {
  constexpr std::string_view kWriters[] = {
      "add_sample_universe", "delete_universe", "dismiss_crash", "import_universe",
      "log_error",           "report_crash",    "save_universe", "set_settings",
  };
  for (std::string_view writer : kWriters)
    if (writer == name) return true;
  return false;
}

}  // namespace app::dispatch
