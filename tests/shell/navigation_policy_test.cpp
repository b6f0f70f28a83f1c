/*
 * Runs shell::classify_navigation over a table of URIs and expects one of three answers: Allow for
 * the app's own pages, OpenExternally for web, mail and phone links, Refuse for the rest, the
 * empty string included.
 */
#include "shell/core/navigation_policy.hpp"

#include <gtest/gtest.h>

namespace {

using shell::Navigation;

TEST(NavigationPolicy, KeepsTheViewOnTheAppsOwnOrigin) {
  const std::vector<std::pair<const char*, Navigation>> cases = {
      {"corvane://app/index.html", Navigation::Allow},
      {"corvane://app/", Navigation::Allow},
      {"corvane://app", Navigation::Allow},
      {"corvane://app/index.html?x=1#top", Navigation::Allow},
      {"CORVANE://app/index.html", Navigation::Allow},
      // Look-alike hosts and other custom schemes are not the app.
      {"corvane://app.example/index.html", Navigation::Refuse},
      {"corvane://app@evil/index.html", Navigation::Refuse},
      {"corvane://application/", Navigation::Refuse},
      {"corvane:app/index.html", Navigation::Refuse},
      {"other://app/index.html", Navigation::Refuse},
      {"file:///etc/passwd", Navigation::Refuse},
      {"data:text/html,<script>1</script>", Navigation::Refuse},
      {"javascript:alert(1)", Navigation::Refuse},
      {"about:blank", Navigation::Refuse},
      {"", Navigation::Refuse},
      // The web, mail and phone go to the system's handlers.
      {"https://example.org/help", Navigation::OpenExternally},
      {"http://example.org/", Navigation::OpenExternally},
      {"HTTPS://example.org/", Navigation::OpenExternally},
      {"mailto:coach@example.org", Navigation::OpenExternally},
      {"tel:+15555550100", Navigation::OpenExternally},
  };
  for (const auto& [uri, expected] : cases)
    EXPECT_EQ(shell::classify_navigation(uri), expected) << uri;
}

}  // namespace
