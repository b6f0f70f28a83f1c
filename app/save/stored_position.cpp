/*
 * Wraps the engine's parsers for text read from a save, so that their ParseError reaches callers
 * as a damaged save with the same message.
 */
#include "app/save/stored_position.hpp"

#include "app/error.hpp"
#include "engine/parse_error.hpp"

namespace app::save {

engine::Position read_position(std::string_view text) {
  try {
    return engine::parse_position(text);
  } catch (const engine::ParseError& error) {
    throw AppError::damaged(error.what());
  }
}

engine::Grade read_grade(std::string_view text) {
  try {
    return engine::parse_grade(text);
  } catch (const engine::ParseError& error) {
    throw AppError::damaged(error.what());
  }
}

}  // namespace app::save
