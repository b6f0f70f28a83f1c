#pragma once
// The one rule for which conference bracket decides a conference tournament's title: the final
// of a two-pod tournament (pod number 0), else its one pod. Pods are numbered conference id
// times ten plus 1 and 2, the final times ten plus 0. Every count of tournament titles uses it.
#include <string_view>

namespace app::season {

// An SQL condition on a `brackets` row named `b`: it is a conference bracket that decides its
// tournament.
inline constexpr std::string_view kDecidingConferenceBracket =
    "(b.stage = 'conference' AND (b.number % 10 = 0 OR NOT EXISTS (SELECT 1 FROM brackets o "
    "WHERE o.stage = 'conference' AND o.year = b.year AND o.number = (b.number / 10) * 10 + 2)))";

}  // namespace app::season
