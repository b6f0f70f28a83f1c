/*
 * Answers a request by trying a short list of keys against the embedded entries and decompressing
 * the first hit. Nothing is cached: each answer owns a freshly decompressed body. The store holds
 * only a view, so the entries must outlive it.
 */
#include "assets/asset_store.hpp"

#include <brotli/decode.h>

#include <array>
#include <utility>

namespace assets {

namespace {

bool ends_with(std::string_view text, std::string_view suffix) {
  // The size test comes first because the unsigned subtraction would wrap for a text shorter than
  // the suffix.
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace

// A linear scan in which the first match wins; the pointer refers to the caller's entry array.
const AssetEntry* AssetStore::find(std::string_view key) const {
  for (const AssetEntry& entry : entries_) {
    if (entry.path == key) return &entry;
  }
  return nullptr;
}

Asset AssetStore::serve(std::string_view request_path) const {
  std::string path(request_path);
  // "/teams/" becomes "/teams", then tries "/teams.html", "/teams/index.html" and "/index.html". A
  // bare "/" becomes empty and reaches "/index.html" at the third candidate.
  if (ends_with(path, "/")) path.pop_back();
  const std::array<std::string, 4> candidates = {path, path + ".html", path + "/index.html",
                                                 "/index.html"};
  for (const std::string& key : candidates) {
    if (const AssetEntry* entry = find(key)) {
      // The type comes from the key that matched, so "/teams" answered by a page is still sent as
      // text/html.
      return Asset{key, std::string(content_type_for(key)),
                   brotli_decompress(entry->data, entry->size)};
    }
  }
  throw AssetNotFound("asset not found: " + std::string(request_path));
}

std::string_view content_type_for(std::string_view path) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 9> types = {{
      {".html", "text/html"},
      {".js", "text/javascript"},
      {".css", "text/css"},
      {".woff2", "font/woff2"},
      {".ico", "image/x-icon"},
      {".png", "image/png"},
      {".svg", "image/svg+xml"},
      {".json", "application/json"},
      {".txt", "text/plain"},
  }};
  for (const auto& [extension, type] : types) {
    // The comparison is case-sensitive: ".PNG" falls through to the default.
    if (ends_with(path, extension)) return type;
  }
  return "application/octet-stream";
}

std::string brotli_decompress(const unsigned char* data, std::size_t size) {
  BrotliDecoderState* state = BrotliDecoderCreateInstance(nullptr, nullptr, nullptr);
  if (!state) throw std::runtime_error("brotli: out of memory");
  std::string out;
  std::size_t available_in = size;
  const std::uint8_t* next_in = data;
  // Set only so that the loop runs a first time.
  BrotliDecoderResult result = BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT;
  while (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
    std::array<std::uint8_t, 64 * 1024> buffer;
    std::size_t available_out = buffer.size();
    std::uint8_t* next_out = buffer.data();
    // The decoder advances the input pointer and count across passes, while the output buffer
    // starts afresh each time; what it left unused is subtracted before appending.
    result = BrotliDecoderDecompressStream(state, &available_in, &next_in, &available_out,
                                           &next_out, nullptr);
    out.append(reinterpret_cast<const char*>(buffer.data()), buffer.size() - available_out);
  }
  // Freed before the check so that the throw below does not leak the state.
  BrotliDecoderDestroyInstance(state);
  // Truncated input ends the loop asking for more input, and leftover bytes after the stream count
  // as damage too.
  if (result != BROTLI_DECODER_RESULT_SUCCESS || available_in != 0)
    throw std::runtime_error("brotli: damaged embedded asset");
  return out;
}

}  // namespace assets
