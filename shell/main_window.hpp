#pragma once
// The one window, labelled "main": a WebKit view that loads the embedded interface from the
// app's own scheme and answers the page's command bridge.
// Contract: main thread only; outlives every command it has handed to the runner.
#include <filesystem>
#include <optional>

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "app_context.hpp"
#include "application_context.hpp"
#include "core/command_runner.hpp"

namespace shell {

class MainWindow {
 public:
  // `web_data` is where the view keeps local storage; none keeps it in memory only.
  MainWindow(const ApplicationContext& context, app::AppContext& app_context, CommandRunner& runner,
             const std::optional<std::filesystem::path>& web_data);
  ~MainWindow();
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  GtkWindow* window() const { return window_; }
  WebKitWebView* view() const { return view_; }

  // Shows the window and loads the page.
  void show();

 private:
  static void serve_request(WebKitURISchemeRequest* request, gpointer self);
  static gboolean on_message(WebKitUserContentManager* manager, JSCValue* value, WebKitScriptMessageReply* reply,
                             gpointer self);
  static gboolean on_decide_policy(WebKitWebView* view, WebKitPolicyDecision* decision,
                                   WebKitPolicyDecisionType type, gpointer self);

  const ApplicationContext& context_;
  app::AppContext& app_context_;
  CommandRunner& runner_;
  GtkWindow* window_ = nullptr;
  WebKitWebView* view_ = nullptr;
};

}  // namespace shell
