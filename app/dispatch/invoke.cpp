/*
 * Takes a command from its name to a finished reply. `invoke` checks the table, then looks for a
 * registered handler and, finding none, substitutes one that refuses. Both go through
 * `run_command`, which turns what a handler throws into a failed reply. `encode_reply` renders a
 * finished reply as text for a bridge.
 */
#include "app/dispatch/invoke.hpp"

#include "app/dispatch/args.hpp"
#include "app/dispatch/command_table.hpp"
#include "app/dispatch/frame.hpp"
#include "app/dispatch/object_text.hpp"
#include "app/dispatch/panic.hpp"
#include "app/error.hpp"
#include "engine/caller_text.hpp"

namespace app::dispatch {

namespace {

// Stands in for a command whose implementation has not landed: one honest error, after the
// same frame the command will run in.
Json not_available(AppContext& context, const CommandInfo& info) {
  // Thrown rather than returned, so the refusal reaches `run_command` the way a real command's
  // AppError does.
  auto refuse = [&]() -> Json {
    throw AppError::message(std::string(info.name) + " isn't available yet");
  };
  if (info.kind == CommandKind::Save)
    return with_open_save(context, [&](OpenSave&) { return refuse(); });
  return refuse();
}

}  // namespace

Reply command_not_found(std::string_view command) {
  return Reply::failure("Command " + engine::quoted_caller_text(command) + " not found");
}

Reply run_command(AppContext& context, std::string_view command, const CommandHandler& handler,
                  const Json& args) {
  try {
    Answered answered = handler(context, Args(command, args));
    Reply reply = Reply::success(std::move(answered.value));
    reply.text = std::move(answered.text);
    return reply;
  } catch (const ArgError& error) {
    // Caught ahead of the catch-all, or a bad argument would be reported as a panic.
    return Reply::failure(error.what());
  } catch (const AppError& error) {
    return Reply::failure(error.message());
  } catch (...) {
    return Reply::failure(report_command_panic(command, std::current_exception()));
  }
}

Reply invoke(AppContext& context, std::string_view command, const Json& args, ReplyForm form) {
  auto info = find_command(command);
  if (!info) return command_not_found(command);
  if (const CommandHandler* handler = find_handler(command)) {
    Reply reply = run_command(context, command, *handler, args);
    if (reply.text && form == ReplyForm::Value) {
      // A kept reply arrives with a null value, so a caller who asked for the value gets it parsed
      // from the text, which is then dropped.
      reply.value = Json::parse(*reply.text);
      reply.text = nullptr;
    }
    return reply;
  }
  return run_command(
      context, command, [&](AppContext& ctx, const Args&) { return not_available(ctx, *info); },
      args);
}

WireReply encode_reply(const Reply& reply) {
  if (!reply.ok) return {false, reply.error};
  // Kept text must be tested first: `value` is null beside it and would be written as `null`.
  if (reply.text) return {true, *reply.text};
  try {
    std::string text;
    append_value(text, reply.value);
    return {true, std::move(text)};
  } catch (const AppError& error) {
    return {false, error.message()};
  }
}

}  // namespace app::dispatch
