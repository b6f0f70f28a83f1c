// The Season Review of the player's head coach: the verdict, the season's figures, job
// security, coach points, conference invites and job offers, with the coaching carousel beside.
import { useEffect, useState, type ReactNode } from "react";
import { ConfirmButton } from "../../components/Button";
import { Page, PageHeader, Section } from "../../components/frame";
import { ErrorText, Skeleton, EmptyState } from "../../components/states";
import { useToast } from "../../components/Toasts";
import { StatTile, Tiles } from "../../charts/tiles";
import { formatMoney } from "../../format/numbers";
import { ordinal } from "../../format/ordinal";
import { ConferenceLink, ProgramLink } from "../../links/links";
import { finishLabels } from "../../naming/labels";
import { SchoolScope, useSchool } from "../../schools/schools";
import type { SaveState } from "../shell/GameShell.data";
import {
  careerData,
  type CarouselEntry,
  type CoachRecord,
  type EvaluationView,
  type Invite,
  type Offer,
} from "./career.data";
import {
  countOf,
  departureLabels,
  goalText,
  securityLabels,
  signedOne,
  verdictLabels,
  verdictSentence,
} from "./careerMath";
import { CoachLink } from "./CoachHistory";
import { CoachPointPanel, SecurityMeter } from "./CareerWidgets";
import { evaluationBand, mandateSub, moneyChange, recruitingTile } from "./evaluationMath";

function Fact({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div className="fact">
      <span className="eyebrow">{label}</span>
      <span>{children}</span>
    </div>
  );
}

function Change({ value, higherIsGood }: { value: number; higherIsGood: boolean }) {
  const change = moneyChange(value);
  if (!change) return null;
  const good = value > 0 === higherIsGood;
  return <span className={good ? "good" : "bad"}> {change}</span>;
}

function OfferCard({
  offer,
  from,
  busy,
  onTake,
}: {
  offer: Offer;
  from: string;
  busy: number | null;
  onTake: (offer: Offer) => void;
}) {
  const school = useSchool(offer.program_id);
  const body = (
    <div className="offer-card job-card">
      <div className="offer-head school-band">
        <ConferenceLink abbrev={offer.conference} />
        <strong>{offer.school}</strong> <span>{offer.nickname}</span>
      </div>
      <div className="facts">
        <Fact label="Prestige">{offer.prestige}</Fact>
        <Fact label="Team OVR">{offer.team_ovr}</Fact>
        <Fact label="Last season">
          {offer.w}-{offer.l}
          {offer.finish !== "none" && (
            <span className="faint"> · {finishLabels[offer.finish] ?? offer.finish}</span>
          )}
        </Fact>
        <Fact label="Opening">Coach {departureLabels[offer.opened].toLowerCase()}</Fact>
      </div>
      <div className="job-card-foot">
        <ProgramLink id={offer.program_id} bare>
          Team page
        </ProgramLink>
        {offer.status === "open" ? (
          <ConfirmButton
            variant="primary"
            size="sm"
            confirm={`Leave ${from} for ${offer.school}`}
            busy={busy === offer.program_id}
            disabled={busy !== null}
            onConfirm={() => onTake(offer)}
          >
            Take Job
          </ConfirmButton>
        ) : offer.status === "accepted" ? (
          <span className="good">Accepted</span>
        ) : (
          <span className="faint">Declined</span>
        )}
      </div>
    </div>
  );
  return school ? <SchoolScope colors={school.colors}>{body}</SchoolScope> : body;
}

function InviteCard({
  invite,
  from,
  canJoin,
  busy,
  onJoin,
}: {
  invite: Invite;
  from: string;
  canJoin: boolean;
  busy: boolean;
  onJoin: (invite: Invite) => void;
}) {
  return (
    <div className="invite-card job-card">
      <div className="offer-head">
        <span className="eyebrow">
          {invite.members} schools · Prestige {invite.prestige.toFixed(1)}
        </span>
        <strong>
          <ConferenceLink abbrev={invite.abbrev} id={invite.conference_id} />
        </strong>{" "}
        <span>{invite.name}</span>
      </div>
      <div className="facts">
        <Fact label="Payout">
          {formatMoney(invite.payout)}
          <Change value={invite.payout - invite.current_payout} higherIsGood />
        </Fact>
        <Fact label="Travel">
          {formatMoney(invite.travel)}
          <Change value={invite.travel - invite.current_travel} higherIsGood={false} />
        </Fact>
        <Fact label="Exit fee">
          {formatMoney(invite.exit_fee / 5)}
          <span className="faint"> a year × 5</span>
        </Fact>
        <Fact label="Swap">
          <ProgramLink id={invite.swap_id}>{invite.swap_school}</ProgramLink>
          <span className="faint"> to {from}</span>
        </Fact>
      </div>
      <div className="job-card-foot">
        <ConferenceLink abbrev={invite.abbrev} id={invite.conference_id}>
          Conference page
        </ConferenceLink>
        {invite.status === "open" ? (
          canJoin && (
            <ConfirmButton
              variant="primary"
              size="sm"
              confirm={`Leave the ${from} for the ${invite.abbrev}`}
              busy={busy}
              onConfirm={() => onJoin(invite)}
            >
              Join
            </ConfirmButton>
          )
        ) : invite.status === "accepted" ? (
          <span className="good">Joined</span>
        ) : (
          <span className="faint">Declined</span>
        )}
      </div>
    </div>
  );
}

function Carousel({ entries }: { entries: readonly CarouselEntry[] }) {
  return (
    <Section label="Coaching carousel" count={entries.length}>
      {entries.length === 0 ? (
        <EmptyState title="No changes" />
      ) : (
        <ul className="carousel">
          {entries.map((c) => (
            <li key={`${c.program_id}-${c.coach_id}`} className={c.yours ? "mine" : undefined}>
              <span className="carousel-top">
                <strong>
                  <ProgramLink id={c.program_id}>{c.school}</ProgramLink>
                </strong>
                <span className={c.departure === "fired" ? "bad" : "muted"}>
                  {departureLabels[c.departure]}
                </span>
              </span>
              <span className="faint">
                <CoachLink id={c.coach_id}>{c.coach}</CoachLink> ·{" "}
                {countOf(c.seasons, "season", "seasons")}
                <span className="num"> · {c.prestige}</span>
              </span>
            </li>
          ))}
        </ul>
      )}
    </Section>
  );
}

function Body({
  view,
  onCoach,
  onGame,
}: {
  view: EvaluationView;
  onCoach: (coach: CoachRecord) => void;
  onGame: (state: SaveState) => void;
}) {
  const showToast = useToast();
  const [busyOffer, setBusyOffer] = useState<number | null>(null);
  const [busyInvite, setBusyInvite] = useState<number | null>(null);
  const [error, setError] = useState<string | null>(null);
  const band = evaluationBand(view);
  const verdict = verdictLabels[view.verdict];
  const status = securityLabels[view.status];
  const moved = view.moved_to !== null;
  const recruiting = recruitingTile(view);
  const securityChange = view.security - view.security_before;
  const invites = view.invites;
  const anyOpen = invites.invites.some((i) => i.status === "open");

  const take = (offer: Offer) => {
    setBusyOffer(offer.program_id);
    setError(null);
    careerData.acceptOffer(offer.program_id).then(
      (state) => {
        setBusyOffer(null);
        showToast({
          title: `Hired by ${offer.school}`,
          body: `${offer.conference} · Prestige ${offer.prestige}`,
          tone: "good",
        });
        onGame(state);
      },
      (e: unknown) => {
        setBusyOffer(null);
        setError(String(e));
      },
    );
  };
  const join = (invite: Invite) => {
    setBusyInvite(invite.conference_id);
    setError(null);
    careerData.acceptInvite(invite.conference_id).then(
      (state) => {
        setBusyInvite(null);
        showToast({
          title: `Joined the ${invite.abbrev}`,
          body: `${invite.swap_school} moves to the ${invites.from}`,
          tone: "good",
        });
        onGame(state);
      },
      (e: unknown) => {
        setBusyInvite(null);
        setError(String(e));
      },
    );
  };

  return (
    <div className="evaluation">
      <div className="evaluation-main">
        <ErrorText error={error} />
        <div className={`verdict-band ${band.tone}`}>
          <span className="eyebrow">
            {view.year} · {view.school} · Season {view.seasons}
          </span>
          <h2 className="display">{band.heading}</h2>
          <p>{verdictSentence(view)}</p>
        </div>
        <Tiles columns={4}>
          <StatTile
            label="Season score"
            value={
              <>
                {Math.round(view.score)}{" "}
                <span className="faint">/ {Math.round(view.expectation)}</span>
              </>
            }
            sub={<span className={verdict.tone || undefined}>{signedOne(view.grade)} grade</span>}
          />
          <StatTile label="Mandate" value={goalText(view.goal, true)} sub={mandateSub(view)} />
          <StatTile
            label="Recruiting"
            value={view.class_rank === null ? "—" : `${ordinal(view.class_rank)} class`}
            sub={
              recruiting.expected ? (
                <>
                  {recruiting.expected}
                  {recruiting.grade && (
                    <>
                      {" · "}
                      <span className={recruiting.grade.tone}>{recruiting.grade.text}</span>
                    </>
                  )}
                </>
              ) : (
                "Not your class"
              )
            }
          />
          <StatTile
            label="Job security"
            value={
              <>
                {view.security}{" "}
                <span className={status.tone ? `stat-note ${status.tone}` : "stat-note"}>
                  {status.label}
                </span>
              </>
            }
            sub={
              securityChange === 0 ? (
                "No change"
              ) : (
                <span className={securityChange > 0 ? "good" : "bad"}>
                  {securityChange > 0 ? "+" : "−"}
                  {Math.abs(securityChange)}
                </span>
              )
            }
          />
        </Tiles>
        <Section label="Job security">
          <SecurityMeter value={view.security} before={view.security_before} />
          <p className="muted">
            Last four grades, newest weighted most:{" "}
            {view.grades.map((g, i) => (
              <span key={i}>
                {i > 0 && <span className="faint"> · </span>}
                <span className={(g ?? 0) >= 0 ? "good" : "bad"}>
                  {g === null ? "—" : signedOne(g)}
                </span>
              </span>
            ))}
            {!view.firing && <span className="faint"> · Firing is off in this save.</span>}
          </p>
        </Section>
        <Section
          label="Coach ratings"
          actions={
            view.points > 0 ? (
              <span className="good">+{view.points} points earned</span>
            ) : (
              <span className="faint">No points earned</span>
            )
          }
        >
          <CoachPointPanel coach={view.coach} onSpent={onCoach} />
        </Section>
        {invites.on && !view.fired && (
          <Section label="Conference invites" count={invites.invites.length}>
            {invites.invites.length === 0 ? (
              <p className="faint">
                {invites.next !== null
                  ? `No invites until ${invites.next}.`
                  : invites.champion
                    ? "No invites."
                    : "Win the conference to draw invites."}
              </p>
            ) : (
              <div className="job-cards">
                {invites.invites.map((i) => (
                  <InviteCard
                    key={i.conference_id}
                    invite={i}
                    from={invites.from}
                    canJoin={anyOpen && !moved && busyOffer === null && busyInvite === null}
                    busy={busyInvite === i.conference_id}
                    onJoin={join}
                  />
                ))}
              </div>
            )}
          </Section>
        )}
        <Section
          label={view.fired && !moved ? "Offers · Take one to continue" : "Offers"}
          count={view.offers.length}
        >
          {view.offers.length === 0 ? (
            <p className="faint">No offers.</p>
          ) : (
            <div className="job-cards">
              {view.offers.map((o) => (
                <OfferCard
                  key={o.program_id}
                  offer={o}
                  from={view.school}
                  busy={busyOffer}
                  onTake={take}
                />
              ))}
            </div>
          )}
        </Section>
      </div>
      <aside className="evaluation-side">
        <Carousel entries={view.carousel} />
      </aside>
    </div>
  );
}

export function Evaluation({
  eyebrow,
  actions,
  version,
  onGame,
  onSpent,
}: {
  eyebrow: string;
  actions: ReactNode;
  version: number;
  onGame: (state: SaveState) => void;
  onSpent: () => void;
}) {
  const [view, setView] = useState<EvaluationView | null>(null);
  const [error, setError] = useState<string | null>(null);
  useEffect(() => {
    let live = true;
    setError(null);
    careerData.evaluation().then(
      (v) => live && setView(v),
      (e: unknown) => {
        if (!live) return;
        setView(null);
        setError(String(e));
      },
    );
    return () => {
      live = false;
    };
  }, [version]);

  return (
    <Page className="view-evaluation">
      <PageHeader eyebrow={eyebrow} title="Evaluation" actions={actions} />
      {view ? (
        <Body
          view={view}
          onGame={onGame}
          onCoach={(coach) => {
            setView({ ...view, coach });
            onSpent();
          }}
        />
      ) : (
        <>
          <ErrorText error={error} />
          <Skeleton />
        </>
      )}
    </Page>
  );
}
