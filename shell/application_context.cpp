/*
 * Fills in the application's fixed identity and window settings, after checking that the embedded
 * store holds the page, so a build without it fails before any context exists.
 */
#include "shell/application_context.hpp"

#include <stdexcept>

namespace shell {

ApplicationContext generate_context() {
  // Bound by reference because the context keeps a pointer to the store.
  const assets::AssetStore& store = assets::embedded_assets();
  if (store.find("/index.html") == nullptr)
    throw std::runtime_error("the interface was not built into this program");
  return ApplicationContext{
      .product_name = "Corvane College Rizadode",
      .version = CORVANE_VERSION,
      .description = "College baseball program sim",
      .package_name = "corvane-baseball",
      .window = {.label = "main",
                 .title = "Corvane: College Rizadode",
                 .width = 1400,
                 .height = 900,
                 .min_width = 1024,
                 .min_height = 680},
      .assets = &store,
      .window_icon = assets::window_icon_rgba(),
  };
}

}  // namespace shell
