#pragma once
// The shell's side of start-up: where the web view keeps its data, and the setup step.
#include <filesystem>
#include <optional>

#include "platform.hpp"

namespace shell {

// The folder for the web view's local storage inside the data folder; none without a home folder.
std::optional<std::filesystem::path> web_data_folder();

// Runs the application's setup step on the main thread before any command is served.
void setup_app(app::Platform& platform);

}  // namespace shell
