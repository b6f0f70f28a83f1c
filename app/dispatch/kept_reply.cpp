/*
 * Writes a value to a fresh string through the shared JSON writer.
 */
#include "app/dispatch/kept_reply.hpp"

#include "app/dispatch/object_text.hpp"

namespace app::dispatch {

std::string reply_text_of(const Json& value) {
  std::string text;
  append_value(text, value);
  return text;
}

}  // namespace app::dispatch
