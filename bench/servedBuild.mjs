// Serves the interface of another build of ui/ (its dist folder) in place of the one embedded in
// corvane-serve, so one server can time two versions of the interface in turn.
import { existsSync, readFileSync } from "node:fs";
import { extname, join } from "node:path";

const types = { ".js": "text/javascript", ".css": "text/css", ".html": "text/html" };

/** Routes the page's requests for the interface to `dist`; the server still answers /invoke. */
export function serveBuild(page, serverUrl, dist) {
  return page.route(`${serverUrl}/**`, async (route) => {
    const path = new URL(route.request().url()).pathname;
    // The page as the server sends it (it adds its bridge), naming the other build's bundle.
    if (path === "/") {
      const own = readFileSync(join(dist, "index.html"), "utf8");
      const [js] = own.match(/\/index-[\w-]+\.js/);
      const [css] = own.match(/\/index-[\w-]+\.css/);
      const html = (await (await route.fetch()).text())
        .replace(/\/index-[\w-]+\.js/, js)
        .replace(/\/index-[\w-]+\.css/, css);
      return route.fulfill({ body: html, contentType: "text/html" });
    }
    const file = join(dist, path);
    if (path.startsWith("/invoke") || !existsSync(file)) return route.continue();
    const type = types[extname(file)] ?? "application/octet-stream";
    return route.fulfill({ body: readFileSync(file), contentType: type });
  });
}
