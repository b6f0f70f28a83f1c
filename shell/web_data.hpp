#pragma once
// Where the web view keeps its own data (local storage with the interface's preferences).
#include <filesystem>
#include <optional>

namespace shell {

// The "webview" folder inside the data folder; none without a home folder (storage then
// lives in memory for the run).
std::optional<std::filesystem::path> web_data_folder();

}  // namespace shell
