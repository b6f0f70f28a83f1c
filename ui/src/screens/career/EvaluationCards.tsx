// The Evaluation screen's cards: job offers, conference invitations and the coaching carousel.
import type { ReactNode } from "react";
import { ConfirmButton } from "../../components/Button";
import { CutText } from "../../components/CutText";
import { Section } from "../../components/frame";
import { EmptyState } from "../../components/states";
import { formatMoney } from "../../format/numbers";
import { ConferenceLink, ProgramLink } from "../../links/links";
import { finishLabels } from "../../naming/labels";
import { SchoolScope, useSchool } from "../../schools/schools";
import type { CarouselEntry, Invite, Offer } from "./career.data";
import { carouselTenure, departureLabels } from "./careerMath";
import { CoachLink } from "./CoachHistory";
import { moneyChange } from "./evaluationMath";
import { isolated } from "../../format/textDirection";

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

export function OfferCard({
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
        <CutText as="strong" text={offer.school} wrap /> <CutText text={offer.nickname} wrap />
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
            confirm={`Leave ${isolated(from)} for ${isolated(offer.school)}`}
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

export function InviteCard({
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
        <CutText text={invite.name} />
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
              confirm={`Leave the ${isolated(from)} for the ${isolated(invite.abbrev)}`}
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

export function Carousel({ entries }: { entries: readonly CarouselEntry[] }) {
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
                <CoachLink id={c.coach_id}>{c.coach}</CoachLink> · {carouselTenure(c.seasons)}
                <span className="num"> · {c.prestige}</span>
              </span>
            </li>
          ))}
        </ul>
      )}
    </Section>
  );
}
