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

const neededJoiners = [
  // A non-joiner that breaks a cursive joining, looking through transparent marks ("می‌خواهم").
  new RegExp(
    `(?<=[${joinsToNext}][${joiningTransparent}]*)\\u{200C}(?=[${joiningTransparent}]*[${joinsToPrevious}])`,
    "gu",
  ),
  // A joiner or non-joiner after a letter's virama ("क्‍ष", "क्‌ष").
  new RegExp(`(?<=\\p{L}\\p{Mn}*[${virama}][${orderedNonspacingMark}]*)[\\u{200C}\\u{200D}]`, "gu"),
  // A joiner between two emoji, the first perhaps with its presentation selector or a skin tone.
  /(?<=\p{Extended_Pictographic}[\u{FE0F}\p{Emoji_Modifier}]?)\u{200D}(?=\p{Extended_Pictographic})/gu,
];

/** The code-unit offsets of the joiners the text needs. */
export const neededJoinerOffsets = (text: string) =>
  new Set(neededJoiners.flatMap((joiner) => [...text.matchAll(joiner)].map((m) => m.index)));
