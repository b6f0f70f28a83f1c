// The Awards screen of the Season Review: the year's awards staged one at a time, nationally and
// then for the player's conference, with a side pane of the steps and the program's honors, and
// a summary of every winner at the end.
import { useEffect, useMemo, useRef, useState, type ReactNode } from "react";
import { Button } from "../../components/Button";
import { ClampText, CutText } from "../../components/CutText";
import { Icon } from "../../components/Icon";
import { DetailPane, FrameBody, Page, PageHeader, Section } from "../../components/frame";
import { ErrorText, Skeleton } from "../../components/states";
import { useLoad } from "../../components/useLoad";
import { StatTile, Tiles } from "../../charts/tiles";
import { ConferenceLink, PlayerLink } from "../../links/links";
import { relabel, relabelApart } from "../../naming/naming";
import { TitleLine } from "../../components/TitleLine";
import { AwardTeams } from "./AwardCards";
import { whoseLabel } from "../../format/possessive";
import { CoachCard, PlayerCard } from "./CeremonyCards";
import { recordsApi, type AwardCeremonyReply, type AwardRow } from "./records.data";
import {
  ceremonySteps,
  honorOrder,
  honorText,
  isSingleAward,
  isSingleStep,
  readShown,
  singleAwardLabels,
  stepCandidates,
  stepWaits,
  teamAwardLine,
  writeShown,
  type CeremonyStep,
} from "./recordsMath";

const SUMMARY = 14;

/** The conference's abbreviation from its award rows, else its name. */
export function ceremonyAbbrev(reply: AwardCeremonyReply): string {
  const row = [...reply.awards, ...reply.finalists].find(
    (a) => a.conference_id === reply.conference_id && a.conference,
  );
  return row?.conference ?? reply.conference;
}

const lastName = (name: string) => name.slice(name.lastIndexOf(" ") + 1);
const coachOfYear = (scope: "National" | "Conference") => relabel(`${scope} Coach of the Year`);

function StepStage({
  step,
  reply,
  revealed,
  abbrev,
  programId,
}: {
  step: CeremonyStep;
  reply: AwardCeremonyReply;
  revealed: boolean;
  abbrev: string;
  programId: number;
}) {
  const where = step.scope === null ? "National" : abbrev;
  if (!isSingleStep(step)) {
    const awards = reply.awards.filter(
      (a) => a.kind === step.kind && a.conference_id === step.scope,
    );
    return (
      <Section label={`${where} · ${step.label}`}>
        <AwardTeams
          awards={awards}
          teams={step.kind === "all_american" ? 3 : 1}
          programId={programId}
          title={step.label}
        />
      </Section>
    );
  }
  const c = stepCandidates(step, reply);
  const count = c.players.length + c.coaches.length;
  const shown = revealed || count === 1;
  const winnerIds = new Set(c.winners.map((w) => w.player_id));
  return (
    <div className="ceremony-stage">
      <span className="eyebrow">{where}</span>
      <CutText as="h2" className="display ceremony-title" text={step.label} wrap />
      {count === 0 ? (
        <p className="faint">Not awarded</p>
      ) : (
        <>
          <span className="muted ceremony-count">{shown ? "Winner" : `${count} finalists`}</span>
          <div className={revealed ? "ceremony-cards revealed" : "ceremony-cards"}>
            {c.players.map((a, i) => (
              <PlayerCard
                key={a.player_id}
                award={a}
                index={revealed ? undefined : i}
                winner={shown && winnerIds.has(a.player_id)}
                out={revealed && !winnerIds.has(a.player_id)}
                mine={a.program_id === programId}
              />
            ))}
            {c.coaches.map((coach, i) => (
              <CoachCard
                key={coach.coach_id}
                coach={coach}
                index={revealed ? undefined : i}
                winner={shown && coach.rank === 1}
                out={revealed && coach.rank !== 1}
                mine={coach.program_id === programId}
              />
            ))}
          </div>
        </>
      )}
    </div>
  );
}

/** The step's winner's name, for the side pane, or none. */
function stepWinner(step: CeremonyStep, reply: AwardCeremonyReply) {
  if (step.kind === "coach_of_year") {
    const w = reply.coach_finalists.find((c) => c.conference_id === step.scope && c.rank === 1);
    return w ? { name: w.name, program_id: w.program_id } : null;
  }
  return reply.awards.find((a) => a.kind === step.kind && a.conference_id === step.scope) ?? null;
}

/** The program's players with their honors, best honor first, then by last name. */
function honoredPlayers(awards: readonly AwardRow[], programId: number) {
  const byPlayer = new Map<number, AwardRow[]>();
  for (const a of awards)
    if (a.program_id === programId)
      byPlayer.set(a.player_id, [...(byPlayer.get(a.player_id) ?? []), a]);
  return [...byPlayer.values()]
    .map((list) => {
      const best = list.reduce((b, a) => (honorOrder(a) < honorOrder(b) ? a : b));
      return { best, texts: list.map(honorText) };
    })
    .sort(
      (a, b) =>
        honorOrder(a.best) - honorOrder(b.best) ||
        lastName(a.best.name).localeCompare(lastName(b.best.name)),
    );
}

function Summary({
  reply,
  abbrev,
  programId,
  former,
}: {
  reply: AwardCeremonyReply;
  abbrev: string;
  programId: number;
  former: string | null;
}) {
  const mine = reply.awards.filter((a) => a.program_id === programId);
  const coachWins = reply.coach_finalists.filter((c) => c.rank === 1 && c.program_id === programId);
  const count = (kind: string) => mine.filter((a) => a.kind === kind).length;
  const total = mine.length + coachWins.length;
  const players = honoredPlayers(reply.awards, programId);
  const single = (scope: number | null) =>
    (["player_of_year", "pitcher_of_year", "freshman_of_year"] as const).map((kind) => {
      const a = reply.awards.find((x) => x.kind === kind && x.conference_id === scope);
      return a ? (
        <PlayerCard key={kind} award={a} label={singleAwardLabels[kind]} />
      ) : (
        <div key={kind} className="ceremony-card empty">
          <ClampText className="eyebrow" text={singleAwardLabels[kind]} most={24} />
          <span className="faint">Not awarded</span>
        </div>
      );
    });
  const coach = (scope: number | null) => {
    const c = reply.coach_finalists.find((x) => x.conference_id === scope && x.rank === 1);
    return c ? <CoachCard coach={c} label={relabel("Coach of the Year")} /> : null;
  };
  const teams = (kind: string, scope: number | null) =>
    reply.awards.filter((a) => a.kind === kind && a.conference_id === scope);
  return (
    <div className="ceremony-summary">
      <Section label={former ?? "Your program"} count={total}>
        <Tiles columns={3}>
          <StatTile label="Honors" value={total} tone={total > 0 ? "team" : undefined} />
          <StatTile
            label="Player awards"
            value={mine.filter((a) => isSingleAward(a.kind)).length}
          />
          <StatTile label={relabelApart("All-Americans")} value={count("all_american")} />
          <StatTile label={relabelApart("All-Conference")} value={count("all_conference")} />
          <StatTile label={teamAwardLine("gold_glove")} value={count("gold_glove")} />
          <StatTile label={teamAwardLine("silver_slugger")} value={count("silver_slugger")} />
        </Tiles>
        {total === 0 ? (
          <p className="faint">No honors this year</p>
        ) : (
          <div className="ceremony-cards">
            {coachWins.map((c) => (
              <CoachCard
                key={`${c.conference_id}`}
                coach={c}
                mine
                label={coachOfYear(c.conference_id === null ? "National" : "Conference")}
              />
            ))}
            {players.map(({ best, texts }) => (
              <PlayerCard key={best.player_id} award={best} honors={texts} mine />
            ))}
          </div>
        )}
      </Section>
      <Section label="National">
        <div className="ceremony-cards">
          {single(null)}
          {coach(null)}
        </div>
      </Section>
      <Section label={relabelApart("All-Americans")}>
        <AwardTeams awards={teams("all_american", null)} teams={3} programId={programId} />
      </Section>
      {(["gold_glove", "silver_slugger"] as const).map((kind) => (
        <Section key={kind} label={teamAwardLine(kind)}>
          <AwardTeams
            awards={teams(kind, null)}
            teams={1}
            programId={programId}
            title={teamAwardLine(kind)}
          />
        </Section>
      ))}
      <Section
        label={abbrev}
        actions={<ConferenceLink id={reply.conference_id}>Conference page</ConferenceLink>}
      >
        <div className="ceremony-cards">
          {single(reply.conference_id)}
          {coach(reply.conference_id)}
        </div>
        <AwardTeams
          awards={teams("all_conference", reply.conference_id)}
          teams={1}
          programId={programId}
          title={`${abbrev} ${teamAwardLine("all_conference")}`}
        />
        {(["gold_glove", "silver_slugger"] as const).map((kind) => (
          <AwardTeams
            key={kind}
            awards={teams(kind, reply.conference_id)}
            teams={1}
            programId={programId}
            title={`${abbrev} ${teamAwardLine(kind)}`}
          />
        ))}
      </Section>
    </div>
  );
}

function SidePane({
  steps,
  reply,
  current,
  revealed,
  abbrev,
  programId,
  former,
  onJump,
}: {
  steps: CeremonyStep[];
  reply: AwardCeremonyReply;
  current: number;
  revealed: ReadonlySet<string>;
  abbrev: string;
  programId: number;
  former: string | null;
  onJump: (index: number) => void;
}) {
  const group = (label: string, from: number) => (
    <Section label={label}>
      <ol className="ceremony-steps">
        {steps.slice(from, from + 7).map((step, i) => {
          const index = from + i;
          const open = revealed.has(step.key);
          const winner = open && isSingleStep(step) ? stepWinner(step, reply) : null;
          return (
            <li key={step.key}>
              <button
                type="button"
                className="ceremony-step"
                aria-current={index === current ? "step" : undefined}
                onClick={() => onJump(index)}
              >
                <TitleLine className="ceremony-step-label" text={step.label} />
                <span
                  className={winner && winner.program_id === programId ? "mine" : "faint"}
                  title={winner?.name}
                >
                  {winner ? <bdi>{winner.name}</bdi> : open ? "✓" : "—"}
                </span>
              </button>
            </li>
          );
        })}
      </ol>
    </Section>
  );
  const honors: ReactNode[] = [];
  if (current < SUMMARY) {
    for (const step of steps)
      if (step.kind === "coach_of_year" && revealed.has(step.key))
        for (const c of reply.coach_finalists)
          if (c.conference_id === step.scope && c.rank === 1 && c.program_id === programId)
            honors.push(
              <li key={`coach-${step.key}`}>
                <b>
                  <bdi>{c.name}</bdi>
                </b>{" "}
                {coachOfYear(step.scope === null ? "National" : "Conference")}
              </li>,
            );
    const players = new Map<number, { name: string; texts: string[] }>();
    for (const step of steps) {
      if (!revealed.has(step.key) || step.kind === "coach_of_year") continue;
      for (const a of reply.awards)
        if (a.kind === step.kind && a.conference_id === step.scope && a.program_id === programId) {
          const entry = players.get(a.player_id) ?? { name: a.name, texts: [] };
          entry.texts.push(honorText(a));
          players.set(a.player_id, entry);
        }
    }
    for (const [id, p] of players)
      honors.push(
        <li key={id}>
          <b>
            <PlayerLink id={id}>{p.name}</PlayerLink>
          </b>{" "}
          <span className="muted">{p.texts.join(" · ")}</span>
        </li>,
      );
  }
  return (
    <DetailPane>
      {group("National", 0)}
      {group(abbrev, 7)}
      {current < SUMMARY && (
        <Section label={`${whoseLabel(former)} honors`} count={honors.length}>
          {honors.length === 0 ? (
            <p className="faint">None yet</p>
          ) : (
            <ul className="your-honors">{honors}</ul>
          )}
        </Section>
      )}
    </DetailPane>
  );
}

export function AwardCeremony({
  programId,
  former = null,
  saveId,
  year,
  eyebrow,
  actions,
  version,
}: {
  programId: number;
  /** The school's name when the coach has since left it: named where "your" would stand. */
  former?: string | null;
  saveId: string;
  year: number;
  eyebrow: ReactNode;
  actions: ReactNode;
  version: number;
}) {
  const { data: reply, error } = useLoad(
    () => recordsApi.awardCeremony(year),
    `${year}|${version}`,
  );
  const [current, setCurrent] = useState<number | null>(null);
  const [revealed, setRevealed] = useState<ReadonlySet<string>>(new Set());
  const primary = useRef<HTMLButtonElement>(null);
  const steps = useMemo(() => (reply ? ceremonySteps(reply.conference_id) : []), [reply]);

  useEffect(() => {
    if (!reply) return;
    if (readShown(saveId, year)) {
      setRevealed(new Set(ceremonySteps(reply.conference_id).map((s) => s.key)));
      setCurrent(SUMMARY);
    } else {
      setCurrent((c) => c ?? 0);
    }
  }, [reply, saveId, year]);

  useEffect(() => {
    if (current === SUMMARY) writeShown(saveId, year);
    primary.current?.focus();
  }, [current, revealed, saveId, year]);

  const header = <PageHeader eyebrow={eyebrow} title={`${year} Awards`} actions={actions} />;
  if (error)
    return (
      <FrameBody>
        <Page className="view-awards">
          {header}
          <ErrorText error={error} />
        </Page>
      </FrameBody>
    );
  if (!reply || current === null)
    return (
      <FrameBody>
        <Page className="view-awards">
          {header}
          <Skeleton />
        </Page>
      </FrameBody>
    );

  const abbrev = ceremonyAbbrev(reply);
  const reveal = (key: string) => setRevealed((r) => new Set([...r, key]));
  const step = current < SUMMARY ? steps[current] : null;
  const waits = step ? stepWaits(step, stepCandidates(step, reply), revealed.has(step.key)) : false;
  const next = () => {
    if (step) reveal(step.key);
    setCurrent(current + 1);
  };
  const skipAll = () => {
    setRevealed(new Set(steps.map((s) => s.key)));
    setCurrent(SUMMARY);
  };

  const toolbar = step ? (
    <div className="toolbar ceremony-toolbar">
      <span className="muted">{`${current + 1} of ${steps.length}`}</span>
      <span className="toolbar-end">
        <Button size="sm" onClick={skipAll}>
          <Icon name="next" /> Skip to Winners
        </Button>
        {waits ? (
          <>
            <Button size="sm" onClick={next}>
              Skip
            </Button>
            <Button ref={primary} variant="primary" onClick={() => reveal(step.key)}>
              <Icon name="trophy" /> Announce Winner
            </Button>
          </>
        ) : (
          <Button ref={primary} variant="primary" className="ceremony-next" onClick={next}>
            {current === SUMMARY - 1 ? (
              <CutText text="All Winners" />
            ) : (
              <>
                <span className="ceremony-next-word">Next:</span>{" "}
                <CutText text={steps[current + 1].label} />
              </>
            )}
            <Icon name="next" />
          </Button>
        )}
      </span>
    </div>
  ) : (
    <div className="toolbar ceremony-toolbar">
      <span className="toolbar-end">
        <Button
          ref={primary}
          size="sm"
          onClick={() => {
            setRevealed(new Set());
            setCurrent(0);
          }}
        >
          Replay
        </Button>
      </span>
    </div>
  );

  return (
    <FrameBody
      detail={
        <SidePane
          steps={steps}
          reply={reply}
          current={current}
          revealed={revealed}
          abbrev={abbrev}
          programId={programId}
          former={former}
          onJump={setCurrent}
        />
      }
    >
      <Page className="view-awards">
        {header}
        {toolbar}
        {step ? (
          <StepStage
            key={step.key}
            step={step}
            reply={reply}
            revealed={revealed.has(step.key)}
            abbrev={abbrev}
            programId={programId}
          />
        ) : (
          <Summary reply={reply} abbrev={abbrev} programId={programId} former={former} />
        )}
      </Page>
    </FrameBody>
  );
}
