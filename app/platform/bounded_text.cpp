#include "app/platform/bounded_text.hpp"

namespace app::platform {

std::string bounded_text(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return std::string(text);
  std::size_t cut = limit;
  // Back up over continuation bytes (10xxxxxx) to the start of the character the cut falls in.
  for (int back = 0; back < 3 && cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80;
       ++back)
    --cut;
  std::string out(text.substr(0, cut));
  out.append(" [cut: ").append(std::to_string(text.size())).append(" bytes in all]");
  return out;
}

}  // namespace app::platform
