// A played game's box score as a screen's detail pane.
import { useEffect, useState } from "react";
import type { BoxBattingLine, BoxPitchingLine, BoxScore } from "../../api/replies/results";
import { Button } from "../../components/Button";
import { DetailPane, Section } from "../../components/frame";
import { ClampText, CutText } from "../../components/CutText";
import { Segmented } from "../../components/inputs";
import { ErrorText, Skeleton } from "../../components/states";
import { formatInnings } from "../../format/numbers";
import { ProgramLink } from "../../links/links";
import { PlayerLine } from "../../links/PlayerLine";
import { SchoolDot } from "../../schools/schools";
import { DataTable, type Column } from "../../tables/DataTable";
import { gamesData } from "./games.data";
import { batterNote, battingNotes, defaultSide, weekOrStage } from "./gamesMath";
import { LineScore } from "./LineScore";

const num = (key: keyof BoxBattingLine & keyof BoxPitchingLine, label: string, title: string) => ({
  key,
  label,
  title,
  align: "right" as const,
});

const battingColumns: Column<BoxBattingLine>[] = [
  {
    key: "name",
    label: "Batter",
    render: (l) => (
      <PlayerLine
        id={l.player_id}
        name={l.name}
        className={l.entered ? "box-batter sub" : "box-batter"}
        after={<span className="faint">{batterNote(l)}</span>}
      />
    ),
  },
  { key: "ab", label: "AB", title: "At bats", align: "right" },
  num("r", "R", "Runs"),
  num("h", "H", "Hits"),
  { key: "rbi", label: "RBI", title: "Runs batted in", align: "right" },
  num("bb", "BB", "Walks"),
  num("so", "SO", "Strikeouts"),
];

const pitchingColumns: Column<BoxPitchingLine>[] = [
  {
    key: "name",
    label: "Pitcher",
    render: (l) => (
      <PlayerLine
        id={l.player_id}
        name={l.name}
        after={l.decision && <span className="faint">{l.decision}</span>}
      />
    ),
  },
  {
    key: "outs",
    label: "IP",
    title: "Innings pitched",
    align: "right",
    render: (l) => formatInnings(l.outs),
  },
  num("h", "H", "Hits"),
  num("r", "R", "Runs"),
  { key: "er", label: "ER", title: "Earned runs", align: "right" },
  num("bb", "BB", "Walks"),
  num("so", "SO", "Strikeouts"),
  { key: "pitches", label: "PC", title: "Pitch count", align: "right" },
];

function ScoreLine({ box }: { box: BoxScore }) {
  const [away, home] = box.teams;
  const name = `${away.school} ${away.runs}, ${home.school} ${home.runs}`;
  const dim = (runs: number, other: number) => (runs < other ? "box-side dim" : "box-side");
  return (
    <div className="box-score-line" role="group" aria-label={name}>
      {box.teams.map((t, i) => (
        <div key={i} className={dim(t.runs, box.teams[1 - i].runs)}>
          <ProgramLink id={t.program_id} cut="wrap">
            {t.school}
          </ProgramLink>
          <span className="box-runs num">{t.runs}</span>
        </div>
      ))}
    </div>
  );
}

function BoxBody({ box, programId }: { box: BoxScore; programId: number | null }) {
  const [side, setSide] = useState<"0" | "1">(() => defaultSide(box.teams, programId));
  const team = box.teams[Number(side)];
  const notes = battingNotes(team.batting);
  return (
    <>
      <div className="box-head">
        <ClampText
          className="eyebrow"
          text={`${weekOrStage(box.stage, box.week)} · ${box.weekday} · Final`}
          most={24}
        />
        <ScoreLine box={box} />
      </div>
      <LineScore box={box} />
      <Segmented
        label="Team"
        size="sm"
        value={side}
        onChange={setSide}
        options={box.teams.map((t, i) => ({
          value: String(i) as "0" | "1",
          label: <CutText text={t.school} className="seg-label" />,
          lead: <SchoolDot id={t.program_id} />,
        }))}
      />
      <DataTable
        compact
        columns={battingColumns}
        rows={team.batting}
        rowKey={(l) => `${l.player_id}-${l.entered ?? ""}`}
      />
      {notes.length > 0 && (
        <p className="box-notes">
          {notes.map(([label, who]) => (
            <span key={label}>
              <b>{label}</b> {who}
            </span>
          ))}
        </p>
      )}
      <Section label="Pitching">
        <DataTable
          compact
          columns={pitchingColumns}
          rows={team.pitching}
          rowKey={(l) => l.player_id}
        />
      </Section>
    </>
  );
}

export function BoxScorePane({
  gameId,
  programId,
  onClose,
}: {
  gameId: number;
  programId: number | null;
  onClose?: () => void;
}) {
  const [loaded, setLoaded] = useState<{ id: number; box: BoxScore } | null>(null);
  const [error, setError] = useState<{ id: number; text: string } | null>(null);
  useEffect(() => {
    let live = true;
    gamesData.boxScore(gameId).then(
      (box) => live && setLoaded({ id: gameId, box }),
      (e) => live && setError({ id: gameId, text: String(e) }),
    );
    return () => {
      live = false;
    };
  }, [gameId]);
  const box = loaded?.id === gameId ? loaded.box : null;
  const failed = error?.id === gameId ? error.text : null;
  return (
    <DetailPane
      foot={
        onClose && (
          <Button size="sm" variant="quiet" onClick={onClose}>
            Close
          </Button>
        )
      }
    >
      <div className="box-score">
        {failed ? (
          <ErrorText error={failed} />
        ) : box ? (
          <BoxBody key={box.id} box={box} programId={programId} />
        ) : (
          <Skeleton rows={6} />
        )}
      </div>
    </DetailPane>
  );
}
