// The Season Review of the player's head coach: the verdict, the season's figures, job
// security, coach points, conference invites and job offers, with the coaching carousel beside.
import { isolated } from "../../format/textDirection";
import { useEffect, useState, type ReactNode } from "react";
import { Page, PageHeader, Section } from "../../components/frame";
import { ErrorText, Skeleton } from "../../components/states";
import { useToast } from "../../components/Toasts";
import type { SaveState } from "../shell/GameShell.data";
import {
  careerData,
  type CoachRecord,
  type EvaluationView,
  type Invite,
  type Offer,
} from "./career.data";
import { CoachPointPanel } from "./CareerWidgets";
import { Carousel, InviteCard, OfferCard } from "./EvaluationCards";
import { EvaluationSummary } from "./EvaluationSummary";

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
  const moved = view.moved_to !== null;
  const invites = view.invites;
  const anyOpen = invites.invites.some((i) => i.status === "open");

  const take = (offer: Offer) => {
    setBusyOffer(offer.program_id);
    setError(null);
    careerData.acceptOffer(offer.program_id).then(
      (state) => {
        setBusyOffer(null);
        showToast({
          title: `Hired by ${isolated(offer.school)}`,
          body: `${isolated(offer.conference)} · Prestige ${offer.prestige}`,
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
          body: `${isolated(invite.swap_school)} moves to the ${isolated(invites.from)}`,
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
        <EvaluationSummary view={view} />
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
