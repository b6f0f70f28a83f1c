/*
 * Parses JSON with a callback that tracks the keys of each object still open, and reports every
 * parser complaint as JsonReadError.
 */
#include "json_reader.hpp"

#include <set>
#include <string>
#include <vector>

namespace app {

Json parse_json_strict(std::string_view text) {
  // One key set per nesting level, innermost last: {"a":{"a":1}} passes, {"a":1,"a":2} is refused.
  std::vector<std::set<std::string>> open_objects;
  auto refuse_duplicates = [&](int, Json::parse_event_t event, Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start:
        open_objects.emplace_back();
        break;
      case Json::parse_event_t::key:
        if (!open_objects.back().insert(parsed.get<std::string>()).second)
          throw JsonReadError("duplicate field `" + parsed.get<std::string>() + "`");
        break;
      case Json::parse_event_t::object_end:
        open_objects.pop_back();
        break;
      default:
        break;
    }
    // Returning true keeps the parsed value; false would drop it from the result.
    return true;
  };
  try {
    return Json::parse(text, refuse_duplicates);
  } catch (const Json::exception& error) {
    throw JsonReadError(error.what());
  }
}

}  // namespace app
