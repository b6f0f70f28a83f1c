/*
 * Routes a call by its table entry: refused, answered on the spot, or queued on a lane.
 */
#include "app/dispatch/call.hpp"

#include "app/dispatch/command_table.hpp"

namespace app::dispatch {

bool dispatch_call(TaskRuntime& runtime, AppContext& context, std::string name, Json args,
                   Answer answer) {
  auto info = find_command(name);
  if (!info) return false;
  if (runs_inline(info->name)) {
    answer(invoke(context, name, args, ReplyForm::Text));
    return true;
  }
  auto lane = info->kind != CommandKind::Free ? TaskRuntime::Lane::Locking
              : writes_files(info->name)      ? TaskRuntime::Lane::Files
                                              : TaskRuntime::Lane::Free;
  // The task owns its name, arguments and answer, since this function may return before it runs;
  // `context` is only borrowed.
  runtime.submit(
      lane, [&context, name = std::move(name), args = std::move(args), answer = std::move(answer)] {
        answer(invoke(context, name, args, ReplyForm::Text));
      });
  return true;
}

}  // namespace app::dispatch
