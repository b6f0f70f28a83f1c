/*
 * Reads a span in two steps: one pass finds the two fields and refuses duplicates, then they are
 * interpreted, since year may stand before kind.
 */
#include "engine/stats/span_json.hpp"

#include <array>
#include <string_view>

namespace engine::stats {
namespace {

// In SpanKind's order: the matched tag's index is cast to the enum.
constexpr std::array<std::string_view, 3> kTags = {"season", "best_seasons", "career"};

}  // namespace

Span read_span_json(const JsonValue& value) {
  if (!value.is_object()) json_invalid_type(value, "internally tagged enum Span");
  const JsonValue* tag = nullptr;
  const JsonValue* year = nullptr;
  for (const auto& member : value.members()) {
    if (member.key == "kind") {
      if (tag != nullptr) json_fail_after(value, "duplicate field `kind`");
      tag = &member.value;
      read_json_variant(*tag, kTags);  // an unknown tag fails where it stands
    } else if (member.key == "year") {
      if (year != nullptr) json_fail_after(value, "duplicate field `year`");
      year = &member.value;
    }
  }
  if (tag == nullptr) json_fail_after(value, "missing field `kind`");
  const auto kind = static_cast<SpanKind>(read_json_variant(*tag, kTags));
  // A year given with the other kinds is dropped without its type being checked.
  if (kind != SpanKind::Season) return {kind, 0};
  if (year == nullptr) json_fail_after(value, "missing field `year`");
  return Span::season(read_json_integer<std::int64_t>(*year));
}

}  // namespace engine::stats
