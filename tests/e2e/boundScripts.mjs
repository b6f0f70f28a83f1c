// Names at their bounds in the scripts a layout holds apart from Latin: Arabic, read right to
// left, and a single word with nowhere to break. Each is led by its program's index, so the
// names stay apart; a school in Arabic leads with its index in Arabic digits, which take no
// direction of their own.
import { atBound, nameBounds } from "./league.mjs";

const arabicSchool = "جامعة الملك عبدالعزيز للعلوم والتقنية الزراعية والهندسة";
const arabicNickname = "صقور الصحراء الذهبية الكبرى";
const oneWord = "Polytechnikumsuniversitätsforschungsgemeinschaftsverbund";

const arabicDigits = (n) => String(n).replace(/\d/g, (d) => "٠١٢٣٤٥٦٧٨٩"[d]);

// `words` led by the index, exactly `length` characters long, ending in a letter.
function arabicAtBound(words, index, length) {
  let name = `${arabicDigits(index + 1)} ${words} ${words}`.slice(0, length);
  while (name.endsWith(" ")) name = name.slice(0, -1) + "ة";
  return name;
}

export const isArabic = (text) => /\p{Script=Arabic}/u.test(text);

// A third of the schools in Arabic, a third in one word and a third in Latin.
export function schoolInScripts(program, i) {
  if (i % 3 === 0) return arabicAtBound(arabicSchool, i, nameBounds.school);
  if (i % 3 === 1) return `${i + 1}${oneWord}`.slice(0, nameBounds.school);
  return atBound(program.school, nameBounds.school);
}

// Every other nickname in Arabic, the others in Latin.
export const nicknameInScripts = (program, i) =>
  i % 2 === 0
    ? arabicAtBound(arabicNickname, i, nameBounds.nickname)
    : atBound(program.nickname, nameBounds.nickname);

// Hebrew, with and without vowel points, names that mix a Latin lead and digits with Hebrew or
// Arabic (a box set in the lead's direction sets the rest against it), and one-word names in
// Latin and Hebrew: each at its bound.
const hebrewSchool = "אוניברסיטת הצפון למדעים מכללת אבגדה הר הצופים";
const pointedSchool = "אוּנִיבֶרְסִיטַת הַצָּפוֹן לְמַדָּעִים";
const hebrewNickname = "נשרי הגליל העליון הגדולים";
const hebrewWord = "אוניברסיטהטכנולוגיתלמדעיםומחקרמתקדםבצפוןהארץהגדולה";

// `text` repeated to exactly `length` characters, ending in a letter.
function toBound(text, length) {
  let name = `${text} ${text} ${text}`.slice(0, length);
  while (/[\s\p{M}]$/u.test(name)) name = name.slice(0, -1);
  return name.padEnd(length, "ה");
}

export const isHebrew = (text) => /\p{Script=Hebrew}/u.test(text);
// A name whose strong letters run in both directions.
export const isMixed = (text) => /\p{Script=Latin}/u.test(text) && /[\u0590-\u08FF]/u.test(text);

// Six kinds in turn: Arabic, one Latin word, "Tel Aviv 2 <Hebrew>", Hebrew (every other one with
// its vowel points), "New Mexico 8 <Arabic>", and Latin or one Hebrew word.
export function schoolInMixedScripts(program, i) {
  const bound = nameBounds.school;
  switch (i % 6) {
    case 0:
      return arabicAtBound(arabicSchool, i, bound);
    case 1:
      return `${i + 1}${oneWord}`.slice(0, bound);
    case 2:
      return toBound(`Tel Aviv ${i + 1} ${hebrewSchool}`, bound);
    case 3:
      return toBound(`${i + 1} ${i % 12 === 3 ? pointedSchool : hebrewSchool}`, bound);
    case 4:
      return toBound(`New Mexico ${i + 1} ${arabicSchool}`, bound);
    default:
      return i % 12 === 5 ? atBound(program.school, bound) : `${hebrewWord}${i + 1}`.slice(-bound);
  }
}

// Nicknames in Arabic, Hebrew, mixed and Latin in turn.
export const nicknameInMixedScripts = (program, i) =>
  [
    () => arabicAtBound(arabicNickname, i, nameBounds.nickname),
    () => toBound(`${i + 1} ${hebrewNickname}`, nameBounds.nickname),
    () => toBound(`Hawks ${i + 1} ${hebrewNickname}`, nameBounds.nickname),
    () => atBound(program.nickname, nameBounds.nickname),
  ][i % 4]();

// Cities mixed and in Hebrew every other one; conferences mixed, in Hebrew and in Latin.
export const cityInMixedScripts = (program, i) =>
  i % 2 === 0
    ? toBound(`Haifa ${i + 1} ${hebrewSchool}`, nameBounds.city)
    : toBound(`${i + 1} ${hebrewSchool}`, nameBounds.city);
export const conferenceInMixedScripts = (conference, i) =>
  [
    () => toBound(`Galil ${i + 1} ${hebrewSchool}`, nameBounds.conference),
    () => toBound(`${i + 1} ${hebrewSchool}`, nameBounds.conference),
    () => atBound(conference.name, nameBounds.conference),
  ][i % 3]();
