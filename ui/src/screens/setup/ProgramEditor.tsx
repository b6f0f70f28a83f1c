// The program editor dialog: one program's fields, checked on every keystroke.
import { useState } from "react";
import { Modal } from "../../components/Modal";
import { Field } from "../../components/inputs";
import { SchoolSwatch } from "../../schools/schools";
import type { UniverseProblem, UniverseProgram } from "./LeagueSetup.data";
import { DialogForm, FormActions } from "./UniverseDialogs";
import {
  isColor,
  programForm,
  programFromForm,
  programProblems,
  programTextProblems,
  type ProgramForm,
} from "./universeMath";

type TextKey = Exclude<keyof ProgramForm, "primary" | "secondary">;

const textFields: ReadonlyArray<{
  key: TextKey;
  label: string;
  mode?: "decimal" | "numeric";
  max?: number;
}> = [
  { key: "school", label: "School" },
  { key: "nickname", label: "Nickname" },
  { key: "city", label: "City" },
  { key: "state", label: "State" },
  { key: "lat", label: "Latitude", mode: "decimal" },
  { key: "lon", label: "Longitude", mode: "decimal" },
  { key: "prestige", label: "Prestige", mode: "numeric", max: 2 },
];

/** Problems that hold back a save or a start, one a line. */
export function ProblemList({ problems }: { problems: readonly string[] }) {
  if (problems.length === 0) return null;
  return (
    <ul className="problems">
      {problems.map((p) => (
        <li key={p} className="error">
          {p}
        </li>
      ))}
    </ul>
  );
}

export function ProgramEditor({
  program,
  otherSchools,
  loadedProblems = [],
  onSave,
  onClose,
}: {
  program: UniverseProgram;
  otherSchools: readonly string[];
  /** The problems the program was loaded with, each at its field until that field changes. */
  loadedProblems?: readonly UniverseProblem[];
  onSave: (record: UniverseProgram) => void;
  onClose: () => void;
}) {
  const [loadedForm] = useState(() => programForm(program));
  const [form, setForm] = useState(loadedForm);
  const problems = programProblems(form, otherSchools);
  const textProblems = programTextProblems(form);
  const problemAt = (key: keyof ProgramForm) =>
    textProblems[key] ??
    (form[key] === loadedForm[key]
      ? loadedProblems.find((p) => p.field === key)?.message
      : undefined) ??
    null;
  // A problem shown at its field is not listed again below.
  const listed = problems.filter((p) => !Object.values(textProblems).includes(p));
  const set = (key: keyof ProgramForm, value: string) => setForm((f) => ({ ...f, [key]: value }));
  const colors = {
    primary: isColor(form.primary) ? form.primary : program.primary,
    secondary: isColor(form.secondary) ? form.secondary : program.secondary,
  };
  const colorField = (key: "primary" | "secondary", label: string) => (
    <Field label={label} problem={problemAt(key)}>
      <span className="color-field">
        <input
          type="color"
          aria-label={`${label} picker`}
          value={isColor(form[key]) ? form[key].toLowerCase() : "#000000"}
          onChange={(e) => set(key, e.target.value)}
        />
        <input
          className="input"
          value={form[key]}
          maxLength={7}
          spellCheck={false}
          onChange={(e) => set(key, e.target.value)}
        />
      </span>
    </Field>
  );
  return (
    <Modal label={`Edit ${program.school}`} onClose={onClose} className="program-editor">
      <DialogForm
        ready={problems.length === 0}
        onSubmit={() => onSave(programFromForm(program, form))}
      >
        <h2 className="title swatch-name">
          <SchoolSwatch colors={colors} />
          <bdi>{form.school.trim() || program.school}</bdi>
        </h2>
        <div className="form-grid">
          {textFields.map((f) => (
            <Field key={f.key} label={f.label} problem={problemAt(f.key)} text={form[f.key]}>
              <input
                className="input"
                aria-invalid={problemAt(f.key) ? true : undefined}
                value={form[f.key]}
                inputMode={f.mode}
                maxLength={f.max}
                onChange={(e) => set(f.key, e.target.value)}
              />
            </Field>
          ))}
          <span />
          {colorField("primary", "Primary")}
          {colorField("secondary", "Secondary")}
        </div>
        <ProblemList problems={listed} />
        <FormActions label="Save" onCancel={onClose} disabled={problems.length > 0} />
      </DialogForm>
    </Modal>
  );
}
