import { useEffect, useRef, type CSSProperties, type ReactNode } from "react";
import { createPortal } from "react-dom";
import { trapFocusTarget } from "./controlMath";

const focusableSelector = [
  "button:not([disabled])",
  "input:not([disabled])",
  "select:not([disabled])",
  "textarea:not([disabled])",
  "a[href]",
  "[tabindex]:not([tabindex='-1'])",
].join(",");

export interface ModalProps {
  label: string;
  onClose: () => void;
  className?: string;
  style?: CSSProperties;
  children: ReactNode;
}

export function Modal({ label, onClose, className, style, children }: ModalProps) {
  const dialog = useRef<HTMLDivElement>(null);
  const closeRef = useRef(onClose);
  closeRef.current = onClose;

  useEffect(() => {
    const before = document.activeElement as HTMLElement | null;
    dialog.current?.focus();

    const isTopmost = () => {
      const all = document.querySelectorAll(".modal[aria-modal='true']");
      return all[all.length - 1] === dialog.current;
    };
    const onKey = (e: KeyboardEvent) => {
      const el = dialog.current;
      if (!el || !isTopmost() || e.defaultPrevented) return;
      if (e.key === "Escape") {
        e.preventDefault();
        closeRef.current();
        return;
      }
      if (e.key !== "Tab") return;
      const items = Array.from(el.querySelectorAll<HTMLElement>(focusableSelector));
      const focused = document.activeElement;
      const at =
        focused === el ? -1 : el.contains(focused) ? items.indexOf(focused as HTMLElement) : -2;
      if (items.length === 0) {
        e.preventDefault();
        return;
      }
      const to = trapFocusTarget(items.length, at, e.shiftKey);
      if (to !== null) {
        e.preventDefault();
        items[to].focus();
      }
    };
    document.addEventListener("keydown", onKey);
    return () => {
      document.removeEventListener("keydown", onKey);
      before?.focus?.();
    };
  }, []);

  return createPortal(
    <div
      className="modal-backdrop"
      onMouseDown={(e) => {
        if (e.target === e.currentTarget) onClose();
      }}
    >
      <div
        ref={dialog}
        className={className ? `modal ${className}` : "modal"}
        style={style}
        role="dialog"
        aria-modal="true"
        aria-label={label}
        tabIndex={-1}
      >
        <button
          type="button"
          className="btn btn-quiet modal-close"
          aria-label="Close"
          onClick={onClose}
        >
          ×
        </button>
        {children}
      </div>
    </div>,
    document.body,
  );
}
