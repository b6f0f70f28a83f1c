// corvane-serve: the test-only loopback server over the game's dispatcher.
//   corvane-serve --port N [--seed N]
// Prints "listening on http://127.0.0.1:PORT" first, then serves until killed, or until quit_app
// or SIGTERM, which end it with status 0 once the open save has closed. Like the game, it runs
// alone on its data folder: a second one there prints why and ends with status 1 before it listens.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/platform/data_folder_lock.hpp"
#include "assets/asset_store.hpp"
#include "tests/harness/connection_threads.hpp"
#include "tests/harness/invoke_server.hpp"
#include "tests/harness/page_server.hpp"
#include "tests/harness/sigterm_stop.hpp"
#include "tests/support/recording_platform.hpp"

namespace {

struct Options {
  int port = 0;
  std::optional<std::uint64_t> seed;
};

std::optional<std::uint64_t> parse_number(const char* text) {
  if (text == nullptr || *text < '0' || *text > '9') return std::nullopt;
  char* end = nullptr;
  errno = 0;
  unsigned long long value = std::strtoull(text, &end, 10);
  if (errno != 0 || *end != '\0') return std::nullopt;
  return value;
}

std::optional<Options> parse_options(int argc, char** argv) {
  Options options;
  bool have_port = false;
  for (int i = 1; i < argc; ++i) {
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (std::strcmp(argv[i], "--port") == 0) {
      auto port = parse_number(value);
      if (!port || *port > 65535) return std::nullopt;
      options.port = static_cast<int>(*port);
      have_port = true;
    } else if (std::strcmp(argv[i], "--seed") == 0) {
      options.seed = parse_number(value);
      if (!options.seed) return std::nullopt;
    } else {
      return std::nullopt;
    }
    ++i;
  }
  if (!have_port) return std::nullopt;
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  harness::hold_back_sigterm();
  auto options = parse_options(argc, argv);
  if (!options) {
    std::fprintf(stderr, "usage: corvane-serve --port N [--seed N]\n");
    return 2;
  }

  // Held until the open save has closed with the rest below.
  std::optional<app::platform::DataFolderLock> data_folder;
  httplib::Server server;
  auto platform = std::make_shared<app::test::RecordingPlatform>();
  int exit_status = 0;
  platform->on_exit = [&server, &exit_status](int status) {
    exit_status = status;
    server.stop();
  };

  app::AppContext context;
  context.platform = platform;
  if (options->seed) context.seed_source = [seed = *options->seed] { return seed; };
  if (!app::platform::setup_holding_data_folder(context, data_folder)) {
    const std::string_view message = app::platform::kDataFolderInUse;
    std::fprintf(stderr, "corvane-serve: %.*s\n", static_cast<int>(message.size()), message.data());
    return 1;
  }

  app::dispatch::TaskRuntime runtime;
  harness::SigtermStop sigterm(server);
  server.new_task_queue = [&sigterm] {
    sigterm.running();
    return new harness::ConnectionThreads;
  };
  harness::add_invoke_route(server, context, runtime);
  harness::add_page_routes(server, assets::embedded_assets());

  const int port = options->port == 0
                       ? server.bind_to_any_port("127.0.0.1")
                       : (server.bind_to_port("127.0.0.1", options->port) ? options->port : -1);
  if (port < 0) {
    std::fprintf(stderr, "corvane-serve: can't listen on 127.0.0.1:%d\n", options->port);
    return 1;
  }
  // httplib keeps one pre-routing handler: both checks run in it.
  server.set_pre_routing_handler([own_origin = "http://127.0.0.1:" + std::to_string(port)](
                                     const httplib::Request& request, httplib::Response& response) {
    harness::read_multipart_call_as_text(request);
    return harness::refuse_foreign_origin(request, response, own_origin);
  });
  std::printf("listening on http://127.0.0.1:%d\n", port);
  std::fflush(stdout);
  server.listen_after_bind();
  return exit_status;
}
