#pragma once
// The one window, labelled "main": a WebKit view that loads the embedded interface from the
// app's own scheme and answers the page's command bridge.
// Contract: main thread only; the task runtime and the app context outlive it.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <filesystem>
#include <optional>

#include "app/app_context.hpp"
#include "app/dispatch/task_runtime.hpp"
#include "shell/application_context.hpp"
#include "shell/core/window_size.hpp"

namespace shell {

class MainWindow {
 public:
  // Creates the window only: the web view comes with open_page, after the setup step.
  MainWindow(const ApplicationContext& context, app::AppContext& app_context,
             app::dispatch::TaskRuntime& runtime);
  ~MainWindow();
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  GtkWindow* window() const { return window_; }
  WebKitWebView* view() const { return view_; }

  // Creates the web view, shows the window and loads the page. `web_data` is where the view
  // keeps local storage (none: in memory only). Called after the setup step, because the view
  // creates its folder inside the data folder, and an earlier data folder is moved into place
  // only while the data folder does not exist yet.
  void open_page(const std::optional<std::filesystem::path>& web_data);

  // Sizes the window, before it shows, to `kept` (the size the player left it at) or the
  // preferred size, fitted to the work area of the screen it opens on.
  void fit_to_screen(std::optional<WindowSize> kept);

  // The window's last size while neither maximized, tiled nor fullscreen: the one to keep for
  // the next start. None before it has shown.
  std::optional<WindowSize> size_to_keep() const { return size_to_keep_; }

 private:
  static void serve_request(WebKitURISchemeRequest* request, gpointer self);
  static gboolean on_message(WebKitUserContentManager* manager, JSCValue* value,
                             WebKitScriptMessageReply* reply, gpointer self);
  static gboolean on_configure(GtkWidget* widget, GdkEvent* event, gpointer self);
  static gboolean on_decide_policy(WebKitWebView* view, WebKitPolicyDecision* decision,
                                   WebKitPolicyDecisionType type, gpointer self);

  const ApplicationContext& context_;
  app::AppContext& app_context_;
  app::dispatch::TaskRuntime& runtime_;
  GtkWindow* window_ = nullptr;
  WebKitWebView* view_ = nullptr;
  std::optional<WindowSize> size_to_keep_;
};

}  // namespace shell
