#pragma once
// The season preview as its reply writes it: every key in record order, absent values null.
#include "app/json.hpp"
#include "app/preview/season_preview.hpp"

namespace app::preview {

Json season_preview_json(const SeasonPreview& preview);

}  // namespace app::preview
