#pragma once
// The interface files built into the executable, each compressed with Brotli and keyed by its
// path from the site root ("/index.html"). Read-only and safe to share between threads.
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace assets {

struct AssetEntry {
  std::string_view path;  // always starts with "/"
  const unsigned char* data;
  std::size_t size;  // compressed size
};

struct Asset {
  std::string path;          // the key that answered
  std::string content_type;  // from the file extension
  std::string body;          // decompressed bytes
};

// Thrown when no entry answers a request, with the text "asset not found: {path}".
class AssetNotFound : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AssetStore {
 public:
  explicit AssetStore(std::span<const AssetEntry> entries) : entries_(entries) {}

  // Answers a request path: the path without a trailing "/", then with ".html", then with
  // "/index.html", and last the page "/index.html" itself, so any unknown path shows the page.
  // Throws AssetNotFound when even the page is missing.
  Asset serve(std::string_view request_path) const;

  // The entry stored under exactly this key, or null.
  const AssetEntry* find(std::string_view key) const;

  std::span<const AssetEntry> entries() const { return entries_; }

 private:
  std::span<const AssetEntry> entries_;
};

// The MIME type for a file name, by its extension; "application/octet-stream" when unknown.
std::string_view content_type_for(std::string_view path);

// Decompresses one Brotli stream; throws std::runtime_error on damaged data.
std::string brotli_decompress(const unsigned char* data, std::size_t size);

// The store generated from the interface build (defined in the generated source).
const AssetStore& embedded_assets();

// The 32 x 32 window icon as straight RGBA rows (4,096 bytes), or empty when not built.
std::span<const unsigned char> window_icon_rgba();

}  // namespace assets
