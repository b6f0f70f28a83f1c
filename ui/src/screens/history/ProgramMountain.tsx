// A program's compact mountain, drawn only when it has a face; a failure draws nothing.
import { useEffect, useState } from "react";
import { historyApi, type Face } from "./history.data";
import { Mountain } from "./Mountain";

export function ProgramMountain({
  programId,
  school,
  version,
}: {
  programId: number;
  school: string;
  version: number;
}) {
  const [faces, setFaces] = useState<Face[]>([]);
  useEffect(() => {
    let live = true;
    setFaces([]);
    historyApi.rushmore({ kind: "program", id: programId }).then(
      (r) => live && setFaces(r.faces),
      () => {},
    );
    return () => {
      live = false;
    };
  }, [programId, version]);
  if (faces.length === 0) return null;
  return <Mountain faces={faces} title={school} showSchool={false} compact />;
}
