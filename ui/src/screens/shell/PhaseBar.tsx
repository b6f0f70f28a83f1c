// The phase action bar: its buttons and the failure of the last action above them.
import { Button, ConfirmButton, SplitButton } from "../../components/Button";
import { Icon } from "../../components/Icon";
import type { PhaseAction, Run } from "./phaseActions";

export function PhaseBar({
  actions,
  busyLabel,
  error,
  blocked,
  onRun,
  onGo,
  onOpen,
}: {
  actions: readonly PhaseAction[];
  busyLabel: string | null;
  error: string | null;
  blocked: boolean;
  onRun: (action: PhaseAction, run: Run) => void;
  onGo: (action: PhaseAction) => void;
  onOpen: (action: PhaseAction) => void;
}) {
  return (
    <div className="phase-bar">
      {error && (
        <p className="error phase-error" role="alert">
          {error}
        </p>
      )}
      <div className="phase-buttons">
        {actions.map((a) => {
          const busy = busyLabel === a.label;
          const disabled = busyLabel !== null || blocked || a.disabled;
          const variant = a.primary ? "primary" : "default";
          const content = (
            <>
              {!busy && a.icon && <Icon name={a.icon} />}
              {a.label}
            </>
          );
          const press = () => (a.run ? onRun(a, a.run) : a.open ? onOpen(a) : onGo(a));
          if (a.menu) {
            const menu = a.menu;
            return (
              <SplitButton
                key={a.label}
                label="More sims"
                variant={variant}
                busy={busy}
                menuBusy={menu.some((o) => o.label === busyLabel)}
                disabled={disabled}
                title={a.title}
                onClick={press}
                options={menu.map((o) => ({ value: o.value, label: o.label, sub: o.sub }))}
                onPick={(value) => {
                  const option = menu.find((o) => o.value === value);
                  if (option)
                    onRun({ label: option.label, run: option.run, sim: true }, option.run);
                }}
              >
                {content}
              </SplitButton>
            );
          }
          if (a.confirm) {
            return (
              <ConfirmButton
                key={a.label}
                variant={variant}
                busy={busy}
                disabled={disabled}
                title={a.title}
                confirm={a.confirm}
                onConfirm={press}
              >
                {content}
              </ConfirmButton>
            );
          }
          return (
            <Button
              key={a.label}
              variant={variant}
              busy={busy}
              disabled={disabled}
              title={a.title}
              onClick={press}
            >
              {content}
            </Button>
          );
        })}
      </div>
    </div>
  );
}
