import { useEffect, useState } from "react";
import { ToastHost } from "./components/Toasts";
import { setNaming } from "./naming/naming";
import { installUiScaleKeys } from "./prefs/uiScale";
import { ChooseProgram } from "./screens/choose/ChooseProgram";
import { MainMenu } from "./screens/menu/MainMenu";
import { installSettingsHook } from "./screens/menu/settings.data";
import { GameShell } from "./screens/shell/GameShell";
import { shellData, type SaveState } from "./screens/shell/GameShell.data";

// The root of the interface: the Main Menu with no save open, Choose a Program for a save
// without a program, else the in-game shell.
export function App() {
  const [state, setState] = useState<SaveState | null>(null);

  // The stored UI scale applies from the first frame; Ctrl/Cmd +, - and 0 change it.
  useEffect(() => installUiScaleKeys(), []);
  useEffect(() => installSettingsHook(), []);

  setNaming(state?.naming ?? null);

  const leave = () => {
    const clear = () => setState(null);
    shellData.closeSave().then(clear, clear);
  };

  if (!state) return <MainMenu onOpen={setState} />;
  if (state.user_program_id === null)
    return <ChooseProgram state={state} onChosen={setState} onExit={leave} />;
  return (
    <ToastHost>
      <GameShell key={state.save_id} state={state} onExit={leave} />
    </ToastHost>
  );
}
