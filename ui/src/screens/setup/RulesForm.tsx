// The Rules tab: one row per league rule, each with its control and what it means.
import type { ReactNode } from "react";
import type { Rules } from "../../api";
import { CutText } from "../../components/CutText";
import { Slider } from "../../components/Slider";
import { Segmented, Toggle } from "../../components/inputs";
import {
  automaticBidsText,
  fieldChoices,
  fieldLine,
  invitesText,
  promotionText,
  seasonLength,
  tournamentDescription,
  tournamentKinds,
} from "./rulesMath";

function Row({ label, sub, children }: { label: string; sub: ReactNode; children: ReactNode }) {
  return (
    <div className="rule-row">
      <span className="eyebrow">{label}</span>
      <div className="rule-control">{children}</div>
      <span className="muted rule-sub">{sub}</span>
    </div>
  );
}

function Switch({ on, onChange }: { on: boolean; onChange: (on: boolean) => void }) {
  return (
    <Toggle checked={on} onChange={onChange}>
      {on ? "On" : "Off"}
    </Toggle>
  );
}

export function RulesForm({
  rules,
  programs,
  conferences,
  onChange,
}: {
  rules: Rules;
  programs: number;
  conferences: number;
  onChange: (rules: Rules) => void;
}) {
  const set = <K extends keyof Rules>(key: K, value: Rules[K]) =>
    onChange({ ...rules, [key]: value });
  const tiered = rules.promotion > 0;
  return (
    <div className="rules-form">
      <Row label="Field" sub={<CutText text={fieldLine(rules.field)} wrap />}>
        <Segmented
          label="Field"
          value={rules.field}
          onChange={(v) => set("field", v)}
          options={fieldChoices(programs).map((f) => ({ value: f, label: String(f) }))}
        />
      </Row>
      <Row
        label="Automatic bids"
        sub={automaticBidsText(rules.automatic_bids, rules.field, conferences)}
      >
        <Switch on={rules.automatic_bids} onChange={(v) => set("automatic_bids", v)} />
      </Row>
      <Row label="Conference tournaments" sub={tournamentDescription(rules.conference_tournaments)}>
        <Segmented
          label="Conference tournaments"
          value={rules.conference_tournaments}
          onChange={(v) => set("conference_tournaments", v)}
          options={tournamentKinds.map((k) => ({
            value: k.value as string,
            label: k.label,
            title: k.description,
          }))}
        />
      </Row>
      <Row
        label="Hosting standards"
        sub={
          rules.hosting_standards
            ? "Regionals need 4,000 seats and lights; supers 6,000"
            : "The better seed always hosts"
        }
      >
        <Switch on={rules.hosting_standards} onChange={(v) => set("hosting_standards", v)} />
      </Row>
      <Row label="Conference weekends" sub={`Last ${rules.conference_weekends} of 14 weekends`}>
        <Slider
          label="Weekends"
          value={rules.conference_weekends}
          min={6}
          max={14}
          step={1}
          onChange={(v) => set("conference_weekends", v)}
        />
      </Row>
      <Row label="Midweek games" sub={`${seasonLength(rules.midweek_games)}-game season`}>
        <Switch on={rules.midweek_games} onChange={(v) => set("midweek_games", v)} />
      </Row>
      <Row
        label="Coach firing"
        sub={
          rules.coach_firing
            ? "Firings on. Miss expectations and you're let go. Can't be changed later."
            : "No firings. Offers still come. Can't be changed later."
        }
      >
        <Switch on={rules.coach_firing} onChange={(v) => set("coach_firing", v)} />
      </Row>
      <Row label="Promotion & relegation" sub={promotionText(rules.promotion)}>
        <Segmented
          label="Promotion and relegation"
          value={rules.promotion}
          onChange={(v) => set("promotion", v)}
          options={[0, 1, 2, 3].map((n) => ({ value: n, label: n === 0 ? "Off" : String(n) }))}
        />
      </Row>
      <Row label="Conference invites" sub={invitesText(rules.conference_invites, tiered)}>
        {tiered ? (
          <strong>Off</strong>
        ) : (
          <Switch on={rules.conference_invites} onChange={(v) => set("conference_invites", v)} />
        )}
      </Row>
    </div>
  );
}
