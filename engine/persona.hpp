#pragma once
// A program's persona: how its staff spends and recruits.
#include <cstdint>
#include <string_view>

namespace engine {

enum class Persona : uint8_t { Builder, WinNow, Frugal };

// The stored text: "builder", "win_now", "frugal".
std::string_view persona_name(Persona persona);

// Never fails: any text other than "builder" and "win_now" is the default, Frugal.
Persona parse_persona(std::string_view text);

}  // namespace engine
