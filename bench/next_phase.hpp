#pragma once
// Plays or resolves the phase the open save is in and moves on to the next, as a player who
// leaves every choice to the game would: `call(command, args)` runs a command and answers its
// app::dispatch::Reply. Only a fired coach is refused `advance`; he takes the first job offered.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "app/app_context.hpp"
#include "app/dispatch/invoke.hpp"
#include "app/json.hpp"

namespace bench {

inline std::int64_t save_number(app::AppContext& context, const std::string& sql) {
  std::lock_guard lock(context.session.mutex);
  return context.session.open->connection.query_int(sql);
}

inline std::string save_phase(app::AppContext& context) {
  std::lock_guard lock(context.session.mutex);
  auto statement = context.session.open->connection.prepare("SELECT phase FROM game");
  statement.step();
  return statement.column_text(0);
}

template <class Call>
app::Json call_ok(Call& call, const std::string& command, const app::Json& args) {
  app::dispatch::Reply reply = call(command, args);
  if (!reply.ok) throw std::runtime_error(command + ": " + reply.error);
  return std::move(reply.value);
}

template <class Call>
void next_phase(app::AppContext& context, Call&& call) {
  using app::Json;
  const std::string now = save_phase(context);
  if (now == "regular_season" || now == "postseason")
    call_ok(call, "sim", Json{{"scope", "phase"}});
  if (now == "recruiting") {
    while (save_number(context, "SELECT recruiting_week FROM game") < 5)
      call_ok(call, "end_recruiting_week", Json::object());
    call_ok(call, "finish_signing", Json::object());
  }
  if (now == "postseason_wrap") {
    if (call("advance", Json::object()).ok) return;
    call_ok(call, "accept_offer",
            Json{{"programId", save_number(context,
                                           "SELECT MIN(program_id) FROM job_offers WHERE "
                                           "year = (SELECT year FROM game)")}});
  }
  call_ok(call, "advance", Json::object());
}

}  // namespace bench
