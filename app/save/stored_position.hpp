#pragma once
// Position codes and potential grades as the save stores them.
#include <string_view>

#include "engine/position.hpp"
#include "engine/ratings.hpp"

namespace app::save {

// The position of a stored code; a text that is no position is a damaged save:
// AppError::damaged("unknown position: {text}").
engine::Position read_position(std::string_view text);

// The grade of a stored potential; anything else is AppError::damaged("unknown grade: {text}").
engine::Grade read_grade(std::string_view text);

}  // namespace app::save
