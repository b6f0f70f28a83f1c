#pragma once
// Position code texts as the save stores them.
#include <string_view>

#include "engine/position.hpp"

namespace app::save {

// The position of a stored code; a text that is no position is a damaged save:
// AppError::damaged("unknown position: {text}").
engine::Position read_position(std::string_view text);

}  // namespace app::save
