import {
  useEffect,
  useRef,
  useState,
  type ButtonHTMLAttributes,
  type ReactNode,
  type Ref,
} from "react";
import { Icon } from "./Icon";
import { Select } from "./Select";
import type { SelectOption } from "./controlMath";
import { CutText } from "./CutText";

export type ButtonVariant = "default" | "primary" | "quiet" | "danger";
export type ButtonSize = "sm" | "lg";

export interface ButtonProps extends ButtonHTMLAttributes<HTMLButtonElement> {
  variant?: ButtonVariant;
  size?: ButtonSize;
  busy?: boolean;
  ref?: Ref<HTMLButtonElement>;
}

export function buttonClass(
  variant: ButtonVariant = "default",
  size?: ButtonSize,
  busy = false,
  extra?: string,
): string {
  return [
    "btn",
    variant !== "default" && `btn-${variant}`,
    size && `btn-${size}`,
    busy && "busy",
    extra,
  ]
    .filter(Boolean)
    .join(" ");
}

export function Button({
  variant = "default",
  size,
  busy = false,
  disabled,
  className,
  children,
  type,
  ...rest
}: ButtonProps) {
  return (
    <button
      type={type ?? "button"}
      className={buttonClass(variant, size, busy, className)}
      disabled={disabled || busy}
      aria-busy={busy || undefined}
      {...rest}
    >
      {busy && <span className="spinner" aria-hidden="true" />}
      {children}
    </button>
  );
}

export interface ConfirmButtonProps {
  children: ReactNode;
  confirm: ReactNode;
  onConfirm: () => void;
  variant?: ButtonVariant;
  confirmVariant?: ButtonVariant;
  size?: ButtonSize;
  disabled?: boolean;
  busy?: boolean;
  title?: string;
}

const armedFor = 6000;

/** A button that asks once more before running its action. */
export function ConfirmButton({
  children,
  confirm,
  onConfirm,
  variant = "default",
  confirmVariant = "primary",
  size,
  disabled,
  busy,
  title,
}: ConfirmButtonProps) {
  const [armed, setArmed] = useState(false);
  const box = useRef<HTMLSpanElement>(null);
  const go = useRef<HTMLButtonElement>(null);

  useEffect(() => {
    if (disabled) setArmed(false);
  }, [disabled]);

  useEffect(() => {
    if (!armed) return;
    go.current?.focus();
    const timer = window.setTimeout(() => setArmed(false), armedFor);
    const onDown = (e: MouseEvent) => {
      if (!box.current?.contains(e.target as Node)) setArmed(false);
    };
    const onKey = (e: KeyboardEvent) => {
      if (e.key === "Escape") {
        e.preventDefault();
        setArmed(false);
      }
    };
    document.addEventListener("mousedown", onDown);
    document.addEventListener("keydown", onKey);
    return () => {
      window.clearTimeout(timer);
      document.removeEventListener("mousedown", onDown);
      document.removeEventListener("keydown", onKey);
    };
  }, [armed]);

  if (!armed) {
    return (
      <Button
        variant={variant}
        size={size}
        disabled={disabled}
        busy={busy}
        title={title}
        onClick={() => setArmed(true)}
      >
        {children}
      </Button>
    );
  }
  return (
    <span className="confirm" ref={box}>
      <Button
        ref={go}
        className="confirm-go"
        variant={confirmVariant}
        size={size}
        onClick={() => {
          setArmed(false);
          onConfirm();
        }}
      >
        {typeof confirm === "string" ? <CutText text={confirm} /> : confirm}
      </Button>
      <Button
        variant="quiet"
        size={size}
        aria-label="Cancel"
        title="Cancel"
        onClick={() => setArmed(false)}
      >
        <Icon name="close" />
      </Button>
    </span>
  );
}

export interface SplitButtonProps<V extends string> {
  children: ReactNode;
  onClick: () => void;
  options: SelectOption<V>[];
  onPick: (value: V) => void;
  label: string;
  variant?: ButtonVariant;
  disabled?: boolean;
  busy?: boolean;
  /** A choice from the menu is running: the spinner shows on the menu's button. */
  menuBusy?: boolean;
  title?: string;
}

/** A main action with a menu of related ones beside it. */
export function SplitButton<V extends string>({
  children,
  onClick,
  options,
  onPick,
  label,
  variant = "default",
  disabled,
  busy,
  menuBusy = false,
  title,
}: SplitButtonProps<V>) {
  return (
    <span className="split">
      <Button variant={variant} disabled={disabled} busy={busy} title={title} onClick={onClick}>
        {children}
      </Button>
      <Select<V | "">
        value=""
        options={options}
        onChange={(v) => v !== "" && onPick(v)}
        label={label}
        search={false}
        disabled={disabled || busy || menuBusy}
        trigger={{
          className: buttonClass(variant, undefined, menuBusy, "split-more"),
          content: menuBusy ? (
            <span className="spinner" aria-hidden="true" />
          ) : (
            <Icon name="down" />
          ),
          title: label,
        }}
      />
    </span>
  );
}
