#pragma once
// The dispatcher: plain synchronous C++. Threads, bridges and HTTP live outside it
// (see dispatch/call.hpp for the asynchronous entry the shell and harness use).
#include <memory>
#include <string>
#include <string_view>

#include "app/app_context.hpp"
#include "app/dispatch/registry.hpp"
#include "app/json.hpp"

namespace app::dispatch {

// One command's answer: the reply value, or the error text the interface shows.
struct Reply {
  bool ok = true;
  Json value;
  std::string error;
  // The value as JSON text, when the command kept it written (value is null then): only in
  // replies asked for in ReplyForm::Text.
  std::shared_ptr<const std::string> text;

  static Reply success(Json value) { return {true, std::move(value), {}, nullptr}; }
  static Reply failure(std::string message) {
    return {false, nullptr, std::move(message), nullptr};
  }
};

// How a reply the command kept written comes back: read into the value, for callers in this
// process; or as its text, for a bridge that sends text on.
enum class ReplyForm { Value, Text };

// The refusal for a name that is not in the command table: "Command {} not found".
Reply command_not_found(std::string_view command);

// Runs one command by its exact name (byte for byte). Never throws: unknown names answer
// "Command {} not found"; a table name without an implementation answers
// "{name} isn't available yet" (inside the command frame for commands on the open save, so
// with no save open they answer "no save is open"); see run_command for the rest.
Reply invoke(AppContext& context, std::string_view command, const Json& args,
             ReplyForm form = ReplyForm::Value);

// Runs one handler: argument refusals and AppErrors become failed replies; any other exception
// is an internal failure, written as a "Panic" crash report and answered as an error. The
// Session lock is released by then, so later commands are served as usual. A reply kept written
// comes back as its text.
Reply run_command(AppContext& context, std::string_view command, const CommandHandler& handler,
                  const Json& args);

// The reply as JSON text for a bridge: the value's text on success (the kept text as it is),
// else the error message.
// A value that can't be written (text that isn't UTF-8) becomes a failure with the words of
// append_value.
struct WireReply {
  bool ok;
  std::string text;
};
WireReply encode_reply(const Reply& reply);

}  // namespace app::dispatch
