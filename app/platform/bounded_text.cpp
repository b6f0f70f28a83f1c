#include "app/platform/bounded_text.hpp"

namespace app::platform {

std::string_view utf8_prefix(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return text;
  std::size_t cut = limit;
  // Back up over continuation bytes (10xxxxxx) to the start of the character the cut falls in.
  for (int back = 0; back < 3 && cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80;
       ++back)
    --cut;
  return text.substr(0, cut);
}

std::string bounded_text(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return std::string(text);
  std::string out(utf8_prefix(text, limit));
  out.append(" [cut: ").append(std::to_string(text.size())).append(" bytes in all]");
  return out;
}

}  // namespace app::platform
