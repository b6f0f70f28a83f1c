// A stand-in back end for component tests: answers each command from a table of replies or
// functions; a command without an entry fails with the back end's kind of message.
export type Answer = unknown | ((args: Record<string, unknown>) => unknown);

export function installBridge(answers: Record<string, Answer>, sent: string[] = []): string[] {
  window.__corvane__ = {
    invoke: (command, args) => {
      sent.push(command);
      if (!(command in answers)) return Promise.reject(`${command} failed`);
      const a = answers[command];
      try {
        return Promise.resolve(typeof a === "function" ? a(args) : a);
      } catch (e) {
        return Promise.reject(String(e));
      }
    },
  };
  return sent;
}
