#include "shell/run_app.hpp"

#include <glib-unix.h>
#include <pthread.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "app/app_context.hpp"
#include "app/dispatch/task_runtime.hpp"
#include "app/platform/data_folder_lock.hpp"
#include "app/platform/window_size_file.hpp"
#include "shell/application_context.hpp"
#include "shell/gtk_platform.hpp"
#include "shell/main_window.hpp"
#include "shell/web_data.hpp"

namespace shell {

namespace {

constexpr const char* kNeedsDisplay =
    "Corvane: College Rizadode needs a desktop session: no display could be opened "
    "(neither DISPLAY nor WAYLAND_DISPLAY names one that answers).";

constexpr std::size_t kContextStack = 8 * 1024 * 1024;
// Commands that wait on the session lock queue on their own lane; the others never wait.
constexpr std::size_t kSessionWorkers = 2;
constexpr std::size_t kFreeWorkers = 4;

struct ContextSlot {
  std::optional<ApplicationContext> context;
  std::string failure;
};

// Builds the application context on its own thread with a large stack, as start-up requires.
ApplicationContext build_context() {
  ContextSlot slot;
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, kContextStack);
  pthread_t thread;
  const int started = pthread_create(
      &thread, &attributes,
      [](void* data) -> void* {
        auto* slot = static_cast<ContextSlot*>(data);
        try {
          slot->context = generate_context();
        } catch (const std::exception& e) {
          slot->failure = e.what();
        }
        return nullptr;
      },
      &slot);
  pthread_attr_destroy(&attributes);
  if (started != 0) {
    std::fprintf(stderr, "failed to start the application context thread: %s\n",
                 std::strerror(started));
    std::abort();
  }
  pthread_join(thread, nullptr);
  if (!slot.context) {
    std::fprintf(stderr, "error while creating the application context: %s\n",
                 slot.failure.c_str());
    std::exit(101);
  }
  return *slot.context;
}

// A second start on the same data folder says so in a dialog of its own; the window never shows.
// The game's window is another process's, so the dialog is kept above every window, in the
// middle of the screen, under the game's title and icon.
void tell_already_running(const ApplicationContext& context, GtkWindow* unshown) {
  const std::string message(app::platform::kDataFolderInUse);
  // Started from a terminal, the player reads why there too.
  std::fprintf(stderr, "%s\n", message.c_str());
  GtkWidget* dialog = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_INFO,
                                             GTK_BUTTONS_OK, "%s", message.c_str());
  gtk_window_set_title(GTK_WINDOW(dialog), std::string(context.window.title).c_str());
  gtk_window_set_icon(GTK_WINDOW(dialog), gtk_window_get_icon(unshown));
  gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER);
  gtk_window_set_keep_above(GTK_WINDOW(dialog), TRUE);
  gtk_dialog_run(GTK_DIALOG(dialog));
  gtk_widget_destroy(dialog);
}

// Runs the main loop until Quit, the window's close, SIGTERM (a session's log-out) or SIGINT
// (Ctrl-C): a signal ends the game as Quit does, so the size is kept and the save closes cleanly.
// Once the loop has ended a second signal acts as it normally does.
void run_main_loop() {
  const auto quit = [](gpointer) -> gboolean {
    gtk_main_quit();
    return G_SOURCE_CONTINUE;
  };
  const guint terminate = g_unix_signal_add(SIGTERM, quit, nullptr);
  const guint interrupt = g_unix_signal_add(SIGINT, quit, nullptr);
  gtk_main();
  g_source_remove(terminate);
  g_source_remove(interrupt);
}

}  // namespace

int run_app(int argc, char** argv) {
  // Held until the open save has closed with the rest below.
  std::optional<app::platform::DataFolderLock> data_folder;
  app::AppContext app_context;
  auto platform = std::make_shared<GtkPlatform>();
  app_context.platform = platform;

  const ApplicationContext context = build_context();

  if (!gtk_init_check(&argc, &argv)) {
    // Not a failure of the game: it was started outside a desktop session (a terminal over ssh,
    // a CI job), so it says what it needs and stops, with no crash report.
    std::fprintf(stderr, "%s\n", kNeedsDisplay);
    return 1;
  }
  int status = 0;
  {
    app::dispatch::TaskRuntime runtime(kSessionWorkers, kFreeWorkers);
    MainWindow window(context, app_context, runtime);
    platform->attach_window(window.window());
    // Before the page exists, so no command is served before it; it may make the window fullscreen.
    if (!app::platform::setup_holding_data_folder(app_context, data_folder)) {
      platform->detach();
      tell_already_running(context, window.window());
      return 1;
    }
    const auto kept = app::platform::load_window_size();
    window.fit_to_screen(kept ? std::optional(WindowSize{kept->width, kept->height})
                              : std::nullopt);
    window.open_page(web_data_folder());
    platform->attach_view(window.view());
    platform->set_loop_running(true);
    run_main_loop();
    if (auto size = window.size_to_keep())
      app::platform::store_window_size({size->width, size->height});
    platform->set_loop_running(false);
    platform->detach();
    status = platform->exit_status();
  }
  return status;
}

}  // namespace shell
