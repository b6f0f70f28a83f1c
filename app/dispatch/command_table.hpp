#pragma once
// The 124 commands of the interface and how each uses the Session.
#include <optional>
#include <span>
#include <string_view>

namespace app::dispatch {

enum class CommandKind {
  Save,  // works on the open save inside the command frame
  Own,   // handles the Session itself
  Free,  // never locks the Session
};

struct CommandInfo {
  std::string_view name;
  CommandKind kind;
};

// All commands in table order.
std::span<const CommandInfo> command_table();

// The entry for exactly this name (byte for byte), or none.
std::optional<CommandInfo> find_command(std::string_view name);

// The one command answered at once on the thread that delivered the call (it reads nothing
// shared); every other command runs as a task.
inline bool runs_inline(std::string_view name) { return name == "coach_effects"; }

// The commands that never lock but write files (the universe library, settings, crash reports,
// the interface's log lines). They run on a lane of their own, so a run of slow writes never
// holds up the quick free commands.
bool writes_files(std::string_view name);

}  // namespace app::dispatch
