#pragma once
// The dispatcher as the shell and the test harness call it: one call from the interface, one
// answer later, on whatever thread the command finished.
#include <functional>
#include <string>

#include "app/app_context.hpp"
#include "app/dispatch/invoke.hpp"
#include "app/dispatch/task_runtime.hpp"
#include "app/json.hpp"

namespace app::dispatch {

using Answer = std::function<void(Reply)>;

// Matches the whole name against the command table. Not a command: returns false, drops the
// call and never calls `answer` (the caller refuses with command_not_found). `coach_effects`
// runs at once on the calling thread; every other command is queued on the runtime (lane by its
// kind, and for free commands by whether they write files) and this returns true without
// waiting. `answer` is called exactly once for a handled call, with the reply in
// ReplyForm::Text (a kept reply text is not read back). `context` and `runtime` must outlive
// every queued task.
bool dispatch_call(TaskRuntime& runtime, AppContext& context, std::string name, Json args,
                   Answer answer);

}  // namespace app::dispatch
