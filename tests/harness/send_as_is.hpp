#pragma once
// Replies sent exactly as given. cpp-httplib Brotli-compresses every text reply at the slowest
// setting when the client accepts it, seconds a request for the bundle or a large command reply
// on a busy machine; a reply of known length from a content provider goes out untouched.
#include <httplib.h>

#include <string>

namespace harness {

void send_as_is(httplib::Response& response, std::string body, const std::string& content_type);

}  // namespace harness
