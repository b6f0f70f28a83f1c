#pragma once
// The finish as every reply writes it: its text under the caller's key ("finish", "best",
// "best_finish").
#include <string_view>

#include "app/json.hpp"
#include "engine/history/finish.hpp"

namespace app::history {

// Adds `key` with the finish's text ("none" ... "champion") to the object being written.
void write_finish_field(Json& object, std::string_view key, engine::history::Finish finish);

}  // namespace app::history
