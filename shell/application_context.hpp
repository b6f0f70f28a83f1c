#pragma once
// The fixed description of the application the window needs before it opens: identity, the
// one window's settings and the embedded interface files. Built once at start-up; never changes.
#include <span>
#include <string_view>

#include "assets/asset_store.hpp"

namespace shell {

struct WindowConfig {
  std::string_view label;
  std::string_view title;
  int width;
  int height;
  int min_width;
  int min_height;
};

struct ApplicationContext {
  std::string_view product_name;
  std::string_view version;
  std::string_view description;
  std::string_view package_name;
  WindowConfig window;
  const assets::AssetStore* assets;
  std::span<const unsigned char> window_icon;  // 32 x 32 RGBA, or empty
};

// Builds the context; throws when the embedded interface is unusable (no page in the store).
ApplicationContext generate_context();

}  // namespace shell
