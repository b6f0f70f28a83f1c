import {
  createContext,
  useCallback,
  useContext,
  useEffect,
  useRef,
  useState,
  type ReactNode,
} from "react";
import { useNavigationPosition } from "../prefs/navigationPosition";
import { Icon } from "./Icon";
import { pushToast, type Toast, type ToastInput } from "./controlMath";

export type { ToastInput };
export type ShowToast = (toast: ToastInput) => void;

const ToastContext = createContext<ShowToast>(() => {});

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

export function ToastHost({ children }: { children: ReactNode }) {
  const [toasts, setToasts] = useState<Toast[]>([]);
  const nextId = useRef(1);
  const showToast = useCallback<ShowToast>((toast) => {
    const id = nextId.current++;
    setToasts((list) => pushToast(list, { ...toast, id }));
  }, []);
  const dismiss = useCallback(
    (id: number) => setToasts((list) => list.filter((t) => t.id !== id)),
    [],
  );
  // With the navigation on top there is no sidebar to keep clear of.
  const position = useNavigationPosition();
  return (
    <ToastContext.Provider value={showToast}>
      {children}
      <div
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
