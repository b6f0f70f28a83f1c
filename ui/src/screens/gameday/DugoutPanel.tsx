// The live game's detail pane: bullpen, bench, lineup and box score of the player's dugout, with
// the changes they allow.
import { isolated } from "../../format/textDirection";
import { useEffect, useState, type ReactNode } from "react";
import type { GameAction, GameView } from "../../api/replies/gameday";
import { Meter, MiniBar } from "../../charts/tiles";
import { Button } from "../../components/Button";
import { CutText } from "../../components/CutText";
import { PosTag } from "../../components/badges";
import { DetailPane, Section } from "../../components/frame";
import { Segmented } from "../../components/inputs";
import { Select } from "../../components/Select";
import { formatInnings } from "../../format/numbers";
import { PlayerLink } from "../../links/links";
import { PlayerLine } from "../../links/PlayerLine";
import { SchoolSwatch } from "../../schools/schools";
import { DataTable, type Column } from "../../tables/DataTable";
import type { Focus } from "./GameField";
import { batterNote } from "../games/gamesMath";
import { battingTeam } from "./frameMath";
import { percent, todayBatting, userBats } from "./gameDayMath";
import { gloveAt } from "./pregameMath";

type Tab = "pen" | "bench" | "lineup" | "box";

const baseTags = ["1B", "2B", "3B"];

/** A dugout player's line: his whole name, or his surname alone where the table is narrow. */
function DugoutPlayer({
  view,
  id,
  ...line
}: {
  view: GameView;
  id: number;
  after?: ReactNode;
  className?: string;
}) {
  const player = view.players[id];
  return <PlayerLine id={id} name={player?.name || "—"} last={player?.last} {...line} />;
}

function defaultTab(view: GameView): Tab {
  if (view.state.over) return "box";
  return userBats(view, view.state.top) ? "bench" : "pen";
}

interface Props {
  view: GameView;
  busy: boolean;
  focus: Focus | null;
  onAct: (action: GameAction) => void;
}

export function DugoutPanel({ view, busy, focus, onAct }: Props) {
  const s = view.state;
  const me = view.user_side;
  const team = s.teams[me];
  const live = !s.over;
  const batting = userBats(view, s.top);
  const [tab, setTab] = useState<Tab>(() => defaultTab(view));
  const [picked, setPicked] = useState<number | null>(null);
  const [fielder, setFielder] = useState<number | null>(null);
  const [boxTeam, setBoxTeam] = useState<"0" | "1">(String(me) as "0" | "1");
  const halfKey = `${s.inning}-${s.top}-${s.over}`;
  useEffect(() => {
    setTab(defaultTab(view));
    setPicked(null);
    setFielder(null);
    // Only a new half-inning or the end of the game resets the tab.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [halfKey]);
  useEffect(() => {
    if (!focus) return;
    setPicked(null);
    if (focus.kind === "fielder") setFielder(focus.id);
    setTab(focus.kind === "pitcher" ? "pen" : "bench");
  }, [focus]);
  const choose = (t: Tab) => {
    setTab(t);
    setPicked(null);
    setFielder(null);
  };
  const name = (id: number) => view.players[id]?.name || "—";
  const last = (id: number) => view.players[id]?.last || "—";
  const batter = s.teams[battingTeam(s.top)].lineup[s.teams[battingTeam(s.top)].up];
  const fielders = team.lineup.filter((e) => e.position !== "DH");
  const positionOf = (id: number) => team.lineup.find((e) => e.id === id)?.position ?? "";

  let intent: string | null = null;
  if (focus && live) {
    if (focus.kind === "pitcher") intent = `Replace ${last(team.pitcher.id)}`;
    else if (focus.kind === "batter" && batter) intent = `Pinch hit for ${last(batter.id)}`;
    else if (focus.kind === "runner") {
      const r = s.bases[focus.base];
      if (r !== null) intent = `Pinch run for ${last(r)} · ${baseTags[focus.base]}`;
    } else if (focus.kind === "fielder")
      intent = `Replace ${last(focus.id)} · ${positionOf(focus.id)}`;
  }

  const odds = (list: GameView["state"]["pen_odds"], id: number) =>
    percent(list.find((e) => e.id === id)?.odds.reach);

  const penColumns: Column<number>[] = [
    {
      key: "name",
      label: "Reliever",
      render: (id) => (
        <DugoutPlayer
          view={view}
          id={id}
          after={<span className="faint">{view.players[id]?.hand}</span>}
        />
      ),
    },
    {
      key: "rp",
      label: "RP",
      title: "OVR in relief",
      align: "right",
      render: (id) => view.players[id]?.ovr[1] ?? "",
    },
    {
      key: "ready",
      label: "Ready",
      render: (id) => {
        const r = view.players[id]?.readiness;
        return (
          <span className="gd-ready">
            <MiniBar
              value={r?.percent ?? 100}
              tone={r?.relief_available ? "good" : "bad"}
              width={28}
            />
            <span className="num">{r?.percent ?? 100}</span>
          </span>
        );
      },
    },
    {
      key: "lim",
      label: "Lim",
      title: "Pitches before he tires",
      align: "right",
      render: (id) => view.players[id]?.limit ?? "",
    },
    ...(s.pen_odds.length
      ? [
          {
            key: "reach",
            label: "Reach",
            title: "Chance the batter reaches against him",
            align: "right" as const,
            render: (id: number) => odds(s.pen_odds, id),
          },
        ]
      : []),
  ];
  const benchColumns: Column<number>[] = [
    {
      key: "name",
      label: "Bench",
      render: (id) => (
        <DugoutPlayer
          view={view}
          id={id}
          after={
            <span className="faint">
              {view.players[id]?.listed} · {view.players[id]?.hand}
            </span>
          }
        />
      ),
    },
    {
      key: "con",
      label: "Con",
      align: "right",
      render: (id) => view.players[id]?.ratings[0] ?? "",
    },
    {
      key: "pow",
      label: "Pow",
      align: "right",
      render: (id) => view.players[id]?.ratings[1] ?? "",
    },
    {
      key: "spd",
      label: "Spd",
      align: "right",
      render: (id) => view.players[id]?.ratings[3] ?? "",
    },
    ...(s.bench_odds.length
      ? [
          {
            key: "reach",
            label: "Reach",
            title: "Chance he reaches against this pitcher",
            align: "right" as const,
            render: (id: number) => odds(s.bench_odds, id),
          },
        ]
      : []),
  ];
  const lineupColumns: Column<{ id: number; position: string; spot: number }>[] = [
    {
      key: "spot",
      label: "#",
      render: (r) => (
        <span className={batting && r.spot === team.up ? "num up-now" : "num"}>{r.spot + 1}</span>
      ),
    },
    {
      key: "player",
      label: "Player",
      render: (r) => <DugoutPlayer view={view} id={r.id} />,
    },
    { key: "pos", label: "Pos", render: (r) => <PosTag position={r.position} /> },
    {
      key: "gl",
      label: "Gl",
      title: "Glove at his position",
      align: "right",
      render: (r) => (
        <span className={r.position === "DH" ? "faint num" : "num"}>
          {gloveAt(view.players[r.id], r.position) ?? "—"}
        </span>
      ),
    },
    {
      key: "today",
      label: "Today",
      render: (r) => {
        const line = todayBatting(team.batting.filter((l) => l.player_id === r.id).at(-1));
        return line && <CutText className="gd-today" text={line} />;
      },
    },
  ];

  // A pick counts only while its row is still listed: a reliever or pinch hitter just sent in
  // has left his list, and any change offered for him would be refused.
  const listed =
    tab === "pen"
      ? team.bullpen
      : tab === "bench"
        ? team.bench
        : tab === "lineup"
          ? team.lineup.map((e) => e.id)
          : [];
  const chosen = picked !== null && listed.includes(picked) ? picked : null;

  let foot: React.ReactNode = null;
  if (tab === "pen" && chosen !== null) {
    foot = (
      <Button
        variant="primary"
        disabled={busy || !live || batting}
        title={batting ? "Change pitchers when you take the field" : undefined}
        onClick={() => onAct({ kind: "pitcher", id: chosen })}
      >
        <CutText text={`Bring In ${last(chosen)}`} />
      </Button>
    );
  } else if (tab === "bench" && chosen !== null && live) {
    if (batting) {
      const runners = s.bases
        .map((id, base) => ({ id, base }))
        .filter((r) => r.id !== null && (focus?.kind !== "runner" || focus.base === r.base));
      const dh = batter?.position === "DH";
      foot = (
        <div className="gd-foot-stack">
          {focus?.kind !== "runner" && batter && (
            <Button
              variant="primary"
              disabled={busy}
              onClick={() => onAct({ kind: "pinch_hit", id: chosen })}
            >
              <CutText text={`Pinch Hit for ${last(batter.id)}`} />
            </Button>
          )}
          {focus?.kind !== "batter" &&
            runners.map((r) => (
              <Button
                key={r.base}
                disabled={busy}
                onClick={() => onAct({ kind: "pinch_run", base: r.base, id: chosen })}
              >
                {/* The base stays in view beside a long surname: only the name is cut. */}
                Run for <CutText text={last(r.id!)} /> ({baseTags[r.base]})
              </Button>
            ))}
          {batter && !dh && (
            <span className="faint">
              Glove at {batter.position}: {gloveAt(view.players[chosen], batter.position) ?? "—"}
            </span>
          )}
        </div>
      );
    } else {
      foot = (
        <FielderChoice
          label="Replace"
          fielders={fielders}
          wanted={fielder}
          onWant={setFielder}
          name={name}
          sub={(f) =>
            `Glove ${gloveAt(view.players[f.id], f.position) ?? "—"} → ${gloveAt(view.players[chosen], f.position) ?? "—"}`
          }
          busy={busy}
          action={<CutText text={`Put In ${last(chosen)}`} />}
          onAct={(out) => onAct({ kind: "defense", id: chosen, out })}
        />
      );
    }
  } else if (
    tab === "lineup" &&
    chosen !== null &&
    live &&
    !batting &&
    positionOf(chosen) !== "DH"
  ) {
    foot = (
      <FielderChoice
        label="Switch with"
        fielders={fielders.filter((f) => f.id !== chosen)}
        wanted={fielder}
        onWant={setFielder}
        name={name}
        sub={(f) =>
          `${last(chosen)} ${gloveAt(view.players[chosen], f.position) ?? "—"} at ${f.position}`
        }
        busy={busy}
        action="Switch Positions"
        onAct={(other) => onAct({ kind: "switch", a: chosen, b: other })}
      />
    );
  }

  const pitcher = team.pitcher;
  return (
    <DetailPane foot={foot}>
      <div className="gd-dugout-head">
        <span className="eyebrow">
          <CutText text={`${isolated(view.teams[me].school)} dugout`} wrap />
        </span>
        <Segmented
          label="Dugout"
          size="sm"
          value={tab}
          onChange={choose}
          options={[
            { value: "pen", label: "Bullpen", count: team.bullpen.length },
            { value: "bench", label: "Bench", count: team.bench.length },
            { value: "lineup", label: "Lineup" },
            { value: "box", label: "Box" },
          ]}
        />
      </div>
      {intent && (
        <div className="gd-intent">
          <span className="eyebrow">{intent}</span>
          {focus?.kind === "fielder" && tab === "bench" && (
            <Button
              size="sm"
              variant="quiet"
              onClick={() => {
                setTab("lineup");
                setPicked(focus.id);
              }}
            >
              Switch instead
            </Button>
          )}
        </div>
      )}
      {tab === "pen" && (
        <>
          <span className="eyebrow">On the mound</span>
          <div>
            <PlayerLink id={pitcher.id}>{name(pitcher.id)}</PlayerLink>
          </div>
          <Meter label="Pitches" value={pitcher.pitches} max={pitcher.limit} />
          {team.bullpen.length === 0 ? (
            <p className="faint">Bullpen empty</p>
          ) : (
            <DataTable
              compact
              columns={penColumns}
              rows={team.bullpen}
              rowKey={(id) => id}
              selectedKey={picked}
              onSelect={setPicked}
            />
          )}
        </>
      )}
      {tab === "bench" &&
        (team.bench.length === 0 ? (
          <p className="faint">Bench empty</p>
        ) : (
          // Tight: a surname and his position and hand keep whole beside four figures.
          <DataTable
            compact
            className="tight"
            columns={benchColumns}
            rows={team.bench}
            rowKey={(id) => id}
            selectedKey={picked}
            onSelect={setPicked}
          />
        ))}
      {tab === "lineup" && (
        <DataTable
          compact
          className="gd-lineup"
          columns={lineupColumns}
          rows={team.lineup.map((e, spot) => ({ ...e, spot }))}
          rowKey={(r) => r.id}
          selectedKey={picked}
          onSelect={(r) => setPicked(r.id)}
        />
      )}
      {tab === "box" && <BoxTab view={view} side={boxTeam} onSide={setBoxTeam} />}
    </DetailPane>
  );
}

type Fielder = { id: number; position: string };

/** A fielder select (the wanted one when listed, else the first) and the button acting on it. */
function FielderChoice(props: {
  label: string;
  fielders: readonly Fielder[];
  wanted: number | null;
  onWant: (id: number | null) => void;
  name: (id: number) => string;
  sub: (f: Fielder) => string;
  busy: boolean;
  action: ReactNode;
  onAct: (chosen: number) => void;
}) {
  const { fielders, wanted } = props;
  const chosen = fielders.some((f) => f.id === wanted) ? wanted : (fielders[0]?.id ?? null);
  return (
    <div className="gd-foot-stack">
      <Select
        label={props.label}
        width="min(320px, 100%)"
        value={chosen}
        options={fielders.map((f) => ({
          value: f.id as number | null,
          label: `${props.name(f.id)} · ${f.position}`,
          sub: props.sub(f),
        }))}
        onChange={props.onWant}
      />
      <Button
        variant="primary"
        disabled={props.busy || chosen === null}
        onClick={() => chosen !== null && props.onAct(chosen)}
      >
        {props.action}
      </Button>
    </div>
  );
}

function BoxTab({
  view,
  side,
  onSide,
}: {
  view: GameView;
  side: "0" | "1";
  onSide: (side: "0" | "1") => void;
}) {
  const team = view.state.teams[Number(side)];
  type B = (typeof team.batting)[number];
  type P = (typeof team.pitching)[number];
  const num = (key: keyof B, label: string, title: string): Column<B> => ({
    key: String(key),
    label,
    title,
    align: "right",
    render: (l) => l[key] as number,
  });
  const pnum = (key: keyof P, label: string, title: string): Column<P> => ({
    key: String(key),
    label,
    title,
    align: "right",
    render: (l) => l[key] as number,
  });
  return (
    <>
      <div className="gd-box-teams">
        <Segmented
          label="Team"
          size="sm"
          value={side}
          onChange={onSide}
          options={view.teams.map((t, i) => ({
            value: String(i) as "0" | "1",
            label: <CutText text={t.school} />,
            lead: <SchoolSwatch colors={t.colors} size="small" />,
          }))}
        />
      </div>
      <DataTable
        compact
        className="gd-box-batting"
        rows={team.batting}
        rowKey={(l) => `${l.player_id}-${l.position}`}
        columns={[
          {
            key: "batter",
            label: "Batter",
            render: (l) => (
              <DugoutPlayer
                view={view}
                id={l.player_id}
                className={l.entered ? "gd-sub" : undefined}
                after={<span className="faint">{batterNote(l)}</span>}
              />
            ),
          },
          num("ab", "AB", "At bats"),
          num("r", "R", "Runs"),
          num("h", "H", "Hits"),
          num("rbi", "RBI", "Runs batted in"),
          num("bb", "BB", "Walks"),
          num("so", "SO", "Strikeouts"),
        ]}
      />
      <Section label="Pitching">
        <DataTable
          compact
          rows={team.pitching}
          rowKey={(l) => l.player_id}
          columns={[
            {
              key: "pitcher",
              label: "Pitcher",
              render: (l) => (
                <DugoutPlayer
                  view={view}
                  id={l.player_id}
                  after={l.decision && <strong>{l.decision}</strong>}
                />
              ),
            },
            {
              key: "ip",
              label: "IP",
              title: "Innings pitched",
              align: "right",
              render: (l) => formatInnings(l.outs),
            },
            pnum("h", "H", "Hits"),
            pnum("r", "R", "Runs"),
            pnum("er", "ER", "Earned runs"),
            pnum("bb", "BB", "Walks"),
            pnum("so", "SO", "Strikeouts"),
            pnum("pitches", "PC", "Pitch count"),
          ]}
        />
      </Section>
    </>
  );
}
