// A player's honors as a grid: one row per award kind, one column per year.
import type { PlayerCard } from "../api/replies/players";
import { honorText } from "../screens/records/recordsMath";
import type { AwardKind } from "../screens/records/records.data";
import { honorColumns, honorRows } from "./profileMath";

export function HonorsGrid({ card }: { card: PlayerCard }) {
  const columns = honorColumns(card);
  const rows = honorRows(card.honors);
  return (
    <div className="table-wrap">
      <table className="table compact honors-grid">
        <thead>
          <tr>
            <th className="al-left">Award</th>
            {columns.map((c) => (
              <th key={c.year} className="al-center" style={{ width: 104 }}>
                {c.label}
              </th>
            ))}
          </tr>
        </thead>
        <tbody>
          {rows.map((r) => (
            <tr key={r.kind}>
              <td>{r.label}</td>
              {columns.map((c) => {
                const cells = r.cells.get(c.year) ?? [];
                const title = cells
                  .map((x) => honorText({ ...x.honor, kind: x.honor.kind as AwardKind }))
                  .join("\n");
                return (
                  <td key={c.year} className="al-center" title={title || undefined}>
                    {cells.map((x, i) => (
                      <span key={i} className={x.national ? "honor national" : "honor"}>
                        {i > 0 && " · "}
                        {x.text}
                      </span>
                    ))}
                  </td>
                );
              })}
            </tr>
          ))}
        </tbody>
      </table>
    </div>
  );
}
