import { defineConfig, type Plugin } from "vite";
import react from "@vitejs/plugin-react";
// @ts-expect-error: plain ESM build script without type declarations
import { iconPng, faviconIco } from "./scripts/icons.mjs";

// Adds the rasterised icons to the build output beside the vector one from public/.
function appIcons(): Plugin {
  return {
    name: "corvane-app-icons",
    apply: "build",
    generateBundle() {
      this.emitFile({ type: "asset", fileName: "app-icon.png", source: iconPng(192) });
      this.emitFile({ type: "asset", fileName: "favicon.ico", source: faviconIco() });
    },
  };
}

export default defineConfig({
  plugins: [react(), appIcons()],
  // The files sit at the site root: the embedded store keys them by "/name". The bundle is read
  // from the executable, never downloaded, so one large chunk costs nothing; the limit (in kB)
  // only flags a bundle grown well past today's 1 MB.
  build: { assetsDir: "", outDir: "dist", emptyOutDir: true, chunkSizeWarningLimit: 2048 },
  server: { port: 1420, strictPort: true },
});
