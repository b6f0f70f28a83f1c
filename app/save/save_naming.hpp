#pragma once
// The display titles of a save, read from the game row's naming and universe columns.
#include "app/db/connection.hpp"
#include "engine/universe/naming.hpp"

namespace app::save {

// NULL naming: the "Real World 2027" titles for that universe, else the defaults. Stored naming:
// read as generic JSON; a "Real World 2027" save first gains the real-world titles it lacks;
// every title still missing takes its default. A naming that doesn't read is a damaged save.
engine::universe::Naming load_save_naming(db::Connection& connection);

}  // namespace app::save
