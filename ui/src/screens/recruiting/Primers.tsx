// The two recruiting primers: short step-by-step dialogs with small live examples drawn with
// made-up recruits and three real schools of the player's league.
import { useEffect, useState, type ReactNode } from "react";
import type { SigningLine } from "../../api/replies/recruiting";
import { Button } from "../../components/Button";
import { CutText } from "../../components/CutText";
import { GradeBadge, PosTag, Rating, Stars } from "../../components/badges";
import { Modal } from "../../components/Modal";
import { ordinal } from "../../format/ordinal";
import { prefersReducedMotion } from "../../prefs/motion";
import { SchoolSwatch } from "../../schools/schools";
import { LineChain } from "./LineChain";
import { SigneeCard } from "./SigningShow";
import { WeekPips } from "./recruitCells";
import { markPrimerSeen, type PrimerKind, type PrimerSchool } from "./primerMath";
import { useAfter } from "./useCountUp";

interface Step {
  title: string;
  text: string;
  stage: (schools: PrimerSchool[]) => ReactNode;
}

function Pictured() {
  return (
    <div className="primer-recruit">
      <PosTag position="SS" /> <b>Cade Rollins</b> <Stars count={4} />
    </div>
  );
}

function InterestBars({ schools, values }: { schools: PrimerSchool[]; values: readonly number[] }) {
  const entries = [
    ...schools.map((s, i) => ({ s, v: values[i], you: false })),
    { s: null, v: values[3], you: true },
  ];
  const order = [...entries].sort((a, b) => b.v - a.v);
  return (
    <div className="interest-bars" style={{ height: entries.length * 30 }}>
      {entries.map((e, i) => {
        const place = order.indexOf(e);
        return (
          <div
            key={i}
            className={e.you ? "interest-bar you" : "interest-bar"}
            style={{ top: place * 30 }}
          >
            <span className="num faint">{place + 1}</span>
            {e.s ? (
              <SchoolSwatch colors={e.s.colors} size="small" />
            ) : (
              <span className="swatch-gap" />
            )}
            <CutText className="interest-bar-name" text={e.s ? e.s.school : "You"} />
            <span className="interest-bar-track">
              <span className="interest-bar-fill" style={{ width: `${(e.v / 80) * 100}%` }} />
            </span>
            <span className="num">{e.v}</span>
          </div>
        );
      })}
    </div>
  );
}

const startBars = [64, 57, 45, 52];
const afterPitch = [64, 57, 45, 61];
const weekBars = [
  [64, 57, 45, 61],
  [69, 64, 47, 61],
  [69, 64, 50, 70],
  [76, 66, 50, 72],
];

function PitchExample({ schools }: { schools: PrimerSchool[] }) {
  const [pitched, setPitched] = useState(false);
  const [note, setNote] = useState(false);
  useEffect(() => {
    if (!pitched) return;
    if (prefersReducedMotion()) return setNote(true);
    const t = window.setTimeout(() => setNote(true), 500);
    return () => window.clearTimeout(t);
  }, [pitched]);
  return (
    <>
      <Pictured />
      <InterestBars schools={schools} values={pitched ? afterPitch : startBars} />
      <Button variant="primary" size="sm" disabled={pitched} onClick={() => setPitched(true)}>
        Pitch
      </Button>
      {note && <p className="good">+9 interest. Past {schools[1].school}, up to 2nd.</p>}
    </>
  );
}

const exampleTargets = [
  { name: "Cade Rollins", pos: "SS", stars: 4, place: 2, weeks: [1, 0, 0, 0] },
  { name: "Tre Halvorsen", pos: "SP", stars: 3, place: 1, weeks: [1, 0, 0, 0] },
  { name: "Mateo Vance", pos: "C", stars: 3, place: 4, weeks: [2, 0, 0, 0] },
];
const suggestedTargets = [
  { name: "Jalen Crisp", pos: "CF", stars: 3, place: 3, weeks: [0, 0, 0, 0] },
  { name: "Owen Pruitt", pos: "RP", stars: 2, place: 1, weeks: [0, 0, 0, 0] },
];

function TargetsExample() {
  const [added, setAdded] = useState(false);
  const rows = added ? [...exampleTargets, ...suggestedTargets] : exampleTargets;
  return (
    <>
      <div className="primer-targets">
        {rows.map((t) => (
          <div key={t.name} className="primer-target">
            <span className="target-toggle on">◉</span>
            <PosTag position={t.pos} quiet />
            <bdi>{t.name}</bdi>
            <Stars count={t.stars} />
            <WeekPips weeks={t.weeks} current={2} />
            <span className={t.place === 1 ? "num good" : "num"}>{ordinal(t.place)}</span>
          </div>
        ))}
      </div>
      <Button size="sm" disabled={added} onClick={() => setAdded(true)}>
        Add Suggested
      </Button>
    </>
  );
}

const scoutExamples = [
  {
    name: "Brody Kane",
    pos: "SP",
    stars: 4,
    miles: "1,140",
    before: null,
    after: [45, 49],
    grade: "C",
    verdict: "Overrated",
  },
  {
    name: "Luis Ortega",
    pos: "CF",
    stars: 2,
    miles: "22",
    before: [44, 54],
    after: [51, 55],
    grade: "B",
    verdict: "Sleeper",
  },
] as const;

function ScoutRow({ ex }: { ex: (typeof scoutExamples)[number] }) {
  const [scouted, setScouted] = useState(false);
  const [verdict, setVerdict] = useState(false);
  useEffect(() => {
    if (!scouted) return;
    if (prefersReducedMotion()) return setVerdict(true);
    const t = window.setTimeout(() => setVerdict(true), 300);
    return () => window.clearTimeout(t);
  }, [scouted]);
  return (
    <div className="primer-scout">
      <span>
        <PosTag position={ex.pos} quiet /> <bdi>{ex.name}</bdi> <Stars count={ex.stars} />
      </span>
      <span className="num muted">{ex.miles}</span>
      <Rating value={scouted ? ex.after : ex.before} />
      <GradeBadge grade={scouted ? ex.grade : null} />
      {scouted ? (
        <span className={verdict ? "verdict" : "verdict hidden"}>{verdict ? ex.verdict : ""}</span>
      ) : (
        <Button size="sm" onClick={() => setScouted(true)}>
          Scout
        </Button>
      )}
    </div>
  );
}

function ScoutExample() {
  return (
    <div className="primer-scouts">
      <div className="primer-scout head eyebrow">
        <span />
        <span>Miles</span>
        <span>OVR</span>
        <span>Pot</span>
        <span />
      </div>
      {scoutExamples.map((ex) => (
        <ScoutRow key={ex.name} ex={ex} />
      ))}
    </div>
  );
}

function WeeksExample({ schools }: { schools: PrimerSchool[] }) {
  const [week, setWeek] = useState(() => (prefersReducedMotion() ? 4 : 0));
  useEffect(() => {
    if (week >= 4 || prefersReducedMotion()) return;
    const t = window.setTimeout(() => setWeek((w) => w + 1), week === 0 ? 700 : 1000);
    return () => window.clearTimeout(t);
  }, [week]);
  return (
    <>
      <Pictured />
      <div className="week-chips">
        {[1, 2, 3, 4].map((w) => (
          <span key={w} className={w <= week ? "week-chip on" : "week-chip"}>
            Week {w}
          </span>
        ))}
        {week >= 4 && <span className="week-chip locked">Locked</span>}
      </div>
      <InterestBars schools={schools} values={weekBars[Math.max(0, week - 1)]} />
    </>
  );
}

const line = (
  place: number,
  out: number,
  ahead: PrimerSchool[],
  next: PrimerSchool | null,
): SigningLine => ({
  place,
  out,
  ahead,
  next,
});

function ChainExample({
  from,
  to,
  delay,
  noteAt,
  note,
}: {
  from: SigningLine;
  to?: SigningLine;
  delay?: number;
  noteAt?: number;
  note?: string;
}) {
  const shown = useAfter(noteAt ?? 0);
  return (
    <>
      <Pictured />
      <LineChain line={to ?? from} before={to ? from : null} delay={delay} />
      {note && shown && <p className="primer-note">{note}</p>}
    </>
  );
}

function HisList({ schools }: { schools: PrimerSchool[] }) {
  const list = [schools[0], schools[1], null, schools[2]];
  return (
    <>
      <Pictured />
      <ol className="his-list">
        {list.map((s, i) => (
          <li key={i} className={s ? undefined : "you"}>
            <span className="num faint">{i + 1}</span>
            {s ? <SchoolSwatch colors={s.colors} size="small" /> : <span className="swatch-gap" />}
            <bdi>{s ? s.school : "You"}</bdi>
            <span className="faint">{s ? s.open : 2} open</span>
          </li>
        ))}
      </ol>
    </>
  );
}

function YourCall({ schools }: { schools: PrimerSchool[] }) {
  const [choice, setChoice] = useState<"sign" | "pass" | null>(null);
  return (
    <>
      <Pictured />
      <LineChain line={line(1, 2, [], schools[2])} />
      <div className="primer-buttons">
        <Button
          size="sm"
          variant={choice === "sign" ? "primary" : "default"}
          onClick={() => setChoice("sign")}
        >
          Sign
        </Button>
        <Button
          size="sm"
          variant={choice === "pass" ? "primary" : "default"}
          onClick={() => setChoice("pass")}
        >
          Pass
        </Button>
      </div>
      {choice === "sign" && (
        <SigneeCard position="SS" stars={4} name="Cade Rollins" nationalRank={41} />
      )}
      {choice === "pass" && (
        <p>
          <SchoolSwatch colors={schools[2].colors} size="small" /> Signs with {schools[2].school}{" "}
          <span className="faint">You passed</span>
        </p>
      )}
    </>
  );
}

const recruitingSteps: Step[] = [
  {
    title: "No Offers",
    text: "No scholarship offers. No early commitments. Every recruit ranks every school, and nobody signs until week 4 is over.",
    stage: (s) => (
      <>
        <Pictured />
        <InterestBars schools={s} values={startBars} />
      </>
    ),
  },
  {
    title: "Pitch",
    text: "Interest starts from distance, playing time and prestige. Pitches add to it. Pitch each recruit once a week; each coach has a set number of pitches.",
    stage: (s) => <PitchExample schools={s} />,
  },
  {
    title: "Targets",
    text: "Targets is your home base: who you're working, where you stand, who you haven't pitched this week. Anyone you pitch joins it. Add Suggested fills it with the recruits a staff in your place would chase.",
    stage: () => <TargetsExample />,
  },
  {
    title: "Scout",
    text: "Stars are the recruiting services' guess, and they miss. Scouting narrows his OVR and shows his potential. Recruits near campus show a rough range before you scout. Scouts are their own weekly budget.",
    stage: () => <ScoutExample />,
  },
  {
    title: "Four Weeks",
    text: "Rival staffs pitch too. His list moves every week until week 4 ends. Then it locks. Each new week opens with a report: leads you took, leads you lost, and who passed you.",
    stage: (s) => <WeeksExample schools={s} />,
  },
  {
    title: "Then Signing Day",
    text: "He goes to the first school on his list with an open spot. If that school fills up with other players, he falls to the next school on his list. Second or third can still land him, so work more recruits than you have spots.",
    stage: (s) => (
      <ChainExample
        from={line(2, 0, [{ ...s[0], open: 1 }], s[1])}
        to={line(1, 1, [], s[1])}
        delay={900}
        noteAt={1500}
        note={`${s[0].school} signs other players and fills up. He falls to the next school on his list: you.`}
      />
    ),
  },
];

const signingSteps: Step[] = [
  {
    title: "His List",
    text: "Every recruit ranks every school. Your pitches moved you up his list.",
    stage: (s) => <HisList schools={s} />,
  },
  {
    title: "Signing Day",
    text: "Signing runs in waves. Each wave, the first school on his list with an open roster spot can sign him.",
    stage: (s) => (
      <ChainExample
        from={line(3, 0, [s[0], s[1]], s[2])}
        to={line(2, 1, [s[0]], s[2])}
        delay={700}
        noteAt={1300}
        note={`${s[1].school} fills its roster. Out.`}
      />
    ),
  },
  {
    title: "Sign or Pass",
    text: "The school at the front signs him or passes. A pass sends him down his list.",
    stage: (s) => (
      <ChainExample
        from={line(2, 1, [s[0]], s[2])}
        to={line(1, 2, [], s[2])}
        delay={700}
        noteAt={1300}
        note={`${s[0].school} passes. You're first in line.`}
      />
    ),
  },
  {
    title: "Your Call",
    text: "Sign and he's yours, and he takes a roster spot. Pass and he goes to the next school on his list.",
    stage: (s) => <YourCall schools={s} />,
  },
  {
    title: "Save Your Spots",
    text: "Every signing uses a spot. Sign everyone who comes up and you'll have none left when a better recruit reaches the front. Pass on the ones you can do without and keep spots open for better recruits in later waves.",
    stage: (s) => <ChainExample from={line(1, 2, [], s[2])} />,
  },
];

export const primerLabels: Readonly<Record<PrimerKind, string>> = {
  recruiting: "How recruiting works",
  signing: "How Signing Day works",
};

export function Primer({
  kind,
  schools,
  doneLabel,
  onClose,
}: {
  kind: PrimerKind;
  schools: PrimerSchool[];
  doneLabel: string;
  onClose: () => void;
}) {
  const steps = kind === "recruiting" ? recruitingSteps : signingSteps;
  const label = primerLabels[kind];
  const [step, setStep] = useState(0);
  const close = () => {
    markPrimerSeen(kind);
    onClose();
  };
  const next = () => (step + 1 >= steps.length ? close() : setStep(step + 1));

  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      if (
        (document.activeElement as HTMLElement | null)?.tagName === "BUTTON" ||
        e.defaultPrevented
      )
        return;
      if (e.key === "Enter" || e.key === "ArrowRight") {
        e.preventDefault();
        if (step + 1 >= steps.length) {
          markPrimerSeen(kind);
          onClose();
        } else setStep(step + 1);
      } else if (e.key === "ArrowLeft") {
        e.preventDefault();
        setStep(Math.max(0, step - 1));
      }
    };
    document.addEventListener("keydown", onKey);
    return () => document.removeEventListener("keydown", onKey);
  }, [step, steps.length, kind, onClose]);

  const s = steps[step];
  return (
    <Modal label={label} className="primer" onClose={close}>
      <div className="primer-head">
        <span className="eyebrow">
          {label} · {step + 1}/{steps.length}
        </span>
        <h2 className="title">{s.title}</h2>
        <p className="muted">{s.text}</p>
      </div>
      {schools.length === 3 && (
        <div className="primer-stage" key={step}>
          {s.stage(schools)}
        </div>
      )}
      <div className="primer-foot">
        <span className="primer-dots">
          {steps.map((_, i) => (
            <span key={i} className={i === step ? "primer-dot on" : "primer-dot"} />
          ))}
        </span>
        {step > 0 && <Button onClick={() => setStep(step - 1)}>Back</Button>}
        <Button variant="primary" onClick={next}>
          {step + 1 >= steps.length ? doneLabel : "Next"}
        </Button>
      </div>
    </Modal>
  );
}
