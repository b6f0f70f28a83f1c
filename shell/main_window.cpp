/*
 * Builds the GTK window and later the WebKit view inside it, and carries the traffic between the
 * page and the application. The constructor makes the window, fit_to_screen sizes it, and
 * open_page wires up the scheme, the bridge and the navigation policy before it loads the page.
 * Page requests are answered from the assets. Bridge messages are parsed, then either answered at
 * once or handed to the dispatcher, whose reply returns to the main loop in a PendingReply.
 * Several callbacks get this object as their user data, so it must stay in place while they can
 * fire.
 */
#include "shell/main_window.hpp"

#include <string>

#include "app/dispatch/call.hpp"
#include "shell/core/bridge_message.hpp"
#include "shell/core/navigation_policy.hpp"
#include "shell/gtk_platform.hpp"

namespace shell {

namespace {

// Used for the handler's registration, the signal's detail and the bridge script, which must all
// name the same handler.
constexpr const char* kBridgeHandler = "corvane";

// A reply travelling from a worker back to the main loop, where WebKit objects may be touched.
struct PendingReply {
  // on_message takes a reference to both objects, and deliver_reply gives them back.
  WebKitScriptMessageReply* reply;
  JSCContext* js;
  std::string json;
};

// Borrows `reply` and `js`; only the value made here is released. It touches WebKit objects, so it
// runs on the main loop.
void answer(WebKitScriptMessageReply* reply, JSCContext* js, const std::string& json) {
  JSCValue* value = jsc_value_new_from_json(js, json.c_str());
  webkit_script_message_reply_return_value(reply, value);
  g_object_unref(value);
}

// Idle callback for one PendingReply: it owns the struct and the two references, and removing the
// source keeps it from running again on freed data.
gboolean deliver_reply(gpointer data) {
  auto* pending = static_cast<PendingReply*>(data);
  answer(pending->reply, pending->js, pending->json);
  webkit_script_message_reply_unref(pending->reply);
  g_object_unref(pending->js);
  delete pending;
  return G_SOURCE_REMOVE;
}

}  // namespace

MainWindow::MainWindow(const ApplicationContext& context, app::AppContext& app_context,
                       app::dispatch::TaskRuntime& runtime)
    : context_(context), app_context_(app_context), runtime_(runtime) {
  window_ = GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL));
  gtk_widget_set_name(GTK_WIDGET(window_), std::string(context.window.label).c_str());
  gtk_window_set_title(window_, std::string(context.window.title).c_str());
  gtk_window_set_default_size(window_, context.window.width, context.window.height);
  GdkGeometry limits{};
  limits.min_width = context.window.min_width;
  limits.min_height = context.window.min_height;
  gtk_window_set_geometry_hints(window_, nullptr, &limits, GDK_HINT_MIN_SIZE);
  // Only an icon of 32 x 32 pixels at 4 bytes each, 4096 bytes, fits the layout given below; other
  // sizes are skipped and the window gets no icon.
  if (context.window_icon.size() == 32 * 32 * 4) {
    // The bytes are not copied, so the icon data in the context must stay in place as long as the
    // pixbuf is used.
    GBytes* pixels = g_bytes_new_static(context.window_icon.data(), context.window_icon.size());
    GdkPixbuf* icon =
        gdk_pixbuf_new_from_bytes(pixels, GDK_COLORSPACE_RGB, TRUE, 8, 32, 32, 32 * 4);
    gtk_window_set_icon(window_, icon);
    g_object_unref(icon);
    g_bytes_unref(pixels);
  }
  g_signal_connect(window_, "configure-event", G_CALLBACK(&MainWindow::on_configure), this);
  // Closing the window ends the loop. The window is also destroyed after the loop has ended
  // (quit_app, then this object's destructor): there is no loop left to quit then.
  g_signal_connect(window_, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer) {
                     if (gtk_main_level() > 0) gtk_main_quit();
                   }),
                   nullptr);
}

void MainWindow::fit_to_screen(std::optional<WindowSize> kept) {
  GdkDisplay* display = gdk_display_get_default();
  GdkMonitor* monitor = display != nullptr ? gdk_display_get_primary_monitor(display) : nullptr;
  // Some displays, Wayland ones among them, name no primary monitor; the first one then stands in.
  // With no monitor at all the work area stays empty and the sizes are not cut.
  if (monitor == nullptr && display != nullptr && gdk_display_get_n_monitors(display) > 0)
    monitor = gdk_display_get_monitor(display, 0);
  std::optional<WindowSize> work_area;
  if (monitor != nullptr) {
    GdkRectangle area{};
    gdk_monitor_get_workarea(monitor, &area);
    work_area = WindowSize{area.width, area.height};
  }
  const WindowSize minimum{context_.window.min_width, context_.window.min_height};
  const WindowSize size =
      first_window_size({context_.window.width, context_.window.height}, minimum, kept, work_area);
  // On a screen smaller than the minimum and a frame, the window manager would hold the window
  // to the minimum and push its frame off the screen.
  const WindowSize least = fitted_minimum(minimum, work_area);
  GdkGeometry limits{};
  limits.min_width = least.width;
  limits.min_height = least.height;
  // Replaces the limits set in the constructor, which held the uncut minimum.
  gtk_window_set_geometry_hints(window_, nullptr, &limits, GDK_HINT_MIN_SIZE);
  gtk_window_set_default_size(window_, size.width, size.height);
}

gboolean MainWindow::on_configure(GtkWidget* widget, GdkEvent*, gpointer self) {
  constexpr int kNotKept =
      GDK_WINDOW_STATE_MAXIMIZED | GDK_WINDOW_STATE_FULLSCREEN | GDK_WINDOW_STATE_TILED;
  GdkWindow* surface = gtk_widget_get_window(widget);
  // A maximized, tiled or fullscreen size is left out, so size_to_keep_ still holds the last
  // ordinary one.
  if (surface != nullptr && (gdk_window_get_state(surface) & kNotKept) == 0) {
    WindowSize size;
    gtk_window_get_size(GTK_WINDOW(widget), &size.width, &size.height);
    static_cast<MainWindow*>(self)->size_to_keep_ = size;
  }
  // FALSE lets GTK go on handling the event.
  return FALSE;
}

MainWindow::~MainWindow() {
  if (window_ != nullptr) gtk_widget_destroy(GTK_WIDGET(window_));
}

// The scheme, message handler and script are in place before the view is made, and the policy
// handler before the first load, so the start page itself already passes through them. Each local
// reference is dropped once its new holder has taken its own.
void MainWindow::open_page(const std::optional<std::filesystem::path>& web_data) {
  WebKitWebsiteDataManager* data =
      web_data ? webkit_website_data_manager_new("base-data-directory", web_data->c_str(),
                                                 "base-cache-directory",
                                                 (*web_data / "cache").c_str(), nullptr)
               : webkit_website_data_manager_new_ephemeral();
  WebKitWebContext* web = webkit_web_context_new_with_website_data_manager(data);
  g_object_unref(data);
  webkit_web_context_register_uri_scheme(web, std::string(kAppScheme).c_str(),
                                         &MainWindow::serve_request, this, nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(web);
  webkit_security_manager_register_uri_scheme_as_secure(security, std::string(kAppScheme).c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security,
                                                              std::string(kAppScheme).c_str());

  // The bridge object exists only in the top frame of the app's own origin.
  WebKitUserContentManager* content = webkit_user_content_manager_new();
  webkit_user_content_manager_register_script_message_handler_with_reply(content, kBridgeHandler,
                                                                         nullptr);
  g_signal_connect(content,
                   (std::string("script-message-with-reply-received::") + kBridgeHandler).c_str(),
                   G_CALLBACK(&MainWindow::on_message), this);
  const std::string allow = std::string(kAppScheme) + "://" + std::string(kAppHost) + "/*";
  const char* allow_list[] = {allow.c_str(), nullptr};
  // Injected at document start, so the bridge is there before the page's own scripts run.
  WebKitUserScript* script = webkit_user_script_new(
      bridge_script(kBridgeHandler).c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow_list, nullptr);
  webkit_user_content_manager_add_script(content, script);
  webkit_user_script_unref(script);

  // Both properties can only be given at construction, hence g_object_new.
  view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", web,
                                       "user-content-manager", content, nullptr));
  g_object_unref(web);
  g_object_unref(content);
  g_signal_connect(view_, "decide-policy", G_CALLBACK(&MainWindow::on_decide_policy), this);

  gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
  gtk_widget_show_all(GTK_WIDGET(window_));
  webkit_web_view_load_uri(view_, std::string(kStartPage).c_str());
}

// Answers one request for the app's scheme, from the assets or with an error. The success path
// returns before the error tail, so a request is finished once.
void MainWindow::serve_request(WebKitURISchemeRequest* request, gpointer self) {
  const auto& window = *static_cast<MainWindow*>(self);
  const char* uri = webkit_uri_scheme_request_get_uri(request);
  const char* path = webkit_uri_scheme_request_get_path(request);
  GError* error = nullptr;
  if (!is_app_origin(uri)) {
    error = g_error_new(G_IO_ERROR, G_IO_ERROR_PERMISSION_DENIED, "not an address of this app: %s",
                        uri);
  } else {
    try {
      const assets::Asset asset = window.context_.assets->serve(path ? path : "/");
      // The heap copy outlives this call: the stream may still be read after it, and the free
      // function deletes the string with the last reference to the bytes.
      auto* body = new std::string(asset.body);
      GBytes* bytes = g_bytes_new_with_free_func(
          body->data(), body->size(), [](gpointer data) { delete static_cast<std::string*>(data); },
          body);
      GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
      WebKitURISchemeResponse* response =
          webkit_uri_scheme_response_new(stream, g_bytes_get_size(bytes));
      webkit_uri_scheme_response_set_content_type(response, asset.content_type.c_str());
      webkit_uri_scheme_response_set_status(response, 200, nullptr);
      webkit_uri_scheme_request_finish_with_response(request, response);
      g_object_unref(response);
      g_object_unref(stream);
      g_bytes_unref(bytes);
      return;
    } catch (const std::exception& failure) {
      // Caught here because a C++ exception must not pass through WebKit's C frames.
      error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, failure.what());
    }
  }
  webkit_uri_scheme_request_finish_error(request, error);
  g_error_free(error);
}

// TRUE tells WebKit the message is taken; the reply may follow later. Refused messages and zoom
// calls are answered before returning, commands through deliver_reply.
gboolean MainWindow::on_message(WebKitUserContentManager*, JSCValue* value,
                                WebKitScriptMessageReply* reply, gpointer self) {
  auto& window = *static_cast<MainWindow*>(self);
  JSCContext* js = jsc_value_get_context(value);
  // Only the app's own page may command the game: the view never shows another origin,
  // and a message arriving while it somehow does is refused.
  const char* shown = webkit_web_view_get_uri(window.view_);
  if (shown == nullptr || !is_app_origin(shown)) {
    answer(reply, js,
           reply_text(
               app::dispatch::Reply::failure("the command bridge only serves the app's own page")));
    return TRUE;
  }
  char* text = jsc_value_to_json(value, 0);
  auto message = parse_bridge_message(text ? text : "");
  g_free(text);

  if (auto* bad = std::get_if<BadMessage>(&message)) {
    answer(reply, js, reply_text(app::dispatch::Reply::failure(bad->reason)));
  } else if (auto* zoom = std::get_if<ZoomCall>(&message)) {
    webkit_web_view_set_zoom_level(window.view_, zoom->factor);
    answer(reply, js, reply_text(app::dispatch::Reply::success(nullptr)));
  } else {
    // Every command but coach_effects runs on a worker; the answer comes back to the main loop.
    auto& call = std::get<CommandCall>(message);
    // The command may finish after this callback returns; these references keep both objects alive
    // until deliver_reply drops them.
    webkit_script_message_reply_ref(reply);
    g_object_ref(js);
    const std::string name = call.command;
    const bool handled = app::dispatch::dispatch_call(
        window.runtime_, window.app_context_, call.command, std::move(call.args),
        [reply, js](app::dispatch::Reply result) {
          // g_idle_add may be called from a worker thread, and the result is turned into JSON text
          // before the hop, so no WebKit object is touched off the main loop.
          g_idle_add(deliver_reply, new PendingReply{reply, js, reply_text(result)});
        });
    // A command nobody took is answered the same way, which also releases the references taken
    // above.
    if (!handled)
      g_idle_add(deliver_reply,
                 new PendingReply{reply, js, reply_text(app::dispatch::command_not_found(name))});
  }
  return TRUE;
}

// Decides where a link or load may go. TRUE means the decision was made here, and each case below
// makes one.
gboolean MainWindow::on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                                      WebKitPolicyDecisionType type, gpointer) {
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
      type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    return FALSE;  // responses: WebKit's default
  }
  WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
      WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  // A missing address becomes an empty text, which has no scheme and is refused; `uri` is
  // therefore not null in the external case.
  switch (classify_navigation(uri ? uri : "")) {
    case Navigation::Allow:
      // The app has one window: a request for a new one is refused.
      if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
        webkit_policy_decision_ignore(decision);
      } else {
        webkit_policy_decision_use(decision);
      }
      break;
    case Navigation::OpenExternally:
      webkit_policy_decision_ignore(decision);
      if (auto failure = open_in_default_handler(uri))
        g_warning("opening a link failed: %s", failure->c_str());
      break;
    case Navigation::Refuse:
      webkit_policy_decision_ignore(decision);
      break;
  }
  return TRUE;
}

}  // namespace shell
