#pragma once
// How every reply writes a position and a school's colours: a position as its code text, the
// colours as one {"primary", "secondary"} object. Replies build app::Json values, which keep
// members in the order written and are dumped compact, with texts escaped.
#include <cstdint>
#include <string>
#include <string_view>

#include "app/json.hpp"
#include "engine/position.hpp"

namespace app::recruiting {

// The code as a JSON string: "C", "1B", ..., "RP".
Json position_code(engine::Position position);

// Appends the member `key`: position_code(position) to `object` (null becomes an object).
void write_position_field(Json& object, std::string_view key, engine::Position position);

// {"primary": primary, "secondary": secondary}, the texts exactly as stored.
Json write_colors(std::string_view primary, std::string_view secondary);

// The members every reported recruit starts with: {"recruit_id", "name", "position", "stars"}.
Json recruit_json(std::int64_t recruit_id, const std::string& name, engine::Position position,
                  std::uint8_t stars);

}  // namespace app::recruiting
