#pragma once
// The desktop services the application layer asks for, carried out with GTK, WebKit and GIO.
// Callable from any thread: window changes are handed to the GTK main loop.
#include <atomic>
#include <optional>
#include <string>

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "platform.hpp"

namespace shell {

class GtkPlatform : public app::Platform {
 public:
  // Attaches the "main" window and its view (main thread). Before that, window requests do nothing.
  void attach(GtkWindow* window, WebKitWebView* view);
  void detach();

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
};

// Opens an address in the system's default handler (browser, mail, phone); answers an error text.
std::optional<std::string> open_in_default_handler(const std::string& uri);

}  // namespace shell
