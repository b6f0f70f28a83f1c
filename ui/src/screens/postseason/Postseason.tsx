// The year's conference tournaments and national tournament: the champion, the player's run and
// a tab per stage, every stage and bracket with its rules help.
import { useEffect, useState } from "react";
import { defaultRules } from "../../api";
import { FrameBody, Page, PageHeader } from "../../components/frame";
import { Icon } from "../../components/Icon";
import { EmptyState, ErrorText, Skeleton } from "../../components/states";
import { ProgramLink } from "../../links/links";
import { useSchool, useSchoolStyle } from "../../schools/schools";
import { BoxScorePane } from "../games/BoxScorePane";
import type { ScreenInputs } from "../screenInputs";
import { useLoad } from "../useLoad";
import { BracketCard, BracketRow, type CardInputs } from "./BracketCards";
import {
  conferenceGroups,
  currentTab,
  inTab,
  offeredTabs,
  ownGroup,
  pickerOrder,
  tabLabel,
  type Tab,
} from "./bracketMath";
import { ConferenceTab } from "./ConferenceTab";
import { FieldTree } from "./FieldTree";
import { postseasonData, type Bracket } from "./postseason.data";
import { RulesHelp } from "./RulesHelp";
import { stageHelp } from "./rulesHelpMath";
import { YourRun } from "./YourRun";
import "./postseason.css";
import { ClampText } from "../../components/CutText";

function ChampionBand({ final }: { final: Bracket }) {
  const styleOf = useSchoolStyle();
  const id = final.champion_id!;
  const school = useSchool(id);
  const team = final.teams.find((t) => t.program_id === id);
  return (
    <section
      className="champion-band school-band"
      style={styleOf(id)}
      aria-label="National Champion"
    >
      <Icon name="trophy" size={28} />
      <div className="champion-band-main">
        <span className="eyebrow">National Champion</span>
        <span className="band-school">
          <ProgramLink id={id} bare>
            {team?.school ?? ""}
          </ProgramLink>{" "}
          <span className="nick">
            <bdi>{String(school?.nickname ?? "")}</bdi>
          </span>
        </span>
      </div>
      {team && (
        <strong className="num">
          {team.w}-{team.l}
        </strong>
      )}
    </section>
  );
}

function tabOf(b: Bracket): Tab {
  return b.stage === "final" ? "cws" : b.stage;
}

export function Postseason({
  programId,
  conference,
  standing,
  eyebrow,
  actions,
  version,
}: ScreenInputs & { conference: string; standing: string | null }) {
  const loaded = useLoad(
    () => Promise.all([postseasonData.brackets(), postseasonData.schedule(programId)]),
    `${programId}|${version}`,
  );
  const rulesLoad = useLoad(() => postseasonData.leagueRules(), String(version));
  const rules = rulesLoad.data ?? defaultRules;
  const [chosenTab, setChosenTab] = useState<Tab | null>(null);
  const [chosenConf, setChosenConf] = useState<number | null>(null);
  const [openRows, setOpenRows] = useState<ReadonlySet<number>>(new Set());
  const [boxGame, setBoxGame] = useState<number | null>(null);
  const [scrollTo, setScrollTo] = useState<number | null>(null);

  useEffect(() => {
    if (scrollTo === null) return;
    document
      .getElementById(`bracket-${scrollTo}`)
      ?.scrollIntoView({ behavior: "smooth", block: "nearest" });
    setScrollTo(null);
  }, [scrollTo]);

  const [brackets, schedule] = loaded.data ?? [null, []];
  const error = loaded.error ?? rulesLoad.error;
  const header = <PageHeader eyebrow={eyebrow} title="Postseason" actions={actions} />;

  if (!brackets || brackets.length === 0)
    return (
      <FrameBody>
        <Page className="view-postseason">
          {header}
          <ErrorText error={error} />
          {brackets ? <EmptyState title="Postseason not started" /> : !error && <Skeleton />}
        </Page>
      </FrameBody>
    );

  const inputs: CardInputs = { all: brackets, rules, programId, onBoxScore: setBoxGame };
  const final = brackets.find((b) => b.stage === "final" && b.champion_id !== null);
  const tabs = offeredTabs(brackets);
  const tab = currentTab(chosenTab, brackets);
  const groups = conferenceGroups(brackets);
  const own = ownGroup(groups, conference, programId);
  const picker = pickerOrder(groups, own);
  const chosenGroup = groups.find((g) => g.conferenceId === chosenConf) ?? own ?? picker[0];
  const shown = brackets.filter((b) => inTab(tab, b)).sort((a, b) => a.number - b.number);

  const jump = (b: Bracket) => {
    setChosenTab(tabOf(b));
    if (b.stage === "conference") setChosenConf(Math.floor(b.number / 10));
    setOpenRows((rows) => new Set(rows).add(b.id));
    setScrollTo(b.id);
  };
  const toggle = (id: number) =>
    setOpenRows((rows) => {
      const next = new Set(rows);
      if (!next.delete(id)) next.add(id);
      return next;
    });

  return (
    <FrameBody
      detail={
        boxGame !== null ? (
          <BoxScorePane
            key={boxGame}
            gameId={boxGame}
            programId={programId}
            onClose={() => setBoxGame(null)}
          />
        ) : undefined
      }
    >
      <Page className="view-postseason">
        {header}
        <ErrorText error={error} />
        <div className="postseason">
          {final && <ChampionBand final={final} />}
          <YourRun standing={standing} schedule={schedule} {...inputs} />
          <div className="stage-tabs segmented" role="group" aria-label="Stage">
            {tabs.map((t) => (
              <span key={t} className="stage-tab">
                <button type="button" aria-pressed={t === tab} onClick={() => setChosenTab(t)}>
                  <ClampText text={tabLabel(t, rules.field)} most={24} />
                </button>
                <RulesHelp help={stageHelp(t, rules)} />
              </span>
            ))}
          </div>
          {tab === "field" ? (
            <FieldTree brackets={brackets} rules={rules} programId={programId} onJump={jump} />
          ) : tab === "conference" ? (
            <ConferenceTab
              groups={picker}
              own={own}
              chosen={chosenGroup}
              onChoose={setChosenConf}
              {...inputs}
            />
          ) : tab === "cws" ? (
            <div className="bracket-cards">
              {[
                ...shown.filter((b) => b.stage === "final"),
                ...shown.filter((b) => b.stage === "cws"),
              ].map((b) => (
                <div key={b.id} id={`bracket-${b.id}`}>
                  <BracketCard bracket={b} {...inputs} />
                </div>
              ))}
            </div>
          ) : (
            <div className="bracket-rows">
              {shown.map((b) => (
                <BracketRow
                  key={b.id}
                  bracket={b}
                  open={openRows.has(b.id)}
                  onToggle={() => toggle(b.id)}
                  {...inputs}
                />
              ))}
            </div>
          )}
        </div>
      </Page>
    </FrameBody>
  );
}
