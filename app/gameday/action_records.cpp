/*
 * Converts game decisions between engine::sim::Action variants and JSON objects tagged by "kind".
 * Writing takes the tag from the variant's index and the fields from the visited type. Reading
 * finds the tag first, then hands the same object to read_fields, which picks out that
 * alternative's fields. The name tables serve both directions, so their order ties the stored text
 * to the variant index and to the CallKind value. A list that does not read becomes a damaged-save
 * error, while read_action on its own lets the JsonReadError through.
 */
#include "app/gameday/action_records.hpp"

#include <array>
#include <type_traits>

#include "app/error.hpp"
#include "app/json.hpp"

namespace app::gameday {
namespace {

using engine::JsonField;
using engine::JsonValue;
using namespace engine::sim;

// In variant order of engine::sim::Action.
constexpr std::array<std::string_view, 7> kKinds = {"pitcher", "pinch_hit", "pinch_run", "defense",
                                                    "switch",  "call",      "staff"};
// In CallKind order: the position is cast to and from the enum, so "steal" stands for value 2.
constexpr std::array<std::string_view, 4> kCalls = {"normal", "bunt", "steal", "walk"};

// The order inside these field lists matters: the reading callbacks get a field's position, not
// its key, so swapping "base" and "id" would swap the values read.
constexpr std::array<JsonField, 1> kIdFields = {{{"id"}}};
constexpr std::array<JsonField, 2> kPinchRunFields = {{{"base"}, {"id"}}};
constexpr std::array<JsonField, 2> kDefenseFields = {{{"id"}, {"out"}}};
constexpr std::array<JsonField, 2> kSwitchFields = {{{"a"}, {"b"}}};
constexpr std::array<JsonField, 1> kCallFields = {{{"call"}}};

int64_t read_id(const JsonValue& value) { return engine::read_json_integer<int64_t>(value); }

// The variant's fields; "kind" is not among them, so the record reader skips it.
Action read_fields(size_t kind, const JsonValue& value) {
  switch (kind) {
    case 0:
    // Both kinds carry a single id, so one read serves them and only the type returned differs.
    case 1: {
      int64_t id = 0;
      engine::read_json_record(value, {kKinds[kind], kIdFields},
                               [&](size_t, const JsonValue& v) { id = read_id(v); });
      if (kind == 0) return action::Pitcher{id};
      return action::PinchHit{id};
    }
    case 2: {
      action::PinchRun run;
      engine::read_json_record(value, {kKinds[kind], kPinchRunFields},
                               [&](size_t field, const JsonValue& v) {
                                 if (field == 0)
                                   run.base = engine::read_json_integer<uint64_t>(v);
                                 else
                                   run.id = read_id(v);
                               });
      return run;
    }
    case 3: {
      action::Defense defense;
      engine::read_json_record(value, {kKinds[kind], kDefenseFields},
                               [&](size_t field, const JsonValue& v) {
                                 (field == 0 ? defense.id : defense.out) = read_id(v);
                               });
      return defense;
    }
    case 4: {
      action::Switch swap;
      engine::read_json_record(
          value, {kKinds[kind], kSwitchFields},
          [&](size_t field, const JsonValue& v) { (field == 0 ? swap.a : swap.b) = read_id(v); });
      return swap;
    }
    case 5: {
      action::Call call;
      engine::read_json_record(value, {kKinds[kind], kCallFields}, [&](size_t, const JsonValue& v) {
        call.call = static_cast<CallKind>(engine::read_json_variant(v, kCalls));
      });
      return call;
    }
    // Only index 6, "staff", gets here from read_action. It has no fields, so other keys in the
    // object are not looked at.
    default:
      return action::Staff{};
  }
}

}  // namespace

Json write_action(const Action& action) {
  Json out = Json::object();
  out["kind"] = kKinds[action.index()];
  std::visit(
      [&](const auto& a) {
        using A = std::decay_t<decltype(a)>;
        // Staff matches no branch and is written as its tag alone; a new alternative without a
        // branch would lose its fields the same way.
        if constexpr (std::is_same_v<A, action::Pitcher> || std::is_same_v<A, action::PinchHit>) {
          out["id"] = a.id;
        } else if constexpr (std::is_same_v<A, action::PinchRun>) {
          out["base"] = a.base;
          out["id"] = a.id;
        } else if constexpr (std::is_same_v<A, action::Defense>) {
          out["id"] = a.id;
          out["out"] = a.out;
        } else if constexpr (std::is_same_v<A, action::Switch>) {
          out["a"] = a.a;
          out["b"] = a.b;
        } else if constexpr (std::is_same_v<A, action::Call>) {
          out["call"] = call_kind_name(a.call);
        }
      },
      action);
  return out;
}

// The value must be one of the four named calls, as the index is used unchecked.
std::string_view call_kind_name(CallKind call) { return kCalls[static_cast<size_t>(call)]; }

std::string write_actions(std::span<const Action> actions) {
  Json list = Json::array();
  for (const Action& action : actions) list.push_back(write_action(action));
  return list.dump();
}

Action read_action(const JsonValue& value) {
  if (!value.is_object()) engine::json_invalid_type(value, "internally tagged enum Action");
  const JsonValue* kind = nullptr;
  for (const auto& member : value.members()) {
    // The loop goes on after the tag is found, so that a second "kind" is refused instead of
    // ignored.
    if (member.key != "kind") continue;
    if (kind) throw engine::JsonReadError("duplicate field `kind`", member.key_end);
    kind = &member.value;
  }
  if (!kind) engine::json_fail_after(value, "missing field `kind`");
  // For {"kind":"call","call":"bunt"} the tag gives 5, and read_fields then reads "bunt" as call
  // 1.
  return read_fields(engine::read_json_variant(*kind, kKinds), value);
}

std::vector<Action> read_actions_text(std::string_view text) {
  try {
    // Parsing and reading are both inside the try, so broken syntax and a malformed action end in
    // the same kind of error.
    return engine::read_json_list(engine::parse_json_value(text), read_action);
  } catch (const engine::JsonReadError& error) {
    throw AppError::damaged(error.what());
  }
}

}  // namespace app::gameday
