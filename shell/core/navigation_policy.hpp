#pragma once
// Which addresses the window may show. The page and everything it loads come from the app's
// own scheme; no other origin ever loads into the view, so no foreign script can reach the
// command bridge. Links to the web, mail and phone open in the system's default handler.
#include <string_view>

namespace shell {

inline constexpr std::string_view kAppScheme = "corvane";
inline constexpr std::string_view kAppHost = "app";
inline constexpr std::string_view kStartPage = "corvane://app/index.html";

// True for addresses of the app's own origin, "corvane://app" with any path, query or fragment.
bool is_app_origin(std::string_view uri);

enum class Navigation {
  Allow,           // the app's own origin
  OpenExternally,  // http, https, mailto, tel: refused in the view, handed to the system
  Refuse,          // anything else (file, data, other custom schemes, ...)
};

Navigation classify_navigation(std::string_view uri);

}  // namespace shell
