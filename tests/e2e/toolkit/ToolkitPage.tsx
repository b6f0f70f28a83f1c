import { useState, type ReactNode } from "react";
import { Icon } from "../../../ui/src/components/Icon";
import { iconPaths, type IconName } from "../../../ui/src/components/iconPaths";
import { Button, ConfirmButton, SplitButton } from "../../../ui/src/components/Button";
import { Select } from "../../../ui/src/components/Select";
import { Field, SearchInput, Segmented, Toggle } from "../../../ui/src/components/inputs";
import { Slider } from "../../../ui/src/components/Slider";
import { Stepper } from "../../../ui/src/components/Stepper";
import { ScaleControl } from "../../../ui/src/components/ScaleControl";
import { Modal } from "../../../ui/src/components/Modal";
import { ToastHost, useToast } from "../../../ui/src/components/Toasts";
import { InfoTip } from "../../../ui/src/components/InfoTip";
import { EmptyState, ErrorText, Skeleton } from "../../../ui/src/components/states";
import {
  DetailPane,
  Frame,
  FrameBody,
  KeyValueList,
  Page,
  PageHeader,
  Section,
  Sidebar,
  SidebarFoot,
  TeamBlock,
} from "../../../ui/src/components/frame";
import {
  GradeBadge,
  Money,
  PosTag,
  Rating,
  Signed,
  Stars,
} from "../../../ui/src/components/badges";
import { DataTable, type Column } from "../../../ui/src/tables/DataTable";
import {
  SchoolName,
  SchoolRegistry,
  SchoolScope,
  SchoolSwatch,
} from "../../../ui/src/schools/schools";
import {
  ContributionBar,
  Level,
  Meter,
  MiniBar,
  Pips,
  RatingTiles,
  StatTile,
  Tiles,
} from "../../../ui/src/charts/tiles";
import { OvrBars, Waterfall } from "../../../ui/src/charts/Waterfall";
import { TrendLine } from "../../../ui/src/charts/TrendLine";
import { StackedBars } from "../../../ui/src/charts/StackedBars";
import { PitchBudget, PitchCardButton, PitchCardHead } from "../../../ui/src/charts/pitch";
import { PlayerFace } from "../../../ui/src/faces/PlayerFace";
import { capMark, faceKey } from "../../../ui/src/faces/makeFace";
import {
  formatInnings,
  formatMoney,
  formatPer9,
  formatRate,
  formatSigned,
  formatTenth,
} from "../../../ui/src/format/numbers";
import { relabel } from "../../../ui/src/naming/naming";
import { finishLabels, phaseLabel, stageLabels } from "../../../ui/src/naming/labels";

function Demo({ name, children }: { name: string; children: ReactNode }) {
  return (
    <section data-component={name}>
      <h2>{name}</h2>
      {children}
    </section>
  );
}

const schools = [
  { id: 1, name: "Peachtree Tech", colors: { primary: "#b3a369", secondary: "#003057" } },
  { id: 2, name: "TCU", colors: { primary: "#4d1979", secondary: "#a3a9ac" } },
  { id: 3, name: "Harbor State", colors: { primary: "#000000", secondary: "#ffc72c" } },
];

const conferences = [
  "Atlantic",
  "Big Plains",
  "Coastal",
  "Desert",
  "Eastern",
  "Frontier",
  "Gulf",
  "Heartland",
  "Island",
  "Juniper",
  "Keystone",
  "Lakes",
  "Mountain",
].map((label, i) => ({
  value: label.toLowerCase(),
  label,
  sub: `${8 + i} schools`,
  group: i < 6 ? "Tier 1" : "Tier 2",
}));

interface Player {
  id: number;
  first: string;
  last: string;
  pos: string;
  ovr: number;
  week: string;
  hometown: string;
  home_state: string;
}

const players: Player[] = [
  {
    id: 11,
    first: "Tyler",
    last: "Brooks",
    pos: "SS",
    ovr: 64,
    week: "Week 9",
    hometown: "Macon",
    home_state: "GA",
  },
  {
    id: 12,
    first: "Ana",
    last: "Ruiz",
    pos: "SP",
    ovr: 81,
    week: "Week 10",
    hometown: "Tucson",
    home_state: "AZ",
  },
  {
    id: 13,
    first: "Sam",
    last: "Cole",
    pos: "CF",
    ovr: 47,
    week: "Week 2",
    hometown: "Ames",
    home_state: "IA",
  },
  {
    id: 14,
    first: "Lee",
    last: "Park",
    pos: "C",
    ovr: 72,
    week: "Week 1",
    hometown: "Mesa",
    home_state: "AZ",
  },
];

const columns: Column<Player>[] = [
  {
    key: "name",
    label: "Player",
    sort: (p) => `${p.last} ${p.first}`,
    render: (p) => (
      <span className="cell-name">
        <span>
          {p.first} {p.last}
        </span>
        <span>
          {p.hometown}, {p.home_state}
        </span>
      </span>
    ),
  },
  { key: "pos", label: "Pos", render: (p) => <PosTag position={p.pos} />, group: "Role" },
  {
    key: "ovr",
    label: "OVR",
    align: "right",
    sort: (p) => p.ovr,
    render: (p) => <Rating value={p.ovr} />,
    group: "Role",
  },
  { key: "week", label: "Since", sort: (p) => p.week, hide: 1, sub: "week" },
];

function ToastButtons() {
  const showToast = useToast();
  const [n, setN] = useState(1);
  return (
    <div className="row">
      <Button
        data-test="add-toast"
        onClick={() => {
          showToast({ title: `Toast ${n}`, body: "Saved", tone: n % 2 ? "good" : undefined });
          setN(n + 1);
        }}
      >
        Add toast
      </Button>
      <Button
        data-test="add-held-toast"
        onClick={() => showToast({ title: "Held", tone: "bad", hold: true })}
      >
        Add held toast
      </Button>
    </div>
  );
}

export function ToolkitPage() {
  const [conference, setConference] = useState("coastal");
  const [twelve, setTwelve] = useState("atlantic");
  const [seg, setSeg] = useState("all");
  const [on, setOn] = useState(false);
  const [query, setQuery] = useState("");
  const [slider, setSlider] = useState(40);
  const [year, setYear] = useState(2028);
  const [modal, setModal] = useState(false);
  const [nested, setNested] = useState(false);
  const [selected, setSelected] = useState<number | null>(null);
  const [confirmed, setConfirmed] = useState(0);
  const [preview, setPreview] = useState(false);

  return (
    <SchoolRegistry programs={schools}>
      <ToastHost>
        <div className="toolkit">
          <Demo name="Icon">
            <div className="row">
              {(Object.keys(iconPaths) as IconName[]).map((name) => (
                <span key={name} title={name}>
                  <Icon name={name} size={20} />
                </span>
              ))}
            </div>
          </Demo>

          <Demo name="Button">
            <div className="row">
              <Button>Default</Button>
              <Button variant="primary">Primary</Button>
              <Button variant="quiet">Quiet</Button>
              <Button variant="danger">Danger</Button>
              <Button size="sm">Small</Button>
              <Button size="lg" variant="primary">
                Large
              </Button>
              <Button busy>Busy</Button>
              <Button disabled>Disabled</Button>
              <ConfirmButton
                confirm="Release him"
                onConfirm={() => setConfirmed((c) => c + 1)}
                variant="danger"
              >
                Release
              </ConfirmButton>
              <span data-test="confirmed">{confirmed}</span>
              <SplitButton
                label="More sim options"
                onClick={() => {}}
                onPick={() => {}}
                options={[
                  { value: "week", label: "Sim week" },
                  { value: "month", label: "Sim month" },
                ]}
              >
                Sim day
              </SplitButton>
            </div>
          </Demo>

          <Demo name="Select">
            <div className="row">
              <span data-test="select-13">
                <Select
                  value={conference}
                  options={conferences}
                  onChange={setConference}
                  label="Conference"
                  width={220}
                />
              </span>
              <span data-test="select-12">
                <Select
                  value={twelve}
                  options={conferences.slice(0, 12)}
                  onChange={setTwelve}
                  label="Twelve"
                  width={220}
                  compact
                />
              </span>
              <span data-test="select-value">{conference}</span>
            </div>
          </Demo>

          <Demo name="Inputs">
            <div className="row">
              <Segmented
                label="Show"
                value={seg}
                onChange={setSeg}
                options={[
                  { value: "all", label: "All", count: 32 },
                  { value: "hitters", label: "Hitters", count: 18 },
                  { value: "pitchers", label: "Pitchers", count: 14, disabled: true },
                ]}
              />
              <Segmented
                label="Size"
                size="sm"
                value="a"
                onChange={() => {}}
                options={[
                  { value: "a", label: "A" },
                  { value: "b", label: "B" },
                ]}
              />
              <Field label="Reduce motion">
                <Toggle checked={on} onChange={setOn}>
                  {on ? "On" : "Off"}
                </Toggle>
              </Field>
              <SearchInput
                value={query}
                onChange={setQuery}
                placeholder="Search players"
                width={220}
              />
              <input type="checkbox" className="check" defaultChecked aria-label="Check" />
            </div>
          </Demo>

          <Demo name="Slider">
            <Slider
              label="Development share"
              value={slider}
              min={0}
              max={100}
              step={5}
              onChange={setSlider}
              format={(v) => `${v}%`}
              saved={50}
              marks={[
                { at: 0, label: "0" },
                { at: 50, label: "Half" },
                { at: 100, label: "All" },
              ]}
              sub="Shift steps four times as far"
            />
          </Demo>

          <Demo name="Stepper">
            <Stepper items={[2027, 2028, 2029]} value={year} onChange={setYear} label="Season" />
          </Demo>

          <Demo name="ScaleControl">
            <div className="row">
              <span data-test="scale-full">
                <ScaleControl />
              </span>
              <ScaleControl compact />
            </div>
          </Demo>

          <Demo name="Modal">
            <Button data-test="open-modal" onClick={() => setModal(true)}>
              Open dialog
            </Button>
            {modal && (
              <Modal label="Test dialog" onClose={() => setModal(false)}>
                <h2 className="title">Dialog</h2>
                <p>Tab stays inside; Escape closes.</p>
                <div className="row">
                  <span data-test="modal-select">
                    <Select
                      value={conference}
                      options={conferences}
                      onChange={setConference}
                      label="Conference"
                    />
                  </span>
                  <Button data-test="open-nested" onClick={() => setNested(true)}>
                    Open another
                  </Button>
                </div>
                {nested && (
                  <Modal label="Nested dialog" onClose={() => setNested(false)}>
                    <p>Nested</p>
                    <Button>Inner</Button>
                  </Modal>
                )}
              </Modal>
            )}
          </Demo>

          <Demo name="Toasts">
            <ToastButtons />
          </Demo>

          <Demo name="InfoTip">
            <div className="row">
              <span>Postseason rules</span>
              <InfoTip label="Postseason rules" title="Postseason rules">
                <p>
                  {relabel(
                    "64 teams reach the NCAA Tournament; eight go to Omaha for the College World Series.",
                  )}
                </p>
              </InfoTip>
            </div>
          </Demo>

          <Demo name="States">
            <EmptyState title="No games yet">The schedule is drawn in the preseason.</EmptyState>
            <Skeleton rows={4} />
            <ErrorText error="save file is damaged: no program 7" />
            <ErrorText error={null} />
          </Demo>

          <Demo name="Frame">
            <div className="frame-demo">
              <Frame
                navigation="left"
                sidebar={
                  <Sidebar>
                    <TeamBlock conference="Coastal" school="Peachtree Tech" nickname="Hornets" />
                    <SidebarFoot>
                      <Button size="sm">
                        <Icon name="settings" />
                        Settings
                      </Button>
                    </SidebarFoot>
                  </Sidebar>
                }
              >
                <FrameBody
                  colors={schools[1].colors}
                  detail={
                    <DetailPane foot={<Button variant="primary">Sign</Button>}>
                      <KeyValueList
                        pairs={[
                          ["Budget", <Money value={1_234_567} />],
                          ["Change", <Signed value={-1500} money />],
                        ]}
                      />
                    </DetailPane>
                  }
                >
                  <Page>
                    <PageHeader
                      eyebrow="2028 · Regular Season"
                      title="Roster"
                      colors={schools[1].colors}
                      actions={<Button variant="primary">Advance</Button>}
                    />
                    <Section label="Hitters" count={4} actions={<Button size="sm">Auto</Button>}>
                      <p className="muted">Section content</p>
                    </Section>
                  </Page>
                </FrameBody>
              </Frame>
            </div>
          </Demo>

          <Demo name="DataTable">
            <DataTable
              columns={columns}
              rows={players}
              rowKey={(p) => p.id}
              selectedKey={selected}
              onSelect={(p) => setSelected(p.id)}
              rowClass={(p) => (p.id === 12 ? "me" : undefined)}
            />
          </Demo>

          <Demo name="Badges">
            <div className="row">
              {[85, 74, 63, 55, 44, 33, 21].map((v) => (
                <Rating key={v} value={v} />
              ))}
              <Rating value={[40, 48]} />
              <Rating value={[40, 45]} />
              <Rating value={null} />
              <Rating value={52} off />
              <Rating value={77} size="lg" />
              {["A+", "B", "C-", "D"].map((g) => (
                <GradeBadge key={g} grade={g} />
              ))}
              <GradeBadge grade={null} />
              <Stars count={3} />
              <PosTag position="SS" />
              <PosTag position="RP" quiet />
              <Signed value={3} />
              <Signed value={-2} />
              <Signed value={0} />
              <Signed value={-4} invert />
              <Money value={12_345_678} />
            </div>
            <div className="row num" data-test="formats">
              <span>{formatMoney(12_345_678)}</span>
              <span>{formatMoney(-1_500)}</span>
              <span>{formatRate(1, 3)}</span>
              <span>{formatInnings(20)}</span>
              <span>{formatPer9(7, 81)}</span>
              <span>{formatSigned(-2.5, 1)}</span>
              <span>{formatTenth(-0.04)}</span>
            </div>
            <div className="row" data-test="labels">
              <span>{stageLabels.final}</span>
              <span>{finishLabels.cws}</span>
              <span>{phaseLabel("program_investment")}</span>
              <span>{relabel("Gold Glove")}</span>
            </div>
          </Demo>

          <Demo name="Schools">
            <div className="row">
              {schools.map((s) => (
                <SchoolSwatch key={s.id} colors={s.colors} />
              ))}
              <SchoolName id={2}>TCU</SchoolName>
              <SchoolName id={99}>Unknown</SchoolName>
              <SchoolScope colors={schools[2].colors} className="school-band">
                <span style={{ padding: 8, display: "inline-block" }}>
                  Harbor State <span className="nick">Gulls</span>
                </span>
              </SchoolScope>
              <span className="school-edge">Edge</span>
              <span className="school-wash" style={{ padding: 8 }}>
                Wash
              </span>
            </div>
          </Demo>

          <Demo name="Tiles">
            <Tiles columns={4}>
              <StatTile label="Record" value="32–18" sub="12–6 in conference" />
              <StatTile label="RPI" value="14" numeric tone="good" />
              <StatTile label="OVR" value="71" rating={71} />
              <StatTile label="Team" value="Hornets" tone="team" />
            </Tiles>
            <RatingTiles
              labels={["Con", "Pow", "Eye", "Spd"]}
              values={[82, 45, 61, 28]}
              off={[3]}
              dense
            />
          </Demo>

          <Demo name="Meters">
            <Meter label="Scholarships" value={9} max={11.7} unit={(v) => v.toFixed(1)} />
            <Meter label="Roster" value={36} max={35} />
            <Meter label="Visits" value={3} max={6} ticks />
            <div className="row">
              <Level value={64} />
              <Pips value={2} next={3} />
              <MiniBar value={72} tone="good" />
              <MiniBar value={130} tone="bad" />
            </div>
            <ContributionBar value={1.26} scale={3} caption="Hitting" />
            <ContributionBar value={-0.8} scale={3} caption="Fielding" />
            <ContributionBar value={4.4} scale={6} base caption="Total" />
          </Demo>

          <Demo name="Charts">
            <Waterfall
              steps={[
                { label: "Base", value: 50 },
                { label: "Wins", value: 6.2 },
                { label: "Loss", value: -3.1 },
              ]}
              total={{ label: "New", value: 53.1 }}
            />
            <OvrBars
              points={[
                { label: "FR", value: 48 },
                { label: "SO", value: 55 },
                { label: "JR", value: 63 },
                { label: "SR", value: 69 },
              ]}
            />
            <TrendLine
              name="RPI rank"
              domain={[1, 300]}
              invert
              ticks={[1, 100, 200, 300]}
              points={Array.from({ length: 20 }, (_, i) => ({
                label: String(2008 + i),
                value: i === 6 ? null : 20 + ((i * 37) % 200),
                note: i === 19 ? "This season" : undefined,
              }))}
            />
            <StackedBars
              name="Revenue"
              negativeName="Costs"
              series={[
                { name: "Tickets", color: "var(--series-1)" },
                { name: "Boosters", color: "var(--series-2)" },
                { name: "TV", color: "var(--series-3)" },
              ]}
              negatives={[
                { name: "Staff", color: "var(--cost-1)" },
                { name: "Facilities", color: "var(--cost-2)" },
              ]}
              ticks={[-4_000_000, 0, 4_000_000, 8_000_000]}
              format={(v) => formatMoney(v)}
              tickFormat={(v) => formatMoney(v)}
              points={[2027, 2028, 2029, 2030].map((y, i) => ({
                label: String(y),
                parts: [1_500_000 + i * 200_000, 900_000, i === 3 ? 0 : 2_000_000],
                negatives: [1_800_000, 700_000 + i * 100_000],
                rows: [["Net", formatMoney(900_000 - i * 100_000, true)]],
              }))}
            />
          </Demo>

          <Demo name="Pitch">
            <PitchCardHead />
            <PitchCardButton
              name="Campus visit"
              cost={[3, 5]}
              effect={[8, 14]}
              budgetLeft={4}
              hotKey="1"
              onPlay={() => {}}
              onPreview={setPreview}
            />
            <PitchCardButton
              name="Phone call"
              cost={[1, 1]}
              effect={[2, 4]}
              budgetLeft={4}
              hotKey="2"
              onPlay={() => {}}
              onPreview={() => {}}
            />
            <PitchCardButton
              name="Home visit"
              cost={[6, 8]}
              effect={[15, 25]}
              budgetLeft={4}
              hotKey="3"
              onPlay={() => {}}
              onPreview={() => {}}
              disabled
            />
            <PitchBudget budget={10} remaining={4} preview={preview ? [3, 5] : null} lastCost={2} />
            <PitchBudget budget={10} remaining={-3} lastCost={7} />
          </Demo>

          <Demo name="PlayerFace">
            <div className="row">
              {players.map((p, i) => (
                <PlayerFace
                  key={p.id}
                  faceKey={faceKey(p)}
                  colors={schools[i % 3].colors}
                  mark={capMark(schools[i % 3].name)}
                  year={i}
                  size={[120, 92, 48, 148][i]}
                  backdrop={i !== 2}
                  title={`${p.first} ${p.last} portrait`}
                />
              ))}
              <PlayerFace faceKey="7|Ana Ruiz|Tucson, AZ" crop="head" size={64} />
              <PlayerFace faceKey="3|Sam Cole|Ames, IA" size={49} mark="H" />
              {Array.from({ length: 24 }, (_, i) => (
                <PlayerFace
                  key={i}
                  faceKey={`${100 + i}|Test Player|Town, ST`}
                  size={48}
                  year={i % 5}
                  colors={schools[i % 3].colors}
                />
              ))}
            </div>
          </Demo>
        </div>
      </ToastHost>
    </SchoolRegistry>
  );
}
