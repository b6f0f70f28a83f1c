// The preview of a game still to be played: chances, records, units, starters, earlier
// meetings and both lineups.
import { CutText } from "../../components/CutText";
import { isolated } from "../../format/textDirection";
import { useEffect, useState, type ReactNode } from "react";
import type {
  GamePreview,
  PreviewHitter,
  PreviewTeam,
  ProbableStarter,
} from "../../api/replies/results";
import { Rating } from "../../components/badges";
import { Section } from "../../components/frame";
import { Modal } from "../../components/Modal";
import { EmptyState, ErrorText, Skeleton } from "../../components/states";
import { capMark, classIndex, faceKey } from "../../faces/makeFace";
import { PlayerFace } from "../../faces/PlayerFace";
import { formatInnings, formatPer9 } from "../../format/numbers";
import { PlayerLink, ProgramLink } from "../../links/links";
import { useSchool, useSchoolStyle } from "../../schools/schools";
import { DataTable, type Column } from "../../tables/DataTable";
import { gamesData } from "./games.data";
import { meetingLine, rateText, seriesSummary, streakText, weekOrStage } from "./gamesMath";

export function starterFaceKey(s: ProbableStarter): string {
  return faceKey({
    id: s.player_id,
    first: s.first_name,
    last: s.last_name,
    hometown: s.hometown,
    home_state: s.home_state,
  });
}

function StarterCard({ team }: { team: PreviewTeam }) {
  const school = useSchool(team.program_id);
  const s = team.starter;
  return (
    <div className="starter-card">
      <span className="eyebrow">Probable starter</span>
      <PlayerFace
        faceKey={starterFaceKey(s)}
        colors={school?.colors}
        mark={capMark(team.school)}
        year={classIndex(s.class)}
        size={88}
        backdrop
      />
      <PlayerLink id={s.player_id}>
        {s.first_name} {s.last_name}
      </PlayerLink>
      <span className="faint">
        {s.throws}HP · {s.class}
      </span>
      <dl className="starter-figures">
        <div>
          <dt>W-L</dt>
          <dd className="num">
            {s.w}-{s.l}
          </dd>
        </div>
        <div>
          <dt>ERA</dt>
          <dd className="num">{formatPer9(s.er, s.outs)}</dd>
        </div>
        <div>
          <dt>IP</dt>
          <dd className="num">{formatInnings(s.outs)}</dd>
        </div>
      </dl>
    </div>
  );
}

const unitLabels = ["Lineup", "Defense", "Starter", "Bullpen"];

function Tape({ away, home }: { away: PreviewTeam; home: PreviewTeam }) {
  const last10 = (t: PreviewTeam) => {
    const streak = streakText(t.streak);
    return `${t.last10[0]}-${t.last10[1]}${streak ? ` · ${streak}` : ""}`;
  };
  const rows: [string, (t: PreviewTeam) => ReactNode][] = [
    ["Record", (t) => `${t.w}-${t.l}`],
    ["Conf", (t) => `${t.conf_w}-${t.conf_l}`],
    ["RPI", (t) => t.rpi_rank ?? "—"],
    ["Last 10", last10],
    ...unitLabels.map(
      (label, i) =>
        [
          label,
          (t: PreviewTeam) => {
            const v = t.units[i];
            return <Rating value={v === null || v === undefined ? null : Math.round(v)} />;
          },
        ] as [string, (t: PreviewTeam) => ReactNode],
    ),
  ];
  return (
    <table className="tape">
      <tbody>
        {rows.map(([label, value]) => (
          <tr key={label}>
            <td className="num">{value(away)}</td>
            <th scope="row">{label}</th>
            <td className="num">{value(home)}</td>
          </tr>
        ))}
      </tbody>
    </table>
  );
}

const lineupColumns: Column<PreviewHitter & { spot: number }>[] = [
  { key: "spot", label: "#", align: "right", width: 28 },
  {
    key: "name",
    label: "Batter",
    render: (h) => (
      <>
        <PlayerLink id={h.player_id}>{h.name}</PlayerLink>{" "}
        <span className="faint">{h.position}</span>
      </>
    ),
  },
  { key: "bats", label: "B", title: "Bats", align: "center" },
  {
    key: "avg",
    label: "AVG",
    title: "Batting average",
    align: "right",
    render: (h) => rateText(h.avg, h.pa),
  },
  {
    key: "ops",
    label: "OPS",
    title: "On-base plus slugging",
    align: "right",
    render: (h) => rateText(h.ops, h.pa),
  },
  { key: "hr", label: "HR", title: "Home runs", align: "right" },
];

function Band({ team, label, chance }: { team: PreviewTeam; label: string; chance: number }) {
  const styleOf = useSchoolStyle();
  const school = useSchool(team.program_id);
  return (
    <div className="preview-band school-band" style={styleOf(team.program_id)}>
      <span className="eyebrow">{label}</span>
      <span className="preview-school">
        <ProgramLink id={team.program_id} bare>
          {team.school}
        </ProgramLink>
      </span>
      <span className="preview-nick">
        <bdi>{String(school?.nickname ?? "")}</bdi>
      </span>
      <span className="preview-chance num">{Math.round(chance * 100)}%</span>
      <span className="eyebrow">To win</span>
    </div>
  );
}

function PreviewBody({ preview }: { preview: GamePreview }) {
  const [away, home] = preview.teams;
  const eyebrow = [
    weekOrStage(preview.stage, preview.week),
    preview.weekday,
    preview.conference && "Conference",
    preview.rival && "Rivalry",
    "Preview",
  ]
    .filter(Boolean)
    .join(" · ");
  return (
    <div className="game-preview">
      <span className="eyebrow">{eyebrow}</span>
      <div className="preview-hero">
        <Band team={away} label="Away" chance={1 - preview.home_win} />
        <span className="eyebrow preview-at">at</span>
        <Band team={home} label="Home" chance={preview.home_win} />
      </div>
      <div className="preview-matchup">
        <StarterCard team={away} />
        <Tape away={away} home={home} />
        <StarterCard team={home} />
      </div>
      {preview.meetings.length > 0 && (
        <Section label={seriesSummary(preview)}>
          <ul className="meetings">
            {preview.meetings.map((m) => {
              const line = meetingLine(m, preview.teams);
              return (
                <li key={m.game_id}>
                  <span className="faint">{line.label}</span>{" "}
                  <span>
                    {line.winner} def. {line.loser}
                  </span>{" "}
                  <span className="num">{line.score}</span>
                </li>
              );
            })}
          </ul>
        </Section>
      )}
      <div className="preview-lineups">
        {preview.teams.map((t) => (
          <Section key={t.program_id} label={<CutText text={`${isolated(t.school)} lineup`} />}>
            <DataTable
              compact
              columns={lineupColumns}
              rows={t.lineup.map((h, i) => ({ ...h, spot: i + 1 }))}
              rowKey={(h) => h.player_id}
            />
          </Section>
        ))}
      </div>
    </div>
  );
}

export function GamePreviewDialog({
  gameId,
  version,
  onClose,
}: {
  gameId: number;
  version: number;
  onClose: () => void;
}) {
  const [state, setState] = useState<{
    id: number;
    preview?: GamePreview | null;
    error?: string;
  } | null>(null);
  useEffect(() => {
    let live = true;
    gamesData.gamePreview(gameId).then(
      (preview) => live && setState({ id: gameId, preview }),
      (e) => live && setState({ id: gameId, error: String(e) }),
    );
    return () => {
      live = false;
    };
  }, [gameId, version]);
  const shown = state?.id === gameId ? state : null;
  return (
    <Modal label="Game Preview" onClose={onClose} className="preview-dialog">
      {shown?.error ? (
        <ErrorText error={shown.error} />
      ) : shown?.preview === null ? (
        <EmptyState title="Final" />
      ) : shown?.preview ? (
        <PreviewBody preview={shown.preview} />
      ) : (
        <Skeleton rows={8} />
      )}
    </Modal>
  );
}
