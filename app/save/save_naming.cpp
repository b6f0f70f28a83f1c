/*
 * Fetches the two naming columns of the game row and hands them to the engine, which settles the
 * titles. A JSON read error there comes out as a damaged save, a missing row as the no-rows error.
 */
#include "app/save/save_naming.hpp"

#include "app/db/rows.hpp"
#include "app/error.hpp"

namespace app::save {

engine::universe::Naming load_save_naming(db::Connection& connection) {
  auto cached = connection.cached("SELECT naming, universe FROM game WHERE id = 1");
  db::Statement& statement = *cached;
  if (!statement.step()) throw AppError::no_rows();
  auto naming = statement.column_optional_text(0);
  auto universe = statement.column_optional_text(1);
  try {
    return engine::universe::resolve_save_naming(
        naming ? std::optional<std::string_view>(*naming) : std::nullopt,
        universe ? std::optional<std::string_view>(*universe) : std::nullopt);
  } catch (const engine::JsonReadError& error) {
    throw AppError::damaged(error.what());
  }
}

}  // namespace app::save
