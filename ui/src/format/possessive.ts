// Whose a screen's figures are: the player's own program, or a school named in full.

export const possessive = (name: string): string => (name.endsWith("s") ? `${name}'` : `${name}'s`);

/** "your" for the program the player holds, else the named school's. */
export const whose = (former: string | null | undefined): string =>
  former ? possessive(former) : "your";

/** The same at the head of a label. */
export const whoseLabel = (former: string | null | undefined): string =>
  former ? possessive(former) : "Your";
