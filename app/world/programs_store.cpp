#include "app/world/programs_store.hpp"

#include "app/db/rows.hpp"

namespace app::world {

std::map<std::int64_t, std::string> load_program_schools(db::Connection& connection) {
  auto rows = connection.cached("SELECT id, school FROM programs");
  return db::load_id_text_map(*rows);
}

}  // namespace app::world
