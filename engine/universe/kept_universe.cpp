#include "engine/universe/kept_universe.hpp"

#include "engine/text.hpp"
#include "engine/typed_name.hpp"
#include "engine/universe/validate.hpp"

namespace engine::universe {

namespace {

template <class F>
void for_each_text(Universe& universe, F&& apply) {
  apply(universe.name);
  for (Conference& conference : universe.conferences) {
    apply(conference.abbrev);
    apply(conference.name);
  }
  for (Program& program : universe.programs)
    for (std::string* text :
         {&program.conference, &program.school, &program.nickname, &program.city, &program.state})
      apply(*text);
}

}  // namespace

Universe in_normal_form(Universe universe) {
  universe.name = std::string(strip_byte_order_mark(universe.name));
  for_each_text(universe, [](std::string& text) { text = normal_form_c(text); });
  for (size_t i = 0; i < kNamingTitleCount; ++i) {
    std::string& title = universe.naming.*kNamingFields[i];
    title = normal_form_c(title);
  }
  return universe;
}

Universe with_trimmed_texts(Universe universe) {
  for_each_text(universe, [](std::string& text) { text = std::string(trim_unicode(text)); });
  return universe;
}

std::variant<Universe, Problem> kept_universe(Universe universe) {
  Universe normal = in_normal_form(std::move(universe));
  if (auto problem = validate_universe(normal)) return std::move(*problem);
  Universe trimmed = with_trimmed_texts(std::move(normal));
  if (auto problem = validate_universe(trimmed)) return std::move(*problem);
  return trimmed;
}

}  // namespace engine::universe
