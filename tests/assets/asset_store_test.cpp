/*
 * Checks how the asset store turns a request path into a stored file, its unpacked bytes and its
 * content type. StoreFixture collects files, Brotli-compressed or raw, and hands out a store over
 * them; the tests then serve requests from it. They cover the order of fallbacks, exact bytes, a
 * missing page, damaged data and the type given to each extension.
 */
#include "assets/asset_store.hpp"

#include <brotli/encode.h>
#include <gtest/gtest.h>

#include <deque>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Builds a store from plain files, compressing them the way the build does.
class StoreFixture {
 public:
  void add(std::string path, const std::string& body) {
    std::string out(BrotliEncoderMaxCompressedSize(body.size()) + 64, '\0');
    // Goes in as the room available in the buffer and comes back as the bytes written, which is
    // what the resize below cuts the buffer to.
    std::size_t size = out.size();
    BrotliEncoderCompress(9, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, body.size(),
                          reinterpret_cast<const std::uint8_t*>(body.data()), &size,
                          reinterpret_cast<std::uint8_t*>(out.data()));
    out.resize(size);
    keep(std::move(path), std::move(out));
  }
  // Skips the compression, so a test can store a body that does not decompress.
  void add_raw(std::string path, std::string bytes) { keep(std::move(path), std::move(bytes)); }
  assets::AssetStore store() const { return assets::AssetStore(entries_); }

 private:
  void keep(std::string path, std::string bytes) {
    paths_.push_back(std::move(path));
    data_.push_back(std::move(bytes));
    // Built from the stored strings, not the parameters, which are gone when this returns. The
    // entry points into data_, so the fixture must outlive any use of its store.
    entries_.push_back({paths_.back(), reinterpret_cast<const unsigned char*>(data_.back().data()),
                        data_.back().size()});
  }
  // A vector would move its strings as it grew, and a short string keeps its characters inside the
  // string object, so pointers to them would dangle.
  std::deque<std::string> paths_, data_;  // deque: stable addresses for the views
  std::vector<assets::AssetEntry> entries_;
};

struct ServeCase {
  const char* name;  // the test's name: stable from build to build
  const char* request;
  const char* answered_by;
};

// GoogleTest finds this by argument lookup and shows the request. Without it the struct would be
// printed as raw bytes, pointer values among them, which differ between runs.
void PrintTo(const ServeCase& c, std::ostream* out) { *out << '"' << c.request << '"'; }

class AssetServing : public ::testing::TestWithParam<ServeCase> {};

// A request is answered by the file itself, by its name with .html added, or by index.html in its
// folder, and failing these by the root page. So /about gives /about.html, and /docs gives
// /docs/index.html even with /docs.txt beside it.
TEST_P(AssetServing, FollowsTheFallbackOrder) {
  StoreFixture files;
  files.add("/index.html", "<!doctype html><div id=\"root\"></div>");
  files.add("/index-Ab12.js", "console.log('page')");
  files.add("/about.html", "about");
  files.add("/docs/index.html", "docs");
  files.add("/docs.txt", "plain docs");
  const assets::Asset asset = files.store().serve(GetParam().request);
  EXPECT_EQ(asset.path, GetParam().answered_by);
}

// Test names may hold only letters, digits and underscores, so the cases are named by their name
// field, as the request paths contain slashes and dots.
INSTANTIATE_TEST_SUITE_P(
    Paths, AssetServing,
    ::testing::Values(ServeCase{"Root", "/", "/index.html"}, ServeCase{"Empty", "", "/index.html"},
                      ServeCase{"Unknown", "/no/such/path", "/index.html"},
                      ServeCase{"File", "/index-Ab12.js", "/index-Ab12.js"},
                      ServeCase{"FileWithSlash", "/index-Ab12.js/", "/index-Ab12.js"},
                      ServeCase{"Page", "/about", "/about.html"},
                      ServeCase{"Folder", "/docs", "/docs/index.html"},
                      ServeCase{"FolderWithSlash", "/docs/", "/docs/index.html"},
                      ServeCase{"FileBesideFolder", "/docs.txt", "/docs.txt"},
                      ServeCase{"NoLeadingSlash", "index.html", "/index.html"}),
    [](const ::testing::TestParamInfo<ServeCase>& info) { return std::string(info.param.name); });

TEST(AssetStore, AnswersTheExactBytesWithTheirContentType) {
  StoreFixture files;
  std::string binary;
  // 31 is odd, so the pattern runs through all 256 byte values before it repeats, starting with a
  // NUL at i = 0.
  for (int i = 0; i < 70000; ++i)
    binary.push_back(static_cast<char>((i * 31) % 256));  // NULs and >64 KiB
  files.add("/index.html", "<p>page</p>");
  files.add("/font.woff2", binary);
  const auto store = files.store();
  const assets::Asset font = store.serve("/font.woff2");
  EXPECT_EQ(font.body, binary);
  EXPECT_EQ(font.content_type, "font/woff2");
  // The request has no extension, so text/html must come from the file that answered, /index.html.
  const assets::Asset page = store.serve("/anything");
  EXPECT_EQ(page.body, "<p>page</p>");
  EXPECT_EQ(page.content_type, "text/html");
}

// Unknown paths fall back to /index.html, so only a store without that page can fail this way. The
// error names the path requested, not the page that was looked for last.
TEST(AssetStore, FailsWhenEvenThePageIsMissing) {
  StoreFixture files;
  files.add("/app.js", "x");
  try {
    files.store().serve("/missing");
    FAIL() << "expected AssetNotFound";
  } catch (const assets::AssetNotFound& e) {
    EXPECT_STREQ(e.what(), "asset not found: /missing");
  }
}

TEST(AssetStore, RefusesDamagedData) {
  StoreFixture files;
  files.add_raw("/index.html", "this is not brotli data at all");
  EXPECT_THROW(files.store().serve("/"), std::runtime_error);
}

// The last case, /js, has no dot: a name that merely equals a known extension gets the general
// binary type, as the unknown .bin does.
TEST(AssetStore, NamesContentTypesByExtension) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"/index.html", "text/html"},        {"/index-D9.js", "text/javascript"},
      {"/index-S3.css", "text/css"},       {"/a.woff2", "font/woff2"},
      {"/favicon.ico", "image/x-icon"},    {"/app-icon.png", "image/png"},
      {"/app-icon.svg", "image/svg+xml"},  {"/blob.bin", "application/octet-stream"},
      {"/js", "application/octet-stream"},
  };
  for (const auto& [path, type] : cases) EXPECT_EQ(assets::content_type_for(path), type) << path;
}

}  // namespace
