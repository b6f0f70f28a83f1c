/*
 * Stores a finish as its text under a key the caller chooses, replacing an earlier value.
 */
#include "app/history/finish_field.hpp"

#include <string>

namespace app::history {

void write_finish_field(Json& object, std::string_view key, engine::history::Finish finish) {
  object[std::string(key)] = engine::history::finish_text(finish);
}

}  // namespace app::history
