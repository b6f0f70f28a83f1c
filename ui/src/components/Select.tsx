import {
  useEffect,
  useId,
  useLayoutEffect,
  useRef,
  useState,
  type KeyboardEvent,
  type ReactNode,
} from "react";
import { createPortal } from "react-dom";
import { CutText } from "./CutText";
import { Icon } from "./Icon";
import {
  filterOptions,
  moveActive,
  selectPopPlace,
  selectRows,
  showsSearch,
  type PopPlace,
  type SelectOption,
} from "./controlMath";
import { documentZoom } from "./pageZoom";

export type { SelectOption };

export interface SelectTrigger {
  className: string;
  content: ReactNode;
  title?: string;
}

export interface SelectProps<V> {
  value: V;
  options: readonly SelectOption<V>[];
  onChange: (value: V) => void;
  label: string;
  search?: boolean;
  width?: number | string;
  disabled?: boolean;
  compact?: boolean;
  placeholder?: string;
  trigger?: SelectTrigger;
}

export function Select<V>({
  value,
  options,
  onChange,
  label,
  search,
  width,
  disabled,
  compact,
  placeholder = "",
  trigger,
}: SelectProps<V>) {
  const [open, setOpen] = useState(false);
  const [query, setQuery] = useState("");
  const [active, setActive] = useState(0);
  const [place, setPlace] = useState<PopPlace | null>(null);
  const triggerRef = useRef<HTMLButtonElement>(null);
  const popRef = useRef<HTMLDivElement>(null);
  const searchRef = useRef<HTMLInputElement>(null);
  const listRef = useRef<HTMLUListElement>(null);
  const listId = useId();

  const hasSearch = showsSearch(search, options.length);
  const shown = hasSearch ? filterOptions(options, query) : [...options];
  const selected = options.find((o) => Object.is(o.value, value));

  const openPop = () => {
    if (disabled || !triggerRef.current) return;
    const r = triggerRef.current.getBoundingClientRect();
    setPlace(selectPopPlace(r, window.innerWidth, window.innerHeight, documentZoom()));
    setQuery("");
    setActive(
      Math.max(
        0,
        options.findIndex((o) => Object.is(o.value, value)),
      ),
    );
    setOpen(true);
  };

  const close = (refocus: boolean) => {
    setOpen(false);
    if (refocus) triggerRef.current?.focus();
  };

  const pick = (option: SelectOption<V> | undefined) => {
    if (!option) return;
    if (!Object.is(option.value, value)) onChange(option.value);
    close(true);
  };

  useLayoutEffect(() => {
    if (!open) return;
    (hasSearch ? searchRef.current : listRef.current)?.focus();
  }, [open, hasSearch]);

  useEffect(() => {
    if (!open) return;
    const inside = (t: EventTarget | null) =>
      t instanceof Node && Boolean(popRef.current?.contains(t));
    const onDown = (e: MouseEvent) => {
      if (!inside(e.target) && !triggerRef.current?.contains(e.target as Node)) close(false);
    };
    const onScroll = (e: Event) => {
      if (!inside(e.target)) close(false);
    };
    const onResize = () => close(false);
    document.addEventListener("mousedown", onDown);
    window.addEventListener("scroll", onScroll, true);
    window.addEventListener("resize", onResize);
    return () => {
      document.removeEventListener("mousedown", onDown);
      window.removeEventListener("scroll", onScroll, true);
      window.removeEventListener("resize", onResize);
    };
  }, [open]);

  useEffect(() => {
    if (open)
      listRef.current?.querySelector(".select-option.active")?.scrollIntoView({ block: "nearest" });
  }, [open, active]);

  const onTriggerKey = (e: KeyboardEvent) => {
    if (["ArrowDown", "ArrowUp", "Enter", " "].includes(e.key)) {
      e.preventDefault();
      openPop();
    }
  };

  const onPopKey = (e: KeyboardEvent) => {
    if (e.key === "Escape") {
      // Handled here only: an enclosing dialog must stay open.
      e.preventDefault();
      e.stopPropagation();
      close(true);
      return;
    }
    if (e.key === "Tab") {
      close(false);
      return;
    }
    if (e.key === "Enter") {
      e.preventDefault();
      pick(shown[active]);
      return;
    }
    const next = moveActive(e.key, active, shown.length, hasSearch);
    if (next !== null) {
      e.preventDefault();
      setActive(next);
    }
  };

  const title = trigger ? (trigger.title ?? label) : (selected?.label ?? (placeholder || label));
  const listMax = place ? place.maxHeight - (hasSearch ? 44 : 0) : undefined;

  return (
    <>
      <button
        ref={triggerRef}
        type="button"
        className={
          trigger
            ? trigger.className
            : compact
              ? "input select-trigger compact"
              : "input select-trigger"
        }
        style={width !== undefined ? { width } : undefined}
        disabled={disabled}
        title={title}
        aria-label={label}
        aria-haspopup="listbox"
        aria-expanded={open}
        onClick={() => (open ? close(true) : openPop())}
        onKeyDown={onTriggerKey}
      >
        {trigger ? (
          trigger.content
        ) : (
          <>
            <CutText className="select-label" text={selected?.label ?? placeholder} />
            <Icon name="down" />
          </>
        )}
      </button>
      {open &&
        place &&
        createPortal(
          <div
            ref={popRef}
            className={place.up ? "select-pop up" : "select-pop"}
            style={{
              left: place.left,
              top: place.top,
              width: place.width,
              maxHeight: place.maxHeight,
            }}
            onKeyDown={onPopKey}
          >
            {hasSearch && (
              <input
                ref={searchRef}
                className="input"
                type="search"
                placeholder="Search"
                aria-label={`Search ${label}`}
                aria-controls={listId}
                value={query}
                onChange={(e) => {
                  setQuery(e.target.value);
                  setActive(0);
                }}
              />
            )}
            <ul
              ref={listRef}
              id={listId}
              className="select-list"
              role="listbox"
              aria-label={label}
              tabIndex={-1}
              style={{ maxHeight: listMax }}
            >
              {shown.length === 0 && <li className="select-empty">No matches</li>}
              {selectRows(shown).map((row, i) =>
                row.kind === "group" ? (
                  <li key={i} className="select-group" role="presentation">
                    {row.label}
                  </li>
                ) : (
                  <li
                    key={i}
                    role="option"
                    aria-selected={Object.is(row.option.value, value)}
                    className={row.index === active ? "select-option active" : "select-option"}
                    onMouseMove={() => row.index !== active && setActive(row.index)}
                    onClick={() => pick(row.option)}
                  >
                    <CutText text={row.option.label} wrap />
                    {row.option.sub && <CutText className="sub" text={row.option.sub} wrap />}
                  </li>
                ),
              )}
            </ul>
          </div>,
          document.body,
        )}
    </>
  );
}
