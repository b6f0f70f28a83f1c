/*
 * Sorts an address by scheme and host: the app's own origin is tested first, then a short list of
 * schemes left to the system, and the rest is refused. Only the text is looked at; nothing is
 * loaded or resolved.
 */
#include "shell/core/navigation_policy.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace shell {

namespace {

std::string lower_scheme(std::string_view uri) {
  const auto colon = uri.find(':');
  if (colon == std::string_view::npos) return {};
  std::string scheme(uri.substr(0, colon));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return scheme;
}

}  // namespace

bool is_app_origin(std::string_view uri) {
  if (lower_scheme(uri) != kAppScheme) return false;
  // A matching scheme means a colon follows it, so size() + 1 is at most the length of the address
  // and substr doesn't throw.
  std::string_view rest = uri.substr(kAppScheme.size() + 1);
  if (!rest.starts_with("//")) return false;
  rest.remove_prefix(2);
  if (!rest.starts_with(kAppHost)) return false;
  rest.remove_prefix(kAppHost.size());
  // The host must end here: "corvane://app.other/" or "corvane://app@other/" is not ours.
  return rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#';
}

Navigation classify_navigation(std::string_view uri) {
  if (is_app_origin(uri)) return Navigation::Allow;
  static constexpr std::array<std::string_view, 4> external = {"http", "https", "mailto", "tel"};
  const std::string scheme = lower_scheme(uri);
  if (std::find(external.begin(), external.end(), scheme) != external.end())
    return Navigation::OpenExternally;
  return Navigation::Refuse;
}

}  // namespace shell
