import {
  createContext,
  useCallback,
  useContext,
  useEffect,
  useLayoutEffect,
  useRef,
  useState,
  type ReactNode,
  type RefObject,
} from "react";
import { useNavigationPosition } from "../prefs/navigationPosition";
import { Icon } from "./Icon";
import { pushToast, type Toast, type ToastInput } from "./controlMath";

export type { ToastInput };
/** Shows a toast; the returned function takes it down again (nothing once it is gone). */
export type ShowToast = (toast: ToastInput) => () => void;

const ToastContext = createContext<ShowToast>(() => () => {});

/** The `showToast` of the nearest host. */
export function useToast(): ShowToast {
  return useContext(ToastContext);
}

const showFor = 4200;

function ToastItem({ toast, onDismiss }: { toast: Toast; onDismiss: (id: number) => void }) {
  const [hovered, setHovered] = useState(false);
  useEffect(() => {
    if (toast.hold || hovered) return;
    const timer = window.setTimeout(() => onDismiss(toast.id), showFor);
    return () => window.clearTimeout(timer);
  }, [toast, hovered, onDismiss]);
  return (
    <div
      className={toast.tone ? `toast toast-${toast.tone}` : "toast"}
      onPointerEnter={() => setHovered(true)}
      onPointerLeave={() => setHovered(false)}
    >
      <div className="toast-title">{toast.title}</div>
      {toast.body && <div className="toast-body">{toast.body}</div>}
      <button
        type="button"
        className="btn btn-quiet toast-close"
        aria-label="Dismiss"
        onClick={() => onDismiss(toast.id)}
      >
        <Icon name="close" size={14} />
      </button>
    </div>
  );
}

// Space kept between the page's content and the top of the toasts.
const roomGap = 8;

/** Keeps the height of the shown toasts in `--toast-room` on the document root, so the page's
 *  scroll area ends above them and they cover nothing (see .frame-body > .page). */
function useToastRoom(host: RefObject<HTMLDivElement | null>, count: number) {
  useLayoutEffect(() => {
    const el = host.current;
    const root = document.documentElement.style;
    if (!el || count === 0) {
      root.removeProperty("--toast-room");
      return;
    }
    const measure = () => {
      const height = el.offsetHeight;
      const bottom = parseFloat(getComputedStyle(el).bottom) || 0;
      if (height > 0) root.setProperty("--toast-room", `${height + bottom + roomGap}px`);
      else root.removeProperty("--toast-room");
    };
    measure();
    // Toasts change height when the window narrows and their text wraps.
    const observer = typeof ResizeObserver === "undefined" ? null : new ResizeObserver(measure);
    observer?.observe(el);
    return () => {
      observer?.disconnect();
      root.removeProperty("--toast-room");
    };
  }, [host, count]);
}

export function ToastHost({ children }: { children: ReactNode }) {
  const [toasts, setToasts] = useState<Toast[]>([]);
  const nextId = useRef(1);
  const dismiss = useCallback(
    (id: number) => setToasts((list) => list.filter((t) => t.id !== id)),
    [],
  );
  const showToast = useCallback<ShowToast>(
    (toast) => {
      const id = nextId.current++;
      setToasts((list) => pushToast(list, { ...toast, id }));
      return () => dismiss(id);
    },
    [dismiss],
  );
  // With the navigation on top there is no sidebar to keep clear of.
  const position = useNavigationPosition();
  const host = useRef<HTMLDivElement>(null);
  useToastRoom(host, toasts.length);
  return (
    <ToastContext.Provider value={showToast}>
      {children}
      <div
        ref={host}
        className={position === "top" ? "toast-host nav-top" : "toast-host"}
        role="status"
        aria-live="polite"
      >
        {toasts.map((t) => (
          <ToastItem key={t.id} toast={t} onDismiss={dismiss} />
        ))}
      </div>
    </ToastContext.Provider>
  );
}
