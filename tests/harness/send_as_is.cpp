/*
 * Moves the reply text into a shared string held by the provider's lambda, so it outlives this
 * call while httplib fetches it piece by piece.
 */
#include "tests/harness/send_as_is.hpp"

#include <memory>

namespace harness {

void send_as_is(httplib::Response& response, std::string body, const std::string& content_type) {
  auto shared = std::make_shared<std::string>(std::move(body));
  response.set_content_provider(
      shared->size(), content_type,
      [shared](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
        return sink.write(shared->data() + offset, length);
      });
}

}  // namespace harness
