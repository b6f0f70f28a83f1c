#pragma once
// The conferences of a many-conference save, named by their number.
#include <string>

#include "engine/join_text.hpp"
#include "tests/support/league_builder.hpp"

namespace app::test::league {

// Conference `id` named "Conference <id>", abbreviated "C<id>".
inline Conference numbered_conference(Id id) {
  const std::string number = std::to_string(id);
  return {.id = id,
          .name = engine::join_text("Conference ", number),
          .abbrev = engine::join_text("C", number)};
}

}  // namespace app::test::league
