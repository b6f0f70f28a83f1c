// Serves a test page of this folder (its HTML file and the module it loads) with Vite and opens it
// in headless Chromium, gathering the page's console errors and warnings, its page errors and
// failed requests. Usage: const { page, problems, close } = await openPage("index.html");
import { createRequire } from "node:module";
import { existsSync } from "node:fs";
import { readFile } from "node:fs/promises";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, "../../..");
const ui = path.join(repo, "ui");
const requireUi = createRequire(path.join(ui, "package.json"));
const load = async (name) => import(pathToFileURL(requireUi.resolve(name)).href);

export async function openPage(file, viewport = { width: 1400, height: 900 }) {
  const { createServer } = await load("vite");
  const react = (await load("@vitejs/plugin-react")).default;
  const playwright = await load("playwright-core");
  const chromium = playwright.chromium ?? playwright.default.chromium;

  const browserPath =
    process.env.CHROMIUM ??
    ["/usr/bin/chromium", "/usr/bin/chromium-browser", "/usr/bin/google-chrome"].find(existsSync);
  if (!browserPath) {
    console.error("FAIL: no Chromium found (set CHROMIUM)");
    process.exit(1);
  }

  // The page lives outside ui/, whose packages its bare imports need: the server is
  // rooted in ui/ (so React is pre-bundled from there) and hands out this page at "/".
  const servePage = {
    name: "toolkit-page",
    configureServer(server) {
      server.middlewares.use(async (req, res, next) => {
        const at = req.url.split("?")[0];
        if (at !== "/" && at !== "/index.html") return next();
        const html = (await readFile(path.join(here, file), "utf8")).replace(
          /\.\/(\w+\.tsx)/,
          `/@fs${here}/$1`,
        );
        res.setHeader("Content-Type", "text/html");
        res.end(await server.transformIndexHtml("/", html));
      });
    },
  };
  const server = await createServer({
    configFile: false,
    root: ui,
    logLevel: "error",
    plugins: [react(), servePage],
    server: { host: "127.0.0.1", port: 0, strictPort: false, fs: { allow: [repo] }, hmr: false },
    optimizeDeps: {
      noDiscovery: true,
      include: [
        "react",
        "react-dom",
        "react-dom/client",
        "react/jsx-runtime",
        "react/jsx-dev-runtime",
      ],
    },
  });
  await server.listen();
  const url = server.resolvedUrls.local[0];

  const browser = await chromium.launch({ executablePath: browserPath, args: ["--no-sandbox"] });
  const page = await browser.newPage({ viewport });
  const problems = [];
  page.on("console", (m) => {
    if (m.type() === "error" || m.type() === "warning")
      problems.push(`console ${m.type()}: ${m.text()}`);
  });
  page.on("pageerror", (e) => problems.push(`page error: ${e.message}`));
  page.on("response", (r) => {
    if (r.status() >= 400) problems.push(`HTTP ${r.status()} for ${r.url()}`);
  });
  const close = async () => {
    await browser.close();
    await server.close();
  };
  return { page, url, problems, close };
}
