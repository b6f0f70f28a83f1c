// The order a player reads names in: digit runs count as numbers, so "T2" comes before "T10".
const collator = new Intl.Collator(undefined, { numeric: true });

export const compareText = (a: string, b: string): number => collator.compare(a, b);
