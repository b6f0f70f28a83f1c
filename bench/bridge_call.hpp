#pragma once
// A command called as the window's bridge calls it, answered up to the reply's text: a reply kept
// as text is timed as it is sent, not read back into a value as in-process callers get it.
#include <benchmark/benchmark.h>

#include <string>

#include "app/app_context.hpp"
#include "app/dispatch/invoke.hpp"
#include "app/json.hpp"

namespace bench {

inline app::dispatch::WireReply bridge_reply(app::AppContext& context, const std::string& command,
                                             const app::Json& args = app::Json::object()) {
  return app::dispatch::encode_reply(
      app::dispatch::invoke(context, command, args, app::dispatch::ReplyForm::Text));
}

// The reply's size in bytes; a refusal stops the benchmark with its text.
inline std::size_t bridge_call(benchmark::State& state, app::AppContext& context,
                               const std::string& command,
                               const app::Json& args = app::Json::object()) {
  const app::dispatch::WireReply reply = bridge_reply(context, command, args);
  if (!reply.ok) state.SkipWithError(reply.text.c_str());
  benchmark::DoNotOptimize(reply.text.data());
  return reply.text.size();
}

}  // namespace bench
