#include "app/history/view_fields.hpp"

#include "app/recruiting/position_writers.hpp"

namespace app::history {

void write_colors_field(Json& object, const SchoolColors& colors) {
  object["colors"] = recruiting::write_colors(colors.primary, colors.secondary);
}

void write_award_kind_field(Json& object, engine::stats::AwardKind kind) {
  object["kind"] = engine::stats::award_kind_text(kind);
}

}  // namespace app::history
