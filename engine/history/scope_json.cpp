/*
 * Reads a Scope from a JSON argument in object or array form. Both forms find the kind first and
 * then hand the id's value to read_data, which holds the one rule for when an id is needed. The
 * order of the checks decides which complaint a value with several faults gets.
 */
#include "engine/history/scope_json.hpp"

#include <array>
#include <string>

namespace engine::history {
namespace {

// The order must match ScopeKind, since read_tag casts the result of read_json_variant straight to
// the enum.
constexpr std::array<std::string_view, 3> kTags = {"national", "conference", "program"};
constexpr std::string_view kWhole = "adjacently tagged enum Scope";

ScopeKind read_tag(const JsonValue& value) {
  return static_cast<ScopeKind>(read_json_variant(value, kTags));
}

// The data of a kind; `data` null means the id was not given.
Scope read_data(ScopeKind kind, const JsonValue* data, const JsonValue& whole) {
  // For the nation an absent or null id passes, and any other id is refused.
  if (kind == ScopeKind::National) {
    if (data != nullptr && !data->is_null())
      json_invalid_type(*data, "unit variant Scope::National");
    return Scope::national();
  }
  if (data == nullptr) json_fail_after(whole, "missing field `id`");
  return {kind, read_json_integer<std::int64_t>(*data)};
}

Scope read_object(const JsonValue& value) {
  const JsonValue* tag = nullptr;
  const JsonValue* data = nullptr;
  for (const auto& member : value.members()) {
    if (member.key == "kind") {
      if (tag != nullptr) json_fail_after(value, "duplicate field `kind`");
      tag = &member.value;
      read_tag(*tag);  // an unknown tag fails where it stands, before a later id is read
    } else if (member.key == "id") {
      if (data != nullptr) json_fail_after(value, "duplicate field `id`");
      data = &member.value;
    }
  }
  // The id is judged only here, once the whole object is read, because it may stand before the
  // kind.
  if (tag == nullptr) json_fail_after(value, "missing field `kind`");
  return read_data(read_tag(*tag), data, value);
}

Scope read_array(const JsonValue& value) {
  const auto& items = value.items();
  if (items.empty()) json_fail_after(value, "invalid length 0, expected " + std::string(kWhole));
  if (!items[0].is_string()) json_invalid_type(items[0], "variant identifier");
  const ScopeKind kind = read_tag(items[0]);
  // The array form always needs two elements, so ["national"] fails while ["national", null]
  // passes.
  if (items.size() == 1)
    json_fail_after(value, "invalid length 1, expected " + std::string(kWhole));
  const Scope scope = read_data(kind, &items[1], value);
  if (items.size() > 2)
    json_fail_after(value, "invalid length " + std::to_string(items.size()) +
                               ", expected fewer elements in array");
  return scope;
}

}  // namespace

Scope read_scope_json(const JsonValue& value) {
  if (value.is_object()) return read_object(value);
  if (value.is_array()) return read_array(value);
  json_invalid_type(value, kWhole);
}

}  // namespace engine::history
