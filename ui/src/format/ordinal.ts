/** 1st, 2nd, 3rd, 4th; 11th, 12th, 13th; 21st, 102nd, 111th. */
export function ordinal(n: number): string {
  const teen = Math.abs(n) % 100;
  if (teen >= 11 && teen <= 13) return `${n}th`;
  switch (Math.abs(n) % 10) {
    case 1:
      return `${n}st`;
    case 2:
      return `${n}nd`;
    case 3:
      return `${n}rd`;
    default:
      return `${n}th`;
  }
}
