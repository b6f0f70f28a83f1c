// The dialog in which the coach picks a face for his school's mountain, or a replacement.
import { relabelApart } from "../../naming/naming";
import { TitleLine } from "../../components/TitleLine";
import { useState } from "react";
import { Button } from "../../components/Button";
import { Modal } from "../../components/Modal";
import { SearchInput } from "../../components/inputs";
import { PosTag } from "../../components/badges";
import { EmptyState, ErrorText, Skeleton } from "../../components/states";
import { useLoad } from "../../components/useLoad";
import { formatTenth } from "../../format/numbers";
import { DataTable, type Column } from "../../tables/DataTable";
import { historyApi, type Face } from "./history.data";
import { careerYears, legacy, pickable, schoolLegacyTip, summaryLine } from "./rushmoreMath";

export function FacePicker({
  faces,
  replacing,
  onPick,
  onClose,
}: {
  faces: readonly Face[];
  replacing: Face | null;
  onPick: (candidate: Face) => Promise<unknown>;
  onClose: () => void;
}) {
  const { data, error } = useLoad(historyApi.candidates, "candidates");
  const [search, setSearch] = useState("");
  const [busy, setBusy] = useState<number | null>(null);
  const [pickError, setPickError] = useState<string | null>(null);

  const carve = (c: Face) => {
    setBusy(c.player_id);
    setPickError(null);
    onPick(c).catch((e: unknown) => {
      setPickError(String(e));
      setBusy(null);
    });
  };

  const columns: Column<Face>[] = [
    {
      key: "player",
      label: "Player",
      sort: (f) => f.name,
      render: (f) => (
        <span className="rushmore-pick-who">
          <strong>
            <bdi>{f.name}</bdi>
          </strong>
          <TitleLine className="faint" text={summaryLine(f, relabelApart)} wrap />
        </span>
      ),
    },
    { key: "pos", label: "Pos", width: 52, render: (f) => <PosTag position={f.position} /> },
    {
      key: "years",
      label: "Years",
      width: 76,
      sort: (f) => f.first,
      render: (f) => careerYears(f.first, f.last),
    },
    { key: "war", label: "WAR", align: "right", width: 60, render: (f) => formatTenth(f.war) },
    {
      key: "legacy",
      label: "Legacy",
      title: schoolLegacyTip,
      align: "right",
      width: 64,
      sort: (f) => f.score,
      render: (f) => legacy(f.score),
    },
    {
      key: "carve",
      label: "",
      width: 84,
      render: (f) => (
        <Button
          size="sm"
          variant="primary"
          busy={busy === f.player_id}
          disabled={busy !== null}
          onClick={() => carve(f)}
        >
          Carve
        </Button>
      ),
    },
  ];

  const shown = data ? pickable(data, faces, search) : [];
  return (
    <Modal label="Pick a face" className="rushmore-picker" onClose={onClose}>
      <h2 className="display">
        {replacing ? (
          <>
            Replace <bdi>{replacing.name}</bdi>
          </>
        ) : (
          "Pick a Face"
        )}
      </h2>
      <div className="toolbar">
        <SearchInput value={search} onChange={setSearch} placeholder="Player" />
        {data && <span className="muted">{data.length} eligible</span>}
      </div>
      <ErrorText error={error ?? pickError} />
      {data ? (
        shown.length > 0 ? (
          <DataTable compact columns={columns} rows={shown} rowKey={(f) => f.player_id} />
        ) : (
          <EmptyState title="No finished careers here yet" />
        )
      ) : (
        !error && <Skeleton rows={5} />
      )}
    </Modal>
  );
}
