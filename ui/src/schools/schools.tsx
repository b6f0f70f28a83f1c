// The school registry: any component looks a school's colours up by program id.
import { createContext, useContext, useMemo, type CSSProperties, type ReactNode } from "react";
import { teamPalette, type SchoolColors } from "../theme/teamPalette";

export interface SchoolRecord {
  id: number;
  colors: SchoolColors;
  [field: string]: unknown;
}

type Registry = ReadonlyMap<number, SchoolRecord>;

const SchoolContext = createContext<Registry>(new Map());

export function SchoolRegistry({
  programs,
  children,
}: {
  programs: readonly SchoolRecord[];
  children: ReactNode;
}) {
  const map = useMemo(() => new Map(programs.map((p) => [p.id, p])), [programs]);
  return <SchoolContext.Provider value={map}>{children}</SchoolContext.Provider>;
}

export function useSchool(id: number | null | undefined): SchoolRecord | undefined {
  const map = useContext(SchoolContext);
  return id === null || id === undefined ? undefined : map.get(id);
}

/** Every school the registry knows, to find them in a text made elsewhere (a note of the week). */
export function useSchoolNames(): readonly string[] {
  const map = useContext(SchoolContext);
  return useMemo(
    () => [...map.values()].flatMap((p) => (typeof p.school === "string" ? [p.school] : [])),
    [map],
  );
}

/** The palette variables of any program id, for a `style` attribute (none when unknown). */
export function useSchoolStyle(): (id: number) => CSSProperties | undefined {
  const map = useContext(SchoolContext);
  return (id) => {
    const s = map.get(id);
    return s ? (teamPalette(s.colors.primary, s.colors.secondary) as CSSProperties) : undefined;
  };
}

const swatchClass = {
  plain: "school-swatch",
  small: "school-swatch small",
  lead: "school-swatch small lead",
};

/** A school's colours; "lead" is a small one that leads a name, and never stays behind at the
 * end of a line when the name wraps (see `.school-swatch.lead`). */
export function SchoolSwatch({ colors, size }: { colors: SchoolColors; size?: "small" | "lead" }) {
  return (
    <span
      className={swatchClass[size ?? "plain"]}
      style={{ "--sw-a": colors.primary, "--sw-b": colors.secondary } as CSSProperties}
      aria-hidden="true"
    />
  );
}

export function SchoolDot({ id }: { id: number }) {
  const school = useSchool(id);
  return school ? <SchoolSwatch colors={school.colors} size="lead" /> : null;
}

export function SchoolName({ id, children }: { id: number; children: ReactNode }) {
  return (
    <span className="school-name">
      <SchoolDot id={id} />
      {children}
    </span>
  );
}

/** A block painted in another school's colours; "me" colours stay the player's. */
export function SchoolScope({
  colors,
  className,
  children,
}: {
  colors: SchoolColors;
  className?: string;
  children: ReactNode;
}) {
  return (
    <div
      className={className}
      style={teamPalette(colors.primary, colors.secondary) as CSSProperties}
    >
      {children}
    </div>
  );
}
