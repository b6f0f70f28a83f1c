#pragma once
// A universe sent whole (from the editor, an import or a new save's request) as it is kept:
// texts that read alike are the same bytes, and no text keeps the white space around it.
#include <variant>

#include "engine/universe/universe.hpp"

namespace engine::universe {

// Every text in normal form C (normal_form_c), the name without a leading byte-order mark.
Universe in_normal_form(Universe universe);

// The name and every conference and program text trimmed (trim_unicode), as the universe files
// read them back; the titles are kept as written.
Universe with_trimmed_texts(Universe universe);

// The universe in_normal_form checked by validate_universe, then with_trimmed_texts checked
// again, so that what passes is what is kept: texts that only trimming makes equal are
// duplicates, and a name of white space is none. The first problem, or the universe to keep.
std::variant<Universe, Problem> kept_universe(Universe universe);

}  // namespace engine::universe
