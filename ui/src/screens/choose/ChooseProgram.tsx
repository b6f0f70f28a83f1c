// Choose a Program: browse the league, preview a program, name the coach and take over.
import { useEffect, useRef, useState } from "react";
import { Level, Pips, StatTile, Tiles } from "../../charts/tiles";
import { Button } from "../../components/Button";
import { CutText } from "../../components/CutText";
import { Icon } from "../../components/Icon";
import { Select } from "../../components/Select";
import { Slider } from "../../components/Slider";
import { Money, PosTag, Rating } from "../../components/badges";
import {
  DetailPane,
  Frame,
  FrameBody,
  KeyValueList,
  Page,
  PageHeader,
  Section,
} from "../../components/frame";
import { Field, SearchInput, Segmented } from "../../components/inputs";
import { EmptyState, ErrorText, Skeleton } from "../../components/states";
import { heatClass } from "../../format/numbers";
import { useNavigationPosition } from "../../prefs/navigationPosition";
import { SchoolSwatch } from "../../schools/schools";
import { DataTable, type Column } from "../../tables/DataTable";
import { applyPalette } from "../../theme/teamPalette";
import { ProblemList } from "../setup/ProgramEditor";
import type { ProgramCard, SaveState } from "../shell/GameShell.data";
import { useSubmit } from "../useSubmit";
import { chooseData, type ProgramPreview } from "./ChooseProgram.data";
import {
  canTakeOver,
  coachNameProblems,
  coachRatings,
  conferenceOptions,
  defaultProgram,
  inConference,
  listedPrograms,
  prestigeClasses,
  splitLeft,
  startSplit,
  type PrestigeClass,
} from "./chooseMath";
import { Place } from "../../components/NameParts";
import { isolated } from "../../format/textDirection";

const columns: Column<ProgramCard>[] = [
  {
    key: "school",
    label: "Program",
    sort: (p) => p.school,
    render: (p) => (
      <span className="swatch-name">
        <SchoolSwatch colors={p.colors} />
        <span>
          <strong>
            <bdi>{p.school}</bdi>
          </strong>{" "}
          <span className="muted">
            <bdi>{p.nickname}</bdi>
          </span>
          <span className="faint program-place">
            <Place city={p.city} state={p.state} />
          </span>
        </span>
      </span>
    ),
  },
  {
    key: "conference",
    label: "Conf",
    sort: (p) => p.conference,
    render: (p) => (
      <span className="muted">
        <bdi>{p.conference}</bdi>
      </span>
    ),
  },
  {
    key: "prestige",
    label: "Prestige",
    width: 160,
    sort: (p) => p.prestige,
    render: (p) => <Level value={p.prestige} />,
  },
  {
    key: "team_ovr",
    label: "Team OVR",
    align: "center",
    sort: (p) => p.team_ovr,
    render: (p) => <Rating value={p.team_ovr} />,
  },
];

function PreviewSections({ preview }: { preview: ProgramPreview }) {
  return (
    <>
      <Section label="Facilities">
        <KeyValueList
          pairs={preview.facilities.map((f) => [f.label, <Pips key={f.label} value={f.level} />])}
        />
      </Section>
      <Section label="Best players">
        <ul className="line-list">
          {preview.best.map((p) => (
            <li key={p.id}>
              <PosTag position={p.position} />
              <span>
                {p.first_name} {p.last_name} <span className="faint">{p.class}</span>
              </span>
              <Rating value={p.ovr} />
            </li>
          ))}
        </ul>
      </Section>
      <Section
        label="Assistants"
        actions={
          <span className="rating-heads faint">
            <span title="Recruiting">Rec</span>
            <span title="Scouting">Sco</span>
            <span title="Development">Dev</span>
          </span>
        }
      >
        <ul className="line-list">
          {preview.assistants.map((a) => (
            <li key={a.id}>
              <bdi>{a.name}</bdi>
              <span className="rating-heads">
                <Rating value={a.recruiting} />
                <Rating value={a.scouting} />
                <Rating value={a.development} />
              </span>
            </li>
          ))}
        </ul>
      </Section>
    </>
  );
}

export function ChooseProgram({
  state,
  onChosen,
  onExit,
}: {
  state: SaveState;
  onChosen: (state: SaveState) => void;
  onExit: () => void;
}) {
  const navigation = useNavigationPosition();
  const [programs, setPrograms] = useState<ProgramCard[] | null>(null);
  const [conference, setConference] = useState("");
  const [prestige, setPrestige] = useState<PrestigeClass>("all");
  const [search, setSearch] = useState("");
  const [selected, setSelected] = useState<ProgramCard | null>(null);
  const [preview, setPreview] = useState<ProgramPreview | null>(null);
  const [first, setFirst] = useState("");
  const [last, setLast] = useState("");
  const [split, setSplit] = useState<[number, number, number]>([...startSplit]);
  const { busy, error, setError, submit: run } = useSubmit();

  useEffect(() => {
    chooseData.listPrograms().then(
      (list) => {
        setPrograms(list);
        setSelected((s) => s ?? defaultProgram(list) ?? null);
      },
      (e: unknown) => setError(String(e)),
    );
  }, [setError]);

  // A preview that arrives after the selection moved on is dropped.
  const previewFor = useRef<number | null>(null);
  const selectedId = selected?.id ?? null;
  useEffect(() => {
    setPreview(null);
    previewFor.current = selectedId;
    if (selectedId === null) return;
    chooseData.programPreview(selectedId).then(
      (p) => previewFor.current === selectedId && setPreview(p),
      (e: unknown) => previewFor.current === selectedId && setError(String(e)),
    );
  }, [selectedId, setError]);

  useEffect(() => {
    applyPalette(selected?.colors ?? null);
    return () => applyPalette(null);
  }, [selected]);

  const listed = programs ? listedPrograms(programs, conference, prestige, search) : [];
  const byConference = programs ? inConference(programs, conference) : [];
  const left = splitLeft(split);
  const ready = canTakeOver(first, last, split) && selected !== null;

  const submit = () => {
    if (!ready || !selected) return;
    run(() => chooseData.chooseProgram(selected.id, first, last, split), onChosen);
  };

  const detail = (
    <DetailPane>
      {!selected ? (
        <EmptyState title="Pick a program" />
      ) : (
        <form
          className="choose-form"
          onSubmit={(e) => {
            e.preventDefault();
            submit();
          }}
        >
          <div className="choose-hero">
            <span className="eyebrow">
              <bdi>{selected.conference}</bdi>
            </span>
            <h2 className="title">
              <bdi>{selected.school}</bdi>
            </h2>
            <span className="choose-nick">
              <bdi>{selected.nickname}</bdi>
            </span>
          </div>
          <Tiles columns={2}>
            <StatTile label="Prestige" value={selected.prestige} numeric />
            <StatTile
              label="Team OVR"
              value={selected.team_ovr}
              numeric
              tone={`heat ${heatClass(selected.team_ovr)}`}
            />
          </Tiles>
          <KeyValueList
            pairs={[
              ["Location", <Place key="l" city={selected.city} state={selected.state} />],
              ...(preview
                ? ([
                    ["Reserves", <Money key="r" value={preview.reserves} />],
                    [
                      "Boosters",
                      <span key="b">
                        {preview.boosters}{" "}
                        <span className="muted">
                          · up to <Money value={preview.booster_capacity} /> a year
                        </span>
                      </span>,
                    ],
                  ] as const)
                : []),
            ]}
          />
          {preview ? <PreviewSections preview={preview} /> : <Skeleton rows={5} />}
          <Section
            label="Your ratings"
            count={
              <span className={left.over ? "bad" : left.n === 0 ? "faint" : undefined}>
                {left.n} {left.over ? "over" : "to place"}
              </span>
            }
          >
            {coachRatings.map((r, i) => (
              <Slider
                key={r.key}
                label={r.label}
                sub={r.sub}
                value={split[i]}
                min={1}
                max={50}
                step={1}
                onChange={(v) =>
                  setSplit((s) => s.map((x, j) => (j === i ? v : x)) as [number, number, number])
                }
              />
            ))}
          </Section>
          <div className="detail-foot choose-foot">
            <div className="name-fields">
              <Field label="First name">
                <input className="input" value={first} onChange={(e) => setFirst(e.target.value)} />
              </Field>
              <Field label="Last name">
                <input className="input" value={last} onChange={(e) => setLast(e.target.value)} />
              </Field>
            </div>
            <Button type="submit" variant="primary" size="lg" busy={busy} disabled={!ready}>
              <CutText text={`Take Over ${isolated(selected.school)}`} />
            </Button>
            <ProblemList problems={coachNameProblems(first, last)} />
            <ErrorText error={error} />
          </div>
        </form>
      )}
    </DetailPane>
  );

  return (
    <Frame navigation={navigation} solo>
      <FrameBody detail={detail}>
        <Page className="choose-program">
          <PageHeader
            eyebrow={state.name}
            title="Choose a Program"
            actions={
              <Button variant="quiet" onClick={onExit}>
                <Icon name="exit" /> Main Menu
              </Button>
            }
          />
          <div className="toolbar">
            <SearchInput
              value={search}
              onChange={setSearch}
              placeholder="Search schools"
              width={220}
            />
            <Select
              label="Conference"
              width={200}
              value={conference}
              onChange={setConference}
              options={programs ? conferenceOptions(programs) : []}
            />
            <Segmented
              label="Prestige"
              value={prestige}
              onChange={setPrestige}
              options={prestigeClasses.map((c) => ({
                value: c.value,
                label: c.label,
                title: c.title,
                count: byConference.filter((p) => c.test(p.prestige)).length,
              }))}
            />
            <span className="muted toolbar-end">
              {listed.length} {listed.length === 1 ? "program" : "programs"}
            </span>
          </div>
          {programs === null ? (
            error ? (
              <ErrorText error={error} />
            ) : (
              <Skeleton />
            )
          ) : listed.length === 0 ? (
            <EmptyState title="No programs match" />
          ) : (
            <DataTable
              columns={columns}
              rows={listed}
              rowKey={(p) => p.id}
              selectedKey={selectedId}
              onSelect={setSelected}
              defaultSort={{ key: "prestige", desc: true }}
            />
          )}
        </Page>
      </FrameBody>
    </Frame>
  );
}
