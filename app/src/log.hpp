#pragma once
#include <string_view>

namespace app {

// Appends one line, "[YYYY-MM-DD HH:MM:SS UTC] message", to logs/app.log in the data folder.
// Does nothing before the data folder is known. Never fails its caller.
void append_log(std::string_view message);

}  // namespace app
