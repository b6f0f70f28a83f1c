// The pager under a paged table: rows per page, an optional status, and the page steps.
import type { ReactNode } from "react";
import { Button } from "../../components/Button";
import { Segmented } from "../../components/inputs";

export const perPageChoices = ["25", "50", "100"] as const;
export type PerPage = (typeof perPageChoices)[number];

export function Pager({
  perPage,
  onPerPage,
  page,
  pages,
  onPage,
  status,
}: {
  perPage: PerPage;
  onPerPage: (perPage: PerPage) => void;
  page: number;
  pages: number;
  onPage: (page: number) => void;
  status?: ReactNode;
}) {
  const step = (label: string, to: number, disabled: boolean) => (
    <Button size="sm" variant="quiet" disabled={disabled} onClick={() => onPage(to)}>
      {label}
    </Button>
  );
  return (
    <div className="toolbar pager">
      <Segmented
        size="sm"
        label="Rows per page"
        value={perPage}
        onChange={onPerPage}
        options={perPageChoices.map((p) => ({ value: p, label: p }))}
      />
      {status}
      {step("First page", 0, page === 0)}
      {step("Previous page", page - 1, page === 0)}
      <span className="num">
        Page {page + 1} of {pages}
      </span>
      {step("Next page", page + 1, page >= pages - 1)}
      {step("Last page", pages - 1, page >= pages - 1)}
    </div>
  );
}
