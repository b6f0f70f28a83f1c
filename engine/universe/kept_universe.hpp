#pragma once
// A universe as it is kept, whichever way it came (the editor, an import or a new save's
// request): every text trimmed and in normal form, so texts that read alike are the same bytes,
// and every colour in one form. The universe files are read into the same form.
#include <variant>

#include "engine/universe/universe.hpp"

namespace engine::universe {

// The name as a typed name is kept (kept_typed_name); every conference and program text trimmed
// and in normal form C (kept_name); the colours as kept_color keeps them, a blank one taking its
// default; the titles kept_name too; each program's conference in its abbreviation's form
// (spell_references_as_abbreviations).
Universe in_kept_form(Universe universe);

// The universe in_kept_form checked by validate_universe, then its name by universe_name_problem:
// the first problem, or the universe to keep.
std::variant<Universe, Problem> kept_universe(Universe universe);

}  // namespace engine::universe
