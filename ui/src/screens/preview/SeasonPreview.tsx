// The preseason's phase screen: the player's coming season as the back end projects it.
import { useEffect, useState } from "react";
import { defaultRules } from "../../api";
import type { Rules } from "../../api/types";
import { PosTag, Rating, Stars } from "../../components/badges";
import { Button } from "../../components/Button";
import { FrameBody, Page, PageHeader, Section } from "../../components/frame";
import { EmptyState, ErrorText, Skeleton } from "../../components/states";
import { StatTile, Tiles } from "../../charts/tiles";
import { formatSigned } from "../../format/numbers";
import { ordinal } from "../../format/ordinal";
import { TitleLine } from "../../components/TitleLine";
import { ConferenceLink, PlayerLink } from "../../links/links";
import { relabelApart } from "../../naming/naming";
import { MandatePanel } from "../career/CareerWidgets";
import type { ScreenInputs } from "../screenInputs";
import { useLoad } from "../useLoad";
import { PreviewTables } from "./PreviewTables";
import { type LineupSlot, type SeasonPreviewReply, seasonPreviewData } from "./SeasonPreview.data";
import {
  lastSeasonSummary,
  oddsRows,
  oddsText,
  pollText,
  recordText,
  unitChange,
} from "./seasonPreviewMath";
import { WinTotalChart } from "./WinTotalChart";
import "./preview.css";

function OddsList({ preview, rules }: { preview: SeasonPreviewReply; rules: Rules }) {
  return (
    <ul className="odds-list">
      {oddsRows(rules).map((row) => {
        const text = oddsText(preview.projection[row.key]);
        const cls = text.startsWith("\u2212") ? "favourite" : text === "OTB" ? "faint" : "";
        return (
          <li key={row.key} title={row.title}>
            <TitleLine className="odds-label" text={relabelApart(row.label)} />
            <span className={`num odds-line ${cls}`}>{text}</span>
          </li>
        );
      })}
    </ul>
  );
}

function Units({ preview }: { preview: SeasonPreviewReply }) {
  return (
    <div className="unit-blocks">
      {preview.units.map((u) => {
        const change = unitChange(u.value, u.last);
        return (
          <div key={u.label} className="unit-block">
            <span className="eyebrow">{u.label}</span>
            <Rating value={Math.round(u.value)} size="lg" />
            <span className="faint">{ordinal(u.national)} nationally</span>
            <span className="faint">
              {ordinal(u.conference)} in{" "}
              <ConferenceLink abbrev={preview.conference}>{preview.conference}</ConferenceLink>
            </span>
            {change &&
              (change.even ? (
                <span className="faint">Even with last year</span>
              ) : (
                <span>
                  <span className={change.change > 0 ? "good num" : "bad num"}>
                    {formatSigned(change.change, 1)}
                  </span>{" "}
                  <span className="faint">from last year</span>
                </span>
              ))}
          </div>
        );
      })}
    </div>
  );
}

function SlotList({ slots }: { slots: LineupSlot[] }) {
  return (
    <ul className="slot-list">
      {slots.map((s) => (
        <li key={`${s.slot}-${s.player.id}`}>
          <span className="faint slot-name">{s.slot}</span>
          <PosTag position={s.player.position} />
          <span className="slot-player">
            <PlayerLink id={s.player.id}>{s.player.name}</PlayerLink>{" "}
            <span className="faint">{s.player.class}</span>
          </span>
          <span className="muted slot-line">{s.player.line}</span>
          <Rating value={s.player.ovr} />
        </li>
      ))}
    </ul>
  );
}

function RosterMoves({ preview }: { preview: SeasonPreviewReply }) {
  const pct = preview.war_returning === null ? null : Math.round(preview.war_returning * 100);
  return (
    <>
      <div className="preview-three">
        <Section label="Departures" count={preview.departures.length}>
          {preview.departures.length === 0 ? (
            <EmptyState title="No one from last season's roster left." />
          ) : (
            <ul className="slot-list">
              {preview.departures.slice(0, 6).map((p) => (
                <li key={p.id}>
                  <PosTag position={p.position} />
                  <span className="slot-player">
                    <PlayerLink id={p.id}>{p.name}</PlayerLink>{" "}
                    <span className="faint">{p.class}</span>
                  </span>
                  <span className="muted num" title={p.line}>
                    {p.war !== null && `${p.war.toFixed(1)} WAR`}
                  </span>
                  <Rating value={p.ovr} />
                </li>
              ))}
            </ul>
          )}
        </Section>
        <Section label="Newcomers" count={preview.newcomers.length}>
          {preview.newcomers.length === 0 ? (
            <EmptyState title="No freshmen" />
          ) : (
            <ul className="slot-list">
              {preview.newcomers.slice(0, 6).map((p) => (
                <li key={p.id}>
                  <PosTag position={p.position} />
                  <span className="slot-player">
                    <PlayerLink id={p.id}>{p.name}</PlayerLink>
                  </span>
                  {p.stars ? <Stars count={p.stars} /> : <span className="faint">Walk-on</span>}
                  <Rating value={p.ovr} />
                </li>
              ))}
            </ul>
          )}
        </Section>
        <Section label="Offseason risers">
          {preview.breakouts.length === 0 ? (
            <EmptyState title="No gains recorded" />
          ) : (
            <ul className="slot-list">
              {preview.breakouts.map((b) => (
                <li key={b.id}>
                  <PosTag position={b.position} />
                  <span className="slot-player">
                    <PlayerLink id={b.id}>{b.name}</PlayerLink>
                  </span>
                  <span>
                    <span className="faint num">{b.before} →</span>{" "}
                    <span className="good num">+{b.after - b.before}</span>
                  </span>
                  <Rating value={b.after} />
                </li>
              ))}
            </ul>
          )}
        </Section>
      </div>
      <p className="faint preview-foot">
        {preview.returning} returning · {preview.newcomers.length} new
        {pct !== null && ` · ${pct}% of WAR back`}
      </p>
    </>
  );
}

function PreviewBody({
  preview,
  rules,
  version,
  onLineup,
}: {
  preview: SeasonPreviewReply;
  rules: Rules;
  version: number;
  onLineup: () => void;
}) {
  const p = preview.projection;
  const lastWins = preview.last_regular ? preview.last_regular[0] : null;
  const edit = (
    <Button variant="quiet" size="sm" onClick={onLineup}>
      Edit
    </Button>
  );
  return (
    <>
      <div className="preview-hero">
        <div className="preview-rank">
          <span className="eyebrow">Preseason poll</span>
          <span className="display preview-poll">{pollText(preview.poll_rank)}</span>
          <span className="muted">
            Picked {ordinal(preview.conf_poll_rank)} of {preview.conf_size} in the{" "}
            <ConferenceLink abbrev={preview.conference}>{preview.conference}</ConferenceLink>
          </span>
        </div>
        <div className="preview-outlook">
          {preview.outlook.map((s) => (
            <p key={s}>{s}</p>
          ))}
        </div>
      </div>
      <MandatePanel version={version} />
      <Tiles columns={4}>
        <StatTile
          label="Projected"
          value={recordText(p.wins, p.losses)}
          sub={`${recordText(p.conf_wins, p.conf_losses)} in conference`}
          numeric
        />
        <StatTile
          label="Power"
          value={preview.power.toFixed(1)}
          rating={preview.power}
          sub={`${ordinal(preview.power_rank)} nationally`}
          numeric
        />
        <StatTile
          label="Last regular season"
          value={
            preview.last_regular ? `${preview.last_regular[0]}-${preview.last_regular[1]}` : "—"
          }
          sub={lastSeasonSummary(preview.last, preview.last_poll_rank)}
          numeric
        />
        <StatTile
          label="Schedule"
          value={ordinal(preview.sos_rank)}
          sub={`${preview.home_games} home · ${preview.away_games} away`}
          numeric
        />
      </Tiles>
      <div className="preview-two">
        <Section label="Odds">
          <OddsList preview={preview} rules={rules} />
        </Section>
        <Section label="Win total">
          <WinTotalChart projection={p} lastWins={lastWins} />
        </Section>
      </div>
      <Section label="Units">
        <Units preview={preview} />
      </Section>
      <div className="preview-two">
        <Section label="Opening Day lineup" actions={edit}>
          <SlotList slots={preview.lineup} />
        </Section>
        <Section label="Pitching staff" actions={edit}>
          <SlotList slots={preview.staff} />
        </Section>
      </div>
      <RosterMoves preview={preview} />
      <PreviewTables preview={preview} />
    </>
  );
}

export function SeasonPreview({
  eyebrow,
  actions,
  version,
  onLineup,
}: ScreenInputs & { onLineup: () => void }) {
  const loaded = useLoad(() => seasonPreviewData.seasonPreview(), String(version));
  const [rules, setRules] = useState<Rules>(defaultRules);
  useEffect(() => {
    let live = true;
    seasonPreviewData.leagueRules().then(
      (r) => live && setRules(r),
      () => {},
    );
    return () => {
      live = false;
    };
  }, []);
  const error = loaded.current ? loaded.error : null;
  const preview = loaded.current && !error ? loaded.data : null;
  return (
    <FrameBody>
      <Page className="view-preview">
        <PageHeader eyebrow={eyebrow} title="Season Preview" actions={actions} />
        <ErrorText error={error} />
        {preview ? (
          <PreviewBody preview={preview} rules={rules} version={version} onLineup={onLineup} />
        ) : (
          !error && <Skeleton />
        )}
      </Page>
    </FrameBody>
  );
}
