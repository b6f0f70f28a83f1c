// The program's money: read-only as "Finances", editable as the budget phase's "Budget" screen,
// where the sliders save themselves, facilities are built and assistants hired and released.
import { isolated } from "../../format/textDirection";
import { useCallback, useEffect, useRef, useState, type ReactNode } from "react";
import { StatTile, Tiles } from "../../charts/tiles";
import { useToast } from "../../components/Toasts";
import { FrameBody, Page, PageHeader, Section } from "../../components/frame";
import { ErrorText, Skeleton } from "../../components/states";
import { formatMoney } from "../../format/numbers";
import { AllocationSection } from "./AllocationSection";
import { BooksTable, SeasonChart } from "./BooksSections";
import { BoostersSection } from "./BoostersSection";
import { CashPanel } from "./CashPanel";
import { AffordableNote, FacilitiesTable } from "./FacilitiesTable";
import {
  financesData,
  type Books,
  type Facility,
  type Forecast,
  type StaffRow,
} from "./Finances.data";
import {
  allocationChanged,
  budgetDirty,
  gateFigures,
  moneyLeft,
  revenueLines,
  savedAllocation,
  shouldAutoSave,
  shownCostLines,
  type Allocation,
  type FacilityPreview,
} from "./financesMath";
import { StaffSection, type StaffView } from "./StaffSection";
import "./finances.css";

const forecastDelay = 60;
const saveDelay = 400;

export interface FinancesProps {
  eyebrow: ReactNode;
  actions: ReactNode;
  version: number;
  editable: boolean;
  onDirty?: (dirty: boolean) => void;
}

export function Finances({ eyebrow, actions, version, editable, onDirty }: FinancesProps) {
  const showToast = useToast();
  const [books, setBooks] = useState<Books | null>(null);
  const [sliders, setSliders] = useState<Allocation>({ development: 0, recruiting: 0 });
  const [forecast, setForecast] = useState<Forecast | null>(null);
  const [market, setMarket] = useState<StaffRow[] | null>(null);
  const [staffView, setStaffView] = useState<StaffView>("staff");
  const [preview, setPreview] = useState<FacilityPreview | null>(null);
  const [busy, setBusy] = useState<string | null>(null);
  const [error, setError] = useState<string | null>(null);

  const dirty = budgetDirty(editable, books, sliders);
  const dirtyNow = useRef(dirty);
  dirtyNow.current = dirty;

  // Books from a command replace the screen's; the sliders follow unless told to keep theirs.
  const takeBooks = useCallback((next: Books, keepSliders = false) => {
    setBooks(next);
    if (!keepSliders) setSliders(savedAllocation(next));
  }, []);

  useEffect(() => {
    let live = true;
    financesData.budget().then(
      (next) => live && takeBooks(next, dirtyNow.current),
      (e: unknown) => live && setError(String(e)),
    );
    return () => {
      live = false;
    };
  }, [version, takeBooks]);

  useEffect(() => {
    if (staffView !== "market" || market !== null) return;
    let live = true;
    financesData.coachMarket().then(
      (list) => live && setMarket(list),
      (e: unknown) => live && setError(String(e)),
    );
    return () => {
      live = false;
    };
  }, [staffView, market]);

  const hasBooks = books?.current != null;
  useEffect(() => {
    if (!hasBooks) return;
    let live = true;
    const timer = window.setTimeout(() => {
      financesData.forecast(sliders.development, sliders.recruiting).then(
        (f) => live && setForecast(f),
        () => {},
      );
    }, forecastDelay);
    return () => {
      live = false;
      window.clearTimeout(timer);
    };
  }, [sliders, hasBooks]);

  const autoSave = shouldAutoSave(editable, books, sliders);
  useEffect(() => {
    if (!autoSave) return;
    const timer = window.setTimeout(() => {
      // A saved reply is always taken, even after a newer move: its books are what the next
      // save is measured against.
      financesData.setAllocation(sliders.development, sliders.recruiting).then(
        (next) => takeBooks(next, true),
        (e: unknown) => setError(String(e)),
      );
    }, saveDelay);
    return () => window.clearTimeout(timer);
  }, [autoSave, sliders, takeBooks]);

  useEffect(() => {
    onDirty?.(dirty);
  }, [dirty, onDirty]);
  useEffect(() => () => onDirty?.(false), [onDirty]);

  const act = (key: string, command: () => Promise<Books>, done: (next: Books) => void) => {
    setBusy(key);
    setError(null);
    command()
      .then(
        (next) => {
          takeBooks(next);
          done(next);
        },
        (e: unknown) => setError(String(e)),
      )
      .finally(() => setBusy(null));
  };

  const title = editable ? "Budget" : "Finances";
  const header = <PageHeader eyebrow={eyebrow} title={title} actions={actions} />;
  if (!books)
    return (
      <FrameBody>
        <Page className="finances">
          {header}
          <ErrorText error={error} />
          {!error && <Skeleton />}
        </Page>
      </FrameBody>
    );

  const current = books.current;
  const saved = savedAllocation(books);
  const changed = allocationChanged(books, sliders);
  const left = moneyLeft(books, sliders);

  const facilityActions = {
    editable,
    reserves: books.reserves,
    gate: gateFigures(books),
    busy,
    preview,
    onPreview: setPreview,
    onBuild: (f: Facility) =>
      act(
        `build:${f.kind}`,
        () => financesData.startProject(f.kind),
        (next) => {
          setPreview(null);
          const built = next.facilities.find((x) => x.kind === f.kind);
          const [level, year] = built?.building ?? [f.level + 1, f.next?.ready_year ?? 0];
          showToast({
            title: `${f.label}: level ${level} under way`,
            body: `Opens ${year}`,
            tone: "good",
          });
        },
      ),
    onRenovate: (f: Facility) =>
      act(
        `renovate:${f.kind}`,
        () => financesData.renovate(f.kind),
        (next) => {
          setPreview(null);
          const built = next.facilities.find((x) => x.kind === f.kind);
          const year = built?.building?.[1] ?? f.renovation?.ready_year ?? 0;
          showToast({
            title: `${f.label}: renovation under way`,
            body: `Reopens ${year}`,
            tone: "good",
          });
        },
      ),
  };
  const staffActions = {
    editable,
    busy,
    onHire: (c: StaffRow) =>
      act(
        `hire:${c.id}`,
        () => financesData.hireCoach(c.id),
        () => {
          setMarket(null);
          showToast({
            title: `Hired ${isolated(c.name)}`,
            body: `${formatMoney(c.salary)} a year`,
            tone: "good",
          });
        },
      ),
    onRelease: (c: StaffRow) =>
      act(
        `release:${c.id}`,
        () => financesData.fireCoach(c.id),
        () => {
          setMarket(null);
          showToast({ title: `Released ${isolated(c.name)}` });
        },
      ),
  };

  return (
    <FrameBody>
      <Page className="finances">
        {header}
        <ErrorText error={error} />
        {current ? (
          <CashPanel
            books={books}
            current={current}
            sliders={sliders}
            left={left}
            preview={preview}
          />
        ) : (
          <Tiles columns={1}>
            <StatTile
              label="Reserves"
              value={formatMoney(books.reserves)}
              tone="team"
              numeric
              sub="First books close after the season"
            />
          </Tiles>
        )}
        {current && (
          <AllocationSection
            books={books}
            sliders={sliders}
            saved={saved}
            left={left}
            changed={changed}
            forecast={forecast}
            editable={editable}
            onChange={setSliders}
          />
        )}
        <Section
          label="Facilities"
          actions={
            editable ? (
              <AffordableNote facilities={books.facilities} reserves={books.reserves} />
            ) : undefined
          }
        >
          <FacilitiesTable facilities={books.facilities} actions={facilityActions} />
        </Section>
        <StaffSection
          books={books}
          market={market}
          view={staffView}
          onView={setStaffView}
          actions={staffActions}
        />
        {current && (
          <>
            <SeasonChart history={books.history} />
            <div className="finances-books">
              <Section label="Revenue">
                <BooksTable lines={revenueLines} current={current} previous={books.previous} />
                {books.grant !== null && (
                  <p className="muted">
                    {books.grant > 0
                      ? `University grant ${formatMoney(books.grant)} next season.`
                      : "University grant ended."}
                  </p>
                )}
              </Section>
              <Section label="Fixed costs">
                <BooksTable
                  lines={shownCostLines(current, books.previous)}
                  current={current}
                  previous={books.previous}
                  costs
                />
              </Section>
            </div>
          </>
        )}
        <BoostersSection books={books} />
      </Page>
    </FrameBody>
  );
}
