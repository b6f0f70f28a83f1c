#pragma once
// How a command uses the Session; the dispatcher applies the frame of its kind.
#include <string_view>

namespace app::dispatch {

enum class CommandKind {
  Save,  // works on the open save: the Session lock for the whole body, "no save is open"
         // without one, and database, file and damaged-save failures logged
  Own,   // handles the Session itself, logs nothing
  Free,  // never locks the Session, logs nothing
};

struct CommandInfo {
  std::string_view name;
  CommandKind kind;
};

}  // namespace app::dispatch
