#pragma once
// The one shape of a command: its name, an optional reader of its arguments and a body.
//
//   Json league_rules(OpenSave& save) { ... }
//   const dispatch::Command<"league_rules"> reg(league_rules);
//
//   struct RosterArgs { std::int64_t program; };
//   RosterArgs read_roster(const dispatch::Args& args) { return {args.get<std::int64_t>("id")}; }
//   Json roster(OpenSave& save, const RosterArgs& args) { ... }
//   const dispatch::Command<"roster"> reg(read_roster, roster);
//
// The kind comes from the command table alone (a name that is not in it does not compile). The
// dispatcher reads the arguments before any lock, then runs the body in the frame of the kind:
// a Save body gets the open save inside with_open_save (frame.hpp); an Own or Free body gets the
// AppContext and handles the Session itself, if at all. A body of the wrong shape for its kind
// does not compile.
#include <algorithm>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>

#include "app/app_context.hpp"
#include "app/dispatch/args.hpp"
#include "app/dispatch/command_table.hpp"
#include "app/dispatch/frame.hpp"
#include "app/dispatch/registry.hpp"
#include "app/json.hpp"

namespace app::dispatch {

// A command name as a template argument.
template <std::size_t N>
struct CommandName {
  char text[N];
  consteval CommandName(const char (&name)[N]) { std::copy_n(name, N, text); }
  constexpr std::string_view view() const { return {text, N - 1}; }
};

template <CommandName Name>
class Command {
  static constexpr std::optional<CommandInfo> kInfo = find_command(Name.view());
  static_assert(kInfo.has_value(), "not a command of app/dispatch/commands.json");

 public:
  static constexpr CommandKind kKind = kInfo->kind;
  // What the body works on: the open save, or the whole context.
  using Target = std::conditional_t<kKind == CommandKind::Save, OpenSave, AppContext>;

  // A command without arguments: `Json body(Target&)`. A body may answer `Answered` instead, to
  // hand back a reply it kept written.
  template <class Body>
  explicit Command(Body body) {
    static_assert(std::is_invocable_r_v<Answered, Body&, Target&>,
                  "the body of a command without arguments takes OpenSave& for kind Save, else "
                  "AppContext&");
    register_handler(Name.view(), [body](AppContext& context, const Args&) mutable {
      return run(context, [&](Target& target) { return body(target); });
    });
  }

  // A command with arguments: `Input read(const Args&)`, then `Json body(Target&, const Input&)`.
  template <class Read, class Body>
  Command(Read read, Body body) {
    using Input = std::invoke_result_t<Read&, const Args&>;
    static_assert(std::is_invocable_r_v<Answered, Body&, Target&, const Input&>,
                  "the body takes OpenSave& for kind Save, else AppContext&, then the read "
                  "arguments");
    register_handler(Name.view(), [read, body](AppContext& context, const Args& args) mutable {
      const Input input = read(args);  // before any lock
      return run(context, [&](Target& target) { return body(target, input); });
    });
  }

 private:
  template <class Body>
  static Answered run(AppContext& context, Body&& body) {
    if constexpr (kKind == CommandKind::Save)
      return with_open_save(context, std::forward<Body>(body));
    else
      return body(context);
  }
};

// A reader of one argument, for commands that take a single one.
template <class T>
auto argument(std::string_view name) {
  return [name](const Args& args) { return args.get<T>(name); };
}

}  // namespace app::dispatch
