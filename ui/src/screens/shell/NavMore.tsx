// The top bar's "More" button and its menu of the items that do not fit in the bar.
import { useEffect, useId, useRef, useState, type KeyboardEvent, type Ref } from "react";
import { Icon } from "../../components/Icon";
import { moveActive } from "../../components/controlMath";
import { navItemName, type NavItem, type ViewKey } from "./shellMath";

export function NavMore({
  items,
  onPick,
  buttonRef,
}: {
  items: readonly NavItem[];
  onPick: (key: ViewKey) => void;
  buttonRef?: Ref<HTMLLIElement>;
}) {
  const [open, setOpen] = useState(false);
  const [active, setActive] = useState(0);
  const triggerRef = useRef<HTMLButtonElement>(null);
  const menuRef = useRef<HTMLUListElement>(null);
  const menuId = useId();
  const flagged = items.some((i) => i.badge);

  const close = (refocus: boolean) => {
    setOpen(false);
    if (refocus) triggerRef.current?.focus();
  };
  const openAt = (index: number) => {
    setActive(index);
    setOpen(true);
  };

  useEffect(() => {
    if (open) menuRef.current?.querySelectorAll("button")[active]?.focus();
  }, [open, active]);

  useEffect(() => {
    if (!open) return;
    const onDown = (e: MouseEvent) => {
      const t = e.target as Node;
      if (!menuRef.current?.contains(t) && !triggerRef.current?.contains(t)) close(false);
    };
    const onResize = () => close(false);
    document.addEventListener("mousedown", onDown);
    window.addEventListener("resize", onResize);
    return () => {
      document.removeEventListener("mousedown", onDown);
      window.removeEventListener("resize", onResize);
    };
  }, [open]);

  // The menu empties when the window widens enough for every item.
  useEffect(() => {
    if (items.length === 0) setOpen(false);
  }, [items.length]);

  const onTriggerKey = (e: KeyboardEvent) => {
    if (e.key === "ArrowDown" || e.key === "ArrowUp") {
      e.preventDefault();
      openAt(e.key === "ArrowDown" ? 0 : items.length - 1);
    }
  };
  const onMenuKey = (e: KeyboardEvent) => {
    if (e.key === "Escape") {
      // Only the menu closes: a dialog or screen behind keeps its own Escape.
      e.preventDefault();
      e.stopPropagation();
      close(true);
    } else if (e.key === "Tab") {
      close(false);
    } else {
      const next = moveActive(e.key, active, items.length, false);
      if (next !== null) {
        e.preventDefault();
        setActive(next);
      }
    }
  };

  return (
    <li className="nav-more" ref={buttonRef}>
      <button
        ref={triggerRef}
        type="button"
        className="nav-item"
        aria-haspopup="menu"
        aria-expanded={open}
        aria-controls={open ? menuId : undefined}
        aria-label={flagged ? "More, some needing attention" : "More"}
        onClick={() => (open ? close(false) : openAt(0))}
        onKeyDown={onTriggerKey}
      >
        <span className="nav-label">More</span>
        {flagged && <span className="nav-flag" aria-hidden="true" />}
        <Icon name="down" size={14} />
      </button>
      {open && items.length > 0 && (
        <ul ref={menuRef} id={menuId} className="nav-more-menu" role="menu" onKeyDown={onMenuKey}>
          {items.map((item, i) => (
            <li key={item.key} role="none">
              <button
                type="button"
                role="menuitem"
                className={item.task ? "nav-more-item task" : "nav-more-item"}
                aria-label={navItemName(item)}
                tabIndex={i === active ? 0 : -1}
                onMouseMove={() => i !== active && setActive(i)}
                onClick={() => {
                  close(true);
                  onPick(item.key);
                }}
              >
                <Icon name={item.icon} />
                <span className="nav-label">{item.label}</span>
                <NavMark item={item} />
              </button>
            </li>
          ))}
        </ul>
      )}
    </li>
  );
}

/** An item's count of things needing attention, or the check of a task done. */
export function NavMark({ item }: { item: NavItem }) {
  if (item.badge) return <span className="nav-badge num">{item.badge}</span>;
  if (!item.task || !item.done) return null;
  return (
    <span className="nav-done">
      <Icon name="check" size={14} />
    </span>
  );
}
