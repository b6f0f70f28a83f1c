/*
 * Maps each persona to its stored text and back; a persona missing from either function would be
 * read back as Frugal after storing.
 */
#include "engine/persona.hpp"

namespace engine {

std::string_view persona_name(Persona persona) {
  switch (persona) {
    case Persona::Builder:
      return "builder";
    case Persona::WinNow:
      return "win_now";
    case Persona::Frugal:
      return "frugal";
  }
  return "frugal";
}

Persona parse_persona(std::string_view text) {
  if (text == "builder") return Persona::Builder;
  if (text == "win_now") return Persona::WinNow;
  return Persona::Frugal;
}

}  // namespace engine
