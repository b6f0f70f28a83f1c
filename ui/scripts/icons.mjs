// Rasterises the application icon (public/app-icon.svg) into the sizes the app ships:
// the 192 px PNG, the 16/32/48 px favicon and the 32 x 32 RGBA window icon.
// As a script: `node scripts/icons.mjs window-icon OUT` writes the raw window-icon pixels.
import { readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { Resvg } from "@resvg/resvg-js";

export const iconSvgPath = join(
  dirname(fileURLToPath(import.meta.url)),
  "..",
  "public",
  "app-icon.svg",
);

function render(size) {
  const svg = readFileSync(iconSvgPath);
  return new Resvg(svg, { fitTo: { mode: "width", value: size } }).render();
}

export function iconPng(size) {
  return render(size).asPng();
}

// The window icon as straight (not premultiplied) RGBA rows, as GdkPixbuf expects.
export function iconRgba(size) {
  const pixels = Buffer.from(render(size).pixels);
  for (let i = 0; i < pixels.length; i += 4) {
    const a = pixels[i + 3];
    if (a > 0 && a < 255) {
      for (let c = 0; c < 3; c++)
        pixels[i + c] = Math.min(255, Math.round((pixels[i + c] * 255) / a));
    }
  }
  return pixels;
}

// An ICO container holding PNG images: a 6-byte header, one 16-byte entry per image, then the PNGs.
export function icoFromPngs(images) {
  const header = Buffer.alloc(6);
  header.writeUInt16LE(0, 0);
  header.writeUInt16LE(1, 2);
  header.writeUInt16LE(images.length, 4);
  const entries = [];
  let offset = 6 + 16 * images.length;
  for (const { size, png } of images) {
    const entry = Buffer.alloc(16);
    entry.writeUInt8(size >= 256 ? 0 : size, 0);
    entry.writeUInt8(size >= 256 ? 0 : size, 1);
    entry.writeUInt16LE(1, 4); // colour planes
    entry.writeUInt16LE(32, 6); // bits per pixel
    entry.writeUInt32LE(png.length, 8);
    entry.writeUInt32LE(offset, 12);
    offset += png.length;
    entries.push(entry);
  }
  return Buffer.concat([header, ...entries, ...images.map((i) => i.png)]);
}

export function faviconIco() {
  return icoFromPngs([16, 32, 48].map((size) => ({ size, png: iconPng(size) })));
}

if (process.argv[1] && fileURLToPath(import.meta.url) === process.argv[1]) {
  const [what, out] = process.argv.slice(2);
  if (what !== "window-icon" || !out) {
    console.error("usage: node scripts/icons.mjs window-icon OUT");
    process.exit(2);
  }
  writeFileSync(out, iconRgba(32));
}
