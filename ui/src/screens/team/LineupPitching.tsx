// The Pitching Staff tab: rotation, setup man and closer, the bullpen and readiness, and the
// pane of a picked role.
import { StatTile, Tiles } from "../../charts/tiles";
import { Button } from "../../components/Button";
import { PosTag, Rating, Signed } from "../../components/badges";
import { DetailPane, Section } from "../../components/frame";
import { heatClass } from "../../format/numbers";
import { PlayerLink } from "../../links/links";
import { PlayerLine } from "../../links/PlayerLine";
import { DataTable, type Column } from "../../tables/DataTable";
import type { Pitcher } from "./lineup.data";
import { pitcherById, type LineupEdit, type LineupPick } from "./lineupEdit";
import {
  availability,
  bullpenOvr,
  dayName,
  pitcherRole,
  rotationOvr,
  weekOf,
} from "./lineupFigures";
import { setRole, setRotation } from "./lineupMath";
import { PitcherSeason, ReadinessChip } from "./lineupParts";
import { PitcherStats } from "./LineupStats";

const turnDays = ["Friday", "Saturday", "Sunday", "Tuesday"];

function HeatTile({ label, value }: { label: string; value: number }) {
  return (
    <div className={`stat heat ${heatClass(value)}`}>
      <span className="stat-label">{label}</span>
      <span className="stat-value num">{value}</span>
    </div>
  );
}

function pickedId(edit: LineupEdit, pick: LineupPick): number | null {
  if (pick.kind === "start") return edit.card.rotation[pick.turn] ?? null;
  if (pick.kind === "closer") return edit.card.closer;
  if (pick.kind === "setup") return edit.card.setup;
  return null;
}

const samePick = (a: LineupPick, b: LineupPick) => JSON.stringify(a) === JSON.stringify(b);

function StaffCard({ edit, pick, day }: { edit: LineupEdit; pick: LineupPick; day: string }) {
  const p = pitcherById(edit, pickedId(edit, pick));
  const starter = pick.kind === "start";
  return (
    <div
      className={samePick(edit.pick, pick) ? "staff-card picked" : "staff-card"}
      role="button"
      tabIndex={0}
      aria-pressed={samePick(edit.pick, pick)}
      onClick={() => edit.setPick(pick)}
      onKeyDown={(e) => {
        if (e.key === "Enter" || e.key === " ") {
          e.preventDefault();
          edit.setPick(pick);
        }
      }}
    >
      <span className="eyebrow">{day}</span>
      {p ? (
        <>
          <b>
            <PlayerLink id={p.player_id}>{p.name}</PlayerLink>
          </b>
          <ReadinessChip pitcher={p} />
          <PitcherSeason pitcher={p} />
          <span className="staff-card-ratings">
            <span className="faint">{starter ? "SP" : "RP"}</span>
            <Rating value={starter ? p.sp : p.rp} size="lg" />
            <span className="faint">Sta</span> <Rating value={p.stamina} />
          </span>
        </>
      ) : (
        <span className="faint">None</span>
      )}
    </div>
  );
}

const readinessColumns = (edit: LineupEdit): Column<Pitcher>[] => [
  {
    key: "name",
    label: "Pitcher",
    sort: (p) => p.name,
    render: (p) => <PlayerLine id={p.player_id} name={p.name} />,
  },
  { key: "role", label: "Role", render: (p) => pitcherRole(edit.card, p.player_id) ?? "Relief" },
  {
    key: "ready",
    label: "Readiness",
    title:
      "Tired arms go shorter, with less stuff and control. Resting arms pitch only when needed.",
    sort: (p) => p.readiness.percent,
    render: (p) => <ReadinessChip pitcher={p} />,
  },
  {
    key: "pitches",
    label: "7d pitches",
    title: "Pitches in the seven-day workload window",
    align: "right",
    sort: (p) => p.readiness.pitches_7_days,
    render: (p) => p.readiness.pitches_7_days,
  },
  {
    key: "start",
    label: "Start",
    title: "Expected availability as a starter, assuming no further pitching",
    render: (p) => availability(p.readiness.start_ready_in),
  },
  {
    key: "relief",
    label: "Relief",
    title: "Expected availability in relief, assuming no further pitching",
    render: (p) => availability(p.readiness.relief_ready_in),
  },
  {
    key: "limit",
    label: "SP / RP limit",
    title: "Pitch limits at this readiness; a struggling pitcher may leave earlier",
    align: "right",
    render: (p) => `${p.start_limit} / ${p.relief_limit}`,
  },
];

const bullpenColumns: Column<Pitcher>[] = [
  { key: "pos", label: "Pos", render: (p) => <PosTag position={p.listed} quiet /> },
  {
    key: "name",
    label: "Pitcher",
    render: (p) => (
      <span className="bullpen-name">
        <PlayerLink id={p.player_id}>{p.name}</PlayerLink>
        <PitcherSeason pitcher={p} />
      </span>
    ),
  },
  {
    key: "rp",
    label: "RP",
    title: "OVR in relief",
    align: "center",
    sort: (p) => p.rp,
    render: (p) => <Rating value={p.rp} />,
  },
  {
    key: "sta",
    label: "Sta",
    title: "Stamina",
    align: "center",
    sort: (p) => p.stamina,
    render: (p) => <Rating value={p.stamina} />,
  },
];

export function PitchingTab({ edit }: { edit: LineupEdit }) {
  const { card, view } = edit;
  const bullpen = view.pitchers.filter((p) => pitcherRole(card, p.player_id) === null);
  const day = view.readiness_day;
  return (
    <div className="lineup-pitching">
      <Section label="Weekend rotation">
        <div className="staff-row">
          {[0, 1, 2].map((t) => (
            <StaffCard key={t} edit={edit} pick={{ kind: "start", turn: t }} day={turnDays[t]} />
          ))}
        </div>
      </Section>
      <div className="staff-row">
        <Section label="Midweek">
          <StaffCard edit={edit} pick={{ kind: "start", turn: 3 }} day={turnDays[3]} />
        </Section>
        <Section label="Setup">
          <StaffCard edit={edit} pick={{ kind: "setup" }} day="Seventh and eighth" />
        </Section>
        <Section label="Closer">
          <StaffCard edit={edit} pick={{ kind: "closer" }} day="Ninth inning" />
        </Section>
      </div>
      <Tiles columns={2}>
        <HeatTile label="Rotation OVR" value={rotationOvr(card, view.pitchers)} />
        <HeatTile label="Bullpen OVR" value={bullpenOvr(card, view.pitchers)} />
      </Tiles>
      <Section label="Bullpen" count={bullpen.length}>
        <DataTable
          label="Bullpen"
          columns={bullpenColumns}
          rows={bullpen}
          rowKey={(p) => p.player_id}
          defaultSort={{ key: "rp", desc: true }}
          compact
        />
      </Section>
      <Section
        label="Pitching readiness"
        actions={
          <span className="faint">
            {view.next_game_day === null ? "As of" : "Next game"} {dayName(day)}, Week {weekOf(day)}
          </span>
        }
      >
        <DataTable
          label="Pitching readiness"
          columns={readinessColumns(edit)}
          rows={view.pitchers}
          rowKey={(p) => p.player_id}
          compact
          className="all-required"
        />
      </Section>
    </div>
  );
}

export function PitchingPane({ edit }: { edit: LineupEdit }) {
  const { card, view } = edit;
  const pick = edit.pick;
  const current = pitcherById(edit, pickedId(edit, pick));
  const starter = pick.kind === "start";
  const eyebrow =
    pick.kind === "start"
      ? `${turnDays[pick.turn]} starter`
      : pick.kind === "closer"
        ? "Closer"
        : "Setup";
  const rating = (p: Pitcher) => (starter ? p.sp : p.rp);
  const options = view.pitchers
    .filter((p) => p.player_id !== current?.player_id)
    .filter((p) => starter || !card.rotation.includes(p.player_id))
    .sort((a, b) => rating(b) - rating(a));
  const choose = (id: number | null) => {
    if (pick.kind === "start") {
      if (id !== null) edit.apply(setRotation(card, pick.turn, id));
    } else if (pick.kind === "closer" || pick.kind === "setup") {
      edit.apply(setRole(card, pick.kind, id));
    }
  };
  return (
    <DetailPane>
      <div>
        <span className="eyebrow">{eyebrow}</span>
        <h2 className="title">
          {current ? (
            <PlayerLink id={current.player_id}>{current.name}</PlayerLink>
          ) : (
            `No ${eyebrow.toLowerCase()}`
          )}
        </h2>
        {current && <span className="muted">Listed {current.listed}</span>}
      </div>
      {current && (
        <>
          <Tiles columns={3}>
            <StatTile label="SP" value={current.sp} rating={current.sp} numeric />
            <StatTile label="RP" value={current.rp} rating={current.rp} numeric />
            <StatTile label="Stamina" value={current.stamina} rating={current.stamina} numeric />
          </Tiles>
          <Section label="Pitching ratings">
            <div className="lineup-figures">
              {["Stamina", "Fastball", "Offspeed", "Control", "IQ"].map((l, k) => (
                <span key={l}>
                  <span className="faint">{l}</span> <Rating value={current.pitching[k]} />
                </span>
              ))}
            </div>
          </Section>
          <Section label="Season stats">
            <PitcherStats pitcher={current} />
          </Section>
        </>
      )}
      <Section
        label={starter ? "Starters" : "Relievers"}
        count={options.length}
        actions={
          !starter &&
          current && (
            <Button size="sm" variant="quiet" onClick={() => choose(null)}>
              No {eyebrow}
            </Button>
          )
        }
      >
        <ul className="swap-list">
          {options.map((p) => (
            <li key={p.player_id}>
              <button type="button" onClick={() => choose(p.player_id)}>
                <span>
                  <b>
                    <bdi>{p.name}</bdi>
                  </b>
                  <span className="faint">
                    {" "}
                    {p.listed} · {pitcherRole(card, p.player_id) ?? "Bullpen"} · Sta {p.stamina} ·{" "}
                    {p.readiness.percent}%
                  </span>
                </span>
                <Rating value={rating(p)} />
                <Signed value={rating(p) - (current ? rating(current) : 0)} />
              </button>
            </li>
          ))}
        </ul>
      </Section>
    </DetailPane>
  );
}
