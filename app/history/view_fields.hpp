#pragma once
// Fields that views of many areas share, written the same way everywhere: a school's colours
// and an award's kind. (A finish is written by write_finish_field.)
#include <string>

#include "app/json.hpp"
#include "engine/stats/award_kind.hpp"

namespace app::history {

// A school's two colours as stored for its program (for example "#3A3F44").
struct SchoolColors {
  std::string primary;
  std::string secondary;
};

// Adds "colors": {"primary": ..., "secondary": ...} to the object being written.
void write_colors_field(Json& object, const SchoolColors& colors);

// Adds "kind": the award kind's text ("player_of_year" ... "silver_slugger").
void write_award_kind_field(Json& object, engine::stats::AwardKind kind);

}  // namespace app::history
