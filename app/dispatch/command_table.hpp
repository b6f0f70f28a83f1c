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

}  // namespace app::dispatch
