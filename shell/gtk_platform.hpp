#pragma once
// The desktop services the application layer asks for, carried out with GTK, WebKit and GIO.
// Callable from any thread: window changes are handed to the GTK main loop.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <atomic>
#include <optional>
#include <string>

#include "app/platform/platform.hpp"

namespace shell {

class GtkPlatform : public app::platform::Platform {
 public:
  // Attaches the "main" window, then its view (main thread). Before that, their requests do
  // nothing.
  void attach_window(GtkWindow* window) { window_ = window; }
  void attach_view(WebKitWebView* view) { view_ = view; }
  void detach();
  // Whether the GTK main loop runs; an exit asked for outside it ends the process at once.
  void set_loop_running(bool running) { loop_running_ = running; }

  std::optional<std::string> show_folder(const std::string& path) override;
  void request_exit(int status) override;
  std::optional<std::string> set_fullscreen(bool on) override;
  void set_zoom(double factor) override;

  // The status the process ends with: the one asked for by request_exit, else 0.
  int exit_status() const { return exit_status_.load(); }

 private:
  std::atomic<GtkWindow*> window_{nullptr};
  std::atomic<WebKitWebView*> view_{nullptr};
  std::atomic<int> exit_status_{0};
  std::atomic<bool> loop_running_{false};
};

// Opens an address in the system's default handler (browser, mail, phone); answers an error text.
std::optional<std::string> open_in_default_handler(const std::string& uri);

}  // namespace shell
