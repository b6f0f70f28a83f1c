// Where a zero-width joiner (U+200D) or non-joiner (U+200C) is part of how a text is written, the
// back end's rule (engine/joiners.hpp): the contexts Unicode's identifier rules allow them in
// (UAX #31, "Layout and Format Control Characters") and the joiner of an emoji sequence.
// Anywhere else a joiner shows nothing. JavaScript knows no joining types or combining classes,
// so those classes come from ICU's data through joiningClasses.ts.
import {
  joiningTransparent,
  joinsToNext,
  joinsToPrevious,
  orderedNonspacingMark,
  virama,
} from "./joiningClasses";

// Each is matched at its joiner first, and then looks behind over it, so a text's other
// characters cost one comparison each.
const neededJoiners = [
  // A non-joiner that breaks a cursive joining, looking through transparent marks ("می‌خواهم").
  new RegExp(
    `\\u{200C}(?<=[${joinsToNext}][${joiningTransparent}]*\\u{200C})(?=[${joiningTransparent}]*[${joinsToPrevious}])`,
    "gu",
  ),
  // A joiner or non-joiner after a letter's virama ("क्‍ष", "क्‌ष").
  new RegExp(
    `[\\u{200C}\\u{200D}](?<=\\p{L}\\p{Mn}*[${virama}][${orderedNonspacingMark}]*[\\u{200C}\\u{200D}])`,
    "gu",
  ),
  // A joiner between two emoji, the first perhaps with its presentation selector or a skin tone.
  /\u{200D}(?<=\p{Extended_Pictographic}[\u{FE0F}\p{Emoji_Modifier}]?\u{200D})(?=\p{Extended_Pictographic})/gu,
];

/** Whether the text holds a joiner or non-joiner at all: the rule need look no further if not. */
export const hasJoiner = (text: string) => /[\u{200C}\u{200D}]/u.test(text);

/** The code-unit offsets of the joiners the text needs. */
export function neededJoinerOffsets(text: string): Set<number> {
  const offsets = new Set<number>();
  if (!hasJoiner(text)) return offsets;
  // exec on the rule's own expressions: matchAll would copy each, and their large classes with it.
  for (const joiner of neededJoiners) {
    joiner.lastIndex = 0;
    for (let m = joiner.exec(text); m !== null; m = joiner.exec(text)) offsets.add(m.index);
  }
  return offsets;
}
