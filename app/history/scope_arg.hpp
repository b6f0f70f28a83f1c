#pragma once
// The `scope` argument of the commands that list a record book or a mountain.
#include "app/dispatch/args.hpp"
#include "engine/history/scope.hpp"

namespace app::history {

// The scope named by the argument "scope"; a missing or unreadable one refuses the command
// with the reader's complaint before the session is locked.
engine::history::Scope deserialize_scope(const dispatch::Args& args);

}  // namespace app::history
