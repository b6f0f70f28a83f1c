// Build tool: compresses every file of the interface build with Brotli into a C++ source
// that defines assets::embedded_assets() and assets::window_icon_rgba().
//   embed_assets OUT.cpp DIST_DIR [WINDOW_ICON.rgba]
// DIST_DIR may be missing (interface not built): the store is then empty.
#include <brotli/encode.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string compress(const std::string& bytes) {
  std::string out(BrotliEncoderMaxCompressedSize(bytes.size()) + 1024, '\0');
  std::size_t out_size = out.size();
  if (!BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC,
                             bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()),
                             &out_size, reinterpret_cast<std::uint8_t*>(out.data()))) {
    throw std::runtime_error("brotli compression failed");
  }
  out.resize(out_size);
  return out;
}

void write_array(std::ostream& out, const std::string& name, const std::string& bytes) {
  out << "alignas(16) const unsigned char " << name << "[] = {";
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i % 24 == 0) out << "\n ";
    out << ' ' << static_cast<unsigned>(static_cast<unsigned char>(bytes[i])) << ',';
  }
  out << "\n};\n";
}

// A path string literal; keys come from file names, so escape anything unusual.
std::string cpp_literal(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::cerr << "usage: embed_assets OUT.cpp DIST_DIR [WINDOW_ICON.rgba]\n";
    return 2;
  }
  try {
    const fs::path out_path = argv[1];
    const fs::path dist = argv[2];
    std::vector<std::string> keys;
    if (fs::is_directory(dist)) {
      for (const auto& item : fs::recursive_directory_iterator(dist)) {
        if (item.is_regular_file())
          keys.push_back("/" + fs::relative(item.path(), dist).generic_string());
      }
    }
    std::sort(keys.begin(), keys.end());

    std::ostringstream src;
    src << "// Generated from the interface build. Do not edit.\n#include "
           "\"assets/asset_store.hpp\"\n\n"
        << "namespace assets {\nnamespace {\n\n";
    for (std::size_t i = 0; i < keys.size(); ++i) {
      write_array(src, "file" + std::to_string(i), compress(read_file(dist / keys[i].substr(1))));
    }
    std::string icon;
    if (argc == 4 && fs::exists(argv[3])) {
      icon = read_file(argv[3]);
      if (icon.size() != 32 * 32 * 4) throw std::runtime_error("window icon must be 32 x 32 RGBA");
      write_array(src, "icon", icon);
    }
    src << "\nconst AssetEntry entries[] = {\n";
    for (std::size_t i = 0; i < keys.size(); ++i) {
      src << "    {" << cpp_literal(keys[i]) << ", file" << i << ", sizeof file" << i << "},\n";
    }
    if (keys.empty()) src << "    {\"\", nullptr, 0},\n";  // an array cannot be empty
    src << "};\n\n}  // namespace\n\n"
        << "const AssetStore& embedded_assets() {\n"
        << "  static const AssetStore store(std::span<const AssetEntry>(entries, " << keys.size()
        << "));\n"
        << "  return store;\n}\n\n"
        << "std::span<const unsigned char> window_icon_rgba() {\n"
        << (icon.empty() ? "  return {};\n" : "  return {icon, sizeof icon};\n") << "}\n\n"
        << "}  // namespace assets\n";

    // Rewrite only on change so an unchanged interface build recompiles nothing.
    const std::string text = src.str();
    if (!fs::exists(out_path) || read_file(out_path) != text) {
      std::ofstream(out_path, std::ios::binary) << text;
    }
    std::cout << "embedded " << keys.size() << " interface files\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "embed_assets: " << e.what() << "\n";
    return 1;
  }
}
