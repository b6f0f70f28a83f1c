/*
 * Carries out desktop requests that may come from any thread. Window and zoom changes and the exit
 * travel as tasks to the GTK main loop, while opening an address or folder runs on the caller's
 * thread and answers an error text.
 */
#include "shell/gtk_platform.hpp"

#include <cstdlib>
#include <functional>

namespace shell {

namespace {

// Runs `work` on the GTK main loop (at once when already there).
void on_main_loop(std::function<void()> work) {
  // The task may run after the caller has returned, so it lives on the heap until GLib calls the
  // destroy function.
  auto* task = new std::function<void()>(std::move(work));
  g_main_context_invoke_full(
      nullptr, G_PRIORITY_DEFAULT,
      [](gpointer data) -> gboolean {
        (*static_cast<std::function<void()>*>(data))();
        return G_SOURCE_REMOVE;
      },
      task, [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}

}  // namespace

std::optional<std::string> open_in_default_handler(const std::string& uri) {
  GError* error = nullptr;
  if (g_app_info_launch_default_for_uri(uri.c_str(), nullptr, &error)) return std::nullopt;
  std::string message = error ? error->message : "cannot open " + uri;
  g_clear_error(&error);
  return message;
}

void GtkPlatform::detach() {
  window_ = nullptr;
  view_ = nullptr;
}

std::optional<std::string> GtkPlatform::show_folder(const std::string& path) {
  // Through GIO's default handler for a folder URI: no shell, no command line built from text.
  GFile* folder = g_file_new_for_path(path.c_str());
  char* uri = g_file_get_uri(folder);
  auto result = open_in_default_handler(uri);
  g_free(uri);
  g_object_unref(folder);
  return result;
}

void GtkPlatform::request_exit(int status) {
  // Stored before the quit is queued, so the status is in place when the loop ends.
  exit_status_ = status;
  // _Exit runs no destructors and no exit handlers.
  if (!loop_running_) std::_Exit(status);
  on_main_loop([] { gtk_main_quit(); });
}

std::optional<std::string> GtkPlatform::set_fullscreen(bool on) {
  on_main_loop([this, on] {
    // Read when the task runs, not when it is queued: after detach a late task finds null and does
    // nothing.
    GtkWindow* window = window_.load();
    if (window == nullptr) return;
    if (on) {
      gtk_window_fullscreen(window);
    } else {
      gtk_window_unfullscreen(window);
    }
  });
  return std::nullopt;
}

void GtkPlatform::set_zoom(double factor) {
  on_main_loop([this, factor] {
    if (WebKitWebView* view = view_.load()) webkit_web_view_set_zoom_level(view, factor);
  });
}

}  // namespace shell
