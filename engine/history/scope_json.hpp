#pragma once
// A Scope as a command argument: {"kind": "program", "id": 3} (keys in any order, other keys
// skipped, no id for the nation) or ["program", 3]. Complaints follow the shared JSON reader
// ("missing field `id`", "unknown variant `x`, expected one of `national`, `conference`,
// `program`", "invalid length 3, expected fewer elements in array", ...).
#include "engine/history/scope.hpp"
#include "engine/json_read.hpp"

namespace engine::history {

// The scope the value names; JsonReadError for anything else.
Scope read_scope_json(const JsonValue& value);

}  // namespace engine::history
