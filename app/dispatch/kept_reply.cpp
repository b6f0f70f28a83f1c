#include "app/dispatch/kept_reply.hpp"

#include "app/error.hpp"

namespace app::dispatch {

std::string reply_text_of(const Json& value) {
  try {
    return value.dump();
  } catch (const Json::exception& error) {
    throw AppError::message(error.what());
  }
}

}  // namespace app::dispatch
