// A player's portrait, drawn from the face record of his key: cap and jersey in
// the school's colours, ageing with the class year.
import { useId, useMemo, type ReactNode } from "react";
import { makeFace, type Face } from "./makeFace";
import { graphemes } from "../format/cut";
import { defaultFaceColors, faceColors, mixHex, type FaceColors } from "./faceColors";
import {
  beardOutline,
  bulgedPath,
  cropBox,
  faceDims,
  faceOutline,
  jawBand,
  n1,
  showsBeard,
  smoothPath,
  type FaceDims,
} from "./faceGeometry";

export interface PlayerFaceProps {
  faceKey: string;
  colors?: { primary: string; secondary: string } | null;
  mark?: string;
  year?: number;
  size?: number;
  crop?: "bust" | "head";
  backdrop?: boolean;
  detail?: "simple" | "full";
  className?: string;
  title?: string;
}

const MIRROR = "matrix(-1 0 0 1 200 0)";
const P = (...parts: (string | number)[]) =>
  parts.map((p) => (typeof p === "number" ? n1(p) : p)).join(" ");

/** Draws its children once for the left side and once mirrored about the axis. */
function Both({ children }: { children: ReactNode }) {
  return (
    <>
      <g>{children}</g>
      <g transform={MIRROR}>{children}</g>
    </>
  );
}

const freckleSpots: readonly [number, number][] = [
  [-15, 9],
  [-11, 12],
  [-18, 13],
  [-8, 10],
  [-13, 16],
  [8, 10],
  [11, 12],
  [15, 9],
  [18, 13],
  [13, 16],
  [-3, 8],
  [3, 8],
];

function hairBehind(f: Face, d: FaceDims, c: FaceColors, full: boolean): ReactNode {
  const { W, J, K } = d;
  switch (f.hairStyle) {
    case "short":
    case "buzz": {
      const out = f.hairStyle === "short" ? 4 : 2;
      return (
        <Both>
          <path
            d={P(
              "M",
              100 - W + 3,
              82,
              "L",
              100 - W - out,
              83,
              "Q",
              100 - W - out - 0.5,
              93,
              100 - W + 1,
              99,
              "Z",
            )}
            fill={c.hair}
          />
        </Both>
      );
    }
    case "flow":
      return (
        <Both>
          <path
            d={P(
              "M",
              100 - K + 3,
              82,
              "C",
              100 - K - 6,
              100,
              100 - K - 5,
              128,
              100 - J - 7,
              152,
              "L",
              100 - J + 3,
              147,
              "C",
              100 - W + 2,
              124,
              100 - W + 3,
              102,
              100 - W + 5,
              84,
              "Z",
            )}
            fill={c.hair}
          />
          <path
            d={P("M", 100 - K, 92, "C", 100 - K - 3, 110, 100 - K - 2, 130, 100 - J - 4, 148)}
            stroke={c.hairDark}
            strokeWidth={1.2}
            fill="none"
          />
          {full && (
            <path
              d={P("M", 100 - K + 3, 90, "C", 100 - K + 1, 108, 100 - K + 2, 126, 100 - J - 1, 144)}
              stroke={c.hairLight}
              strokeWidth={0.8}
              fill="none"
              opacity={0.7}
            />
          )}
        </Both>
      );
    case "curls": {
      const pts: [number, number][] = [
        [100 - W + 4, 80],
        [100 - W - 5, 82],
        [100 - W - 8, 92],
        [100 - W - 7, 104],
        [100 - W - 2, 112],
        [100 - W + 3, 104],
      ];
      return (
        <Both>
          <path d={bulgedPath(pts)} fill={c.hair} />
        </Both>
      );
    }
    case "locs":
      return (
        <Both>
          {Array.from({ length: 5 }, (_, i) => {
            const x = 100 - W - 3 + i * 4.2;
            const line = P("M", x, 82, "L", x - 1, 82 + 62 - 7 * i);
            return (
              <g key={i}>
                <path
                  d={line}
                  stroke={c.hair}
                  strokeWidth={4.6}
                  strokeLinecap="round"
                  fill="none"
                />
                {full && (
                  <path
                    d={line}
                    stroke={c.hairDark}
                    strokeWidth={1.2}
                    strokeDasharray="2 3"
                    fill="none"
                  />
                )}
              </g>
            );
          })}
        </Both>
      );
  }
}

function Eye({
  d,
  c,
  f,
  full,
  clip,
}: {
  d: FaceDims;
  c: FaceColors;
  f: Face;
  full: boolean;
  clip: string;
}) {
  const { eyeX: x, eyeY: e, eyeW: w, eyeH: h, squeeze: q } = d;
  const p = 2.1 * h * (1 - 0.3 * q);
  const m = 1.35 * h * (1 - 0.75 * q);
  const ir = Math.min(3.3, 0.8 * h + 1.2);
  const g = f.glint;
  const outline = P(
    "M",
    x - w,
    e + 0.4,
    "Q",
    x - 0.5,
    e - p,
    x + w,
    e - 0.3,
    "Q",
    x + 0.5,
    e + m,
    x - w,
    e + 0.4,
    "Z",
  );
  return (
    <g>
      <clipPath id={clip}>
        <path d={outline} />
      </clipPath>
      <path d={outline} fill="#f2ece6" />
      <g clipPath={`url(#${clip})`}>
        <circle cx={n1(x + 0.8)} cy={n1(e - 0.3)} r={n1(ir)} fill={c.iris} />
        <circle cx={n1(x + 0.8)} cy={n1(e - 0.3)} r={n1(0.45 * ir)} fill="#0d0a09" />
        <path
          d={P(
            "M",
            x - w,
            e - 0.5 * h,
            "Q",
            x,
            e - 2.4 * h,
            x + w,
            e - 0.5 * h,
            "L",
            x + w,
            e - 12,
            "L",
            x - w,
            e - 12,
            "Z",
          )}
          fill={c.lashes}
          opacity={0.25}
        />
        <circle
          cx={n1(x + 1.2 + 1.3 * g)}
          cy={n1(e - 1.7 + 0.8 * g)}
          r={n1(0.6 + 0.35 * g)}
          fill="#fff"
          opacity={0.85}
        />
      </g>
      <path
        d={P("M", x - w - 0.8, e + 0.6, "Q", x - 0.5, e - p - 0.1, x + w + 0.6, e - 0.5)}
        stroke={c.lashes}
        strokeWidth={d.hooded || !full ? 2.4 : 1.7}
        strokeLinecap="round"
        fill="none"
      />
      {full && (
        <>
          <path
            d={P("M", x - w + 1, e - p - 1.6, "Q", x, e - p - 3.2, x + w - 0.5, e - p - 1.2)}
            stroke={c.shadow}
            strokeWidth={0.8}
            fill="none"
            opacity={0.7}
          />
          <path
            d={P("M", x - w + 1.5, e + 0.8 * m, "Q", x, e + m + 0.9, x + w - 1.5, e + 0.6 * m)}
            stroke={c.shadow}
            strokeWidth={0.6}
            fill="none"
            opacity={0.6}
          />
        </>
      )}
    </g>
  );
}

function Mouth({
  d,
  c,
  f,
  full,
  clip,
}: {
  d: FaceDims;
  c: FaceColors;
  f: Face;
  full: boolean;
  clip: string;
}) {
  const { mouthY: y, mouthW: M, noseY: n, noseW: nw, lift } = d;
  const [a, b] = d.corners;
  const open = f.expression === "grin";
  const lipMid = y - 1.2 + 0.6 * f.lips;
  const line = P(
    "M",
    100 - M,
    y - a,
    "Q",
    100 - 0.35 * M,
    lipMid,
    100,
    y - 0.2,
    "Q",
    100 + 0.35 * M,
    lipMid,
    100 + M,
    y - b,
  );
  const lineColor = mixHex(c.lips, "#1a0a08", 0.55);
  const crease = (side: 1 | -1) =>
    P(
      "M",
      100 + side * (nw + 1.2),
      n + 0.5,
      "Q",
      100 + side * (M + 3.2),
      y - 3 - 0.4 * lift,
      100 + side * (M + 1.6),
      y + 2 - 0.6 * lift,
    );
  const creases: (1 | -1)[] = open ? [-1, 1] : f.expression === "smirk" ? [a >= b ? -1 : 1] : [];
  const drop = 6 + 4 * f.lips;
  return (
    <g>
      {open ? (
        <>
          <path
            d={`${line}${P("Q", 100, y + 8 + 2.4 * f.lips, 100 - M, y - a, "Z")}`}
            fill="#2a0f0c"
          />
          <clipPath id={clip}>
            <path d={`${line}${P("Q", 100, y + 8 + 2.4 * f.lips, 100 - M, y - a, "Z")}`} />
          </clipPath>
          <rect
            x={n1(100 - M)}
            y={n1(y - 4)}
            width={n1(2 * M)}
            height={6.4}
            fill="#f1ece4"
            clipPath={`url(#${clip})`}
          />
          {full && (
            <path
              d={P(
                "M",
                100 - 0.3 * M,
                y - 4,
                "V",
                y + 2.4,
                "M",
                100 + 0.3 * M,
                y - 4,
                "V",
                y + 2.4,
              )}
              stroke="#cfc6b8"
              strokeWidth={0.5}
            />
          )}
          <path
            d={P(
              "M",
              100 - 0.72 * M,
              y + drop - 1,
              "Q",
              100,
              y + drop + 2 + 2 * f.lips,
              100 + 0.72 * M,
              y + drop - 1,
              "Q",
              100,
              y + drop + 0.6,
              100 - 0.72 * M,
              y + drop - 1,
              "Z",
            )}
            fill={c.lips}
          />
        </>
      ) : (
        <path
          d={P(
            "M",
            100 - 0.72 * M,
            y + 1 - (a > 0 ? 0.4 * a : 0),
            "Q",
            100,
            y + 4.5 + 2.8 * f.lips,
            100 + 0.72 * M,
            y + 1 - (b > 0 ? 0.4 * b : 0),
            "Q",
            100,
            y + 1.8,
            100 - 0.72 * M,
            y + 1 - (a > 0 ? 0.4 * a : 0),
            "Z",
          )}
          fill={c.lips}
        />
      )}
      <path d={line} stroke={lineColor} strokeWidth={1.4} strokeLinecap="round" fill="none" />
      {creases.map((s) => (
        <path
          key={s}
          d={crease(s)}
          stroke={c.shadow}
          strokeWidth={0.9}
          fill="none"
          opacity={0.45}
        />
      ))}
      {full && (
        <ellipse
          cx={100}
          cy={n1(y + 7 + 2.4 * f.lips + (open ? 1.5 : 0))}
          rx={n1(0.45 * M)}
          ry={1.5}
          fill={c.shadow}
          opacity={0.3}
        />
      )}
    </g>
  );
}

export function PlayerFace({
  faceKey,
  colors,
  mark = "",
  year = 2,
  size = 120,
  crop = "bust",
  backdrop = false,
  detail,
  className,
  title,
}: PlayerFaceProps) {
  const raw = useId();
  const id = "pf" + raw.replace(/[^a-zA-Z0-9_-]/g, "");
  const f = useMemo(() => makeFace(faceKey), [faceKey]);
  const full = (detail ?? (size <= 48 ? "simple" : "full")) === "full";
  const c = faceColors(f, colors ?? defaultFaceColors);
  const d = faceDims(f, year, !full);
  const { W, K, B, R, N } = d;
  const [cx, cy, cw, ch] = cropBox[crop];
  const beard = showsBeard(f, year) ? f.beard : null;
  const outline = smoothPath(faceOutline(d), true);
  const ids = {
    face: `${id}-face`,
    crown: `${id}-crown`,
    bg: `${id}-bg`,
    flare: `${id}-flare`,
    brim: `${id}-brim`,
    blur: `${id}-blur`,
    lens: `${id}-lens`,
    eye: `${id}-eye`,
    neck: `${id}-neck`,
    stub: `${id}-stub`,
  };
  const sideburnZ =
    f.hairStyle === "buzz" ? 96 : f.hairStyle === "locs" ? 92 : 99 + 8 * f.sideburns;
  const brimShift = 0.5 * R;
  const crown = P(
    "M",
    100 - K,
    86,
    "C",
    100 - K - 1,
    59,
    100 - 0.6 * K,
    47,
    100,
    47,
    "C",
    100 + 0.6 * K,
    47,
    100 + K + 1,
    59,
    100 + K,
    86,
    "Z",
  );
  const letters = graphemes(mark).length;
  const markSize = letters >= 3 ? 14 : letters === 2 ? 18 : 23;
  const backward = f.gear === "backward";

  return (
    <svg
      className={className ? `player-face ${className}` : "player-face"}
      width={size}
      height={size}
      viewBox={`${cx} ${cy} ${cw} ${ch}`}
      role={title ? "img" : undefined}
      aria-label={title}
      aria-hidden={title ? undefined : true}
    >
      <defs>
        <clipPath id={ids.face}>
          <path d={outline} />
        </clipPath>
        <clipPath id={ids.crown}>
          <path d={crown} />
        </clipPath>
        <linearGradient id={ids.brim} x1="0" x2="1" y1="0" y2="0">
          <stop offset="0" stopColor={mixHex(c.cap, "#ffffff", 0.28)} />
          <stop offset="0.5" stopColor={c.cap} />
          <stop offset="1" stopColor={c.capDark} />
        </linearGradient>
        <linearGradient id={ids.neck} x1="0" x2="0" y1="0" y2="1">
          <stop offset="0" stopColor={c.deepShadow} stopOpacity={0.55} />
          <stop offset="1" stopColor={c.deepShadow} stopOpacity={0} />
        </linearGradient>
        {backdrop && (
          <>
            <radialGradient
              id={ids.bg}
              gradientUnits="userSpaceOnUse"
              cx={100}
              cy={n1(cy + 0.32 * ch)}
              r={n1(0.78 * cw)}
            >
              <stop offset="0" stopColor={mixHex(c.backdrop, "#ffffff", 0.1)} />
              <stop offset="1" stopColor={mixHex(c.backdrop, "#000000", 0.62)} />
            </radialGradient>
            <radialGradient id={ids.flare}>
              <stop offset="0" stopColor="#fff" stopOpacity={0.32} />
              <stop offset="1" stopColor="#fff" stopOpacity={0} />
            </radialGradient>
          </>
        )}
        {full && (
          <filter id={ids.blur} x="-50%" y="-50%" width="200%" height="200%">
            <feGaussianBlur stdDeviation="1.6" />
          </filter>
        )}
        {full && (
          <pattern id={ids.stub} width="2.2" height="2.2" patternUnits="userSpaceOnUse">
            <circle cx="1.1" cy="1.1" r="0.35" fill={c.hairDark} opacity={0.5} />
          </pattern>
        )}
        {f.gear === "shades" && (
          <linearGradient id={ids.lens} x1="0" x2="1" y1="0" y2="1">
            <stop offset="0" stopColor="#4a5bdc" />
            <stop offset="1" stopColor="#6b2fa8" />
          </linearGradient>
        )}
      </defs>

      {backdrop && (
        <g>
          <rect x={cx} y={cy} width={cw} height={ch} fill={`url(#${ids.bg})`} />
          <ellipse
            cx={n1(cx + 0.12 * cw)}
            cy={n1(cy + 0.08 * ch)}
            rx={n1(0.3 * cw)}
            ry={n1(0.2 * ch)}
            fill={`url(#${ids.flare})`}
          />
          <ellipse
            cx={n1(cx + 0.88 * cw)}
            cy={n1(cy + 0.08 * ch)}
            rx={n1(0.3 * cw)}
            ry={n1(0.2 * ch)}
            fill={`url(#${ids.flare})`}
          />
          <ellipse
            cx={100}
            cy={cy + ch}
            rx={n1(0.6 * cw)}
            ry={n1(0.22 * ch)}
            fill="#000"
            opacity={0.25}
          />
        </g>
      )}

      <g transform={`rotate(${n1(d.tilt)} 100 150)`}>{hairBehind(f, d, c, full)}</g>

      <g>
        <path
          d={P(
            "M",
            100 - N,
            112,
            "C",
            100 - N,
            134,
            100 - N + 0.8,
            146,
            100 - N - 1,
            152,
            "Q",
            100 - N - 4,
            157,
            100 - N - 13,
            159.5,
            "L",
            100 - N - 13,
            190,
            "L",
            100 + N + 13,
            190,
            "L",
            100 + N + 13,
            159.5,
            "Q",
            100 + N + 4,
            157,
            100 + N + 1,
            152,
            "C",
            100 + N - 0.8,
            146,
            100 + N,
            134,
            100 + N,
            112,
            "Z",
          )}
          fill={mixHex(c.skin, c.shadow, 0.3)}
        />
        <rect
          x={n1(100 - N - 13)}
          y={n1(d.Y - 8)}
          width={n1(2 * N + 26)}
          height={24}
          fill={`url(#${ids.neck})`}
        />
        <path d={outline} fill={c.deepShadow} opacity={0.25} transform="translate(0 6)" />
        <path
          d={P(
            "M",
            100 + N - 4,
            120,
            "L",
            100 + N,
            120,
            "L",
            100 + N,
            152,
            "L",
            100 + N - 4,
            150,
            "Z",
          )}
          fill={c.shadow}
          opacity={0.35}
        />
      </g>

      <g>
        <path
          d={P(
            "M",
            100 - N - 14,
            162,
            "Q",
            100,
            150,
            100 + N + 14,
            162,
            "L",
            100 + N + 13,
            166,
            "Q",
            100,
            156,
            100 - N - 13,
            166,
            "Z",
          )}
          fill={c.cap}
          stroke={c.capDark}
          strokeWidth={0.8}
        />
        {f.gear === "chain" && (
          <>
            <path
              d={P("M", 100 - N - 1, 160, "Q", 100, 186, 100 + N + 1, 160)}
              stroke="#6b5420"
              strokeWidth={2.2}
              fill="none"
            />
            <path
              d={P("M", 100 - N - 1, 160, "Q", 100, 186, 100 + N + 1, 160)}
              stroke="#e2bf62"
              strokeWidth={1.2}
              fill="none"
              strokeDasharray={full ? "1.6 1" : undefined}
            />
          </>
        )}
        <path
          d={P(
            "M",
            100 - d.S - 14,
            210,
            "L",
            100 - d.S - 12,
            190,
            "C",
            100 - d.S - 6,
            172,
            100 - d.S + 22,
            163,
            100 - N - 13,
            160,
            "L",
            100,
            187,
            "L",
            100 + N + 13,
            160,
            "C",
            100 + d.S - 22,
            163,
            100 + d.S + 6,
            172,
            100 + d.S + 12,
            190,
            "L",
            100 + d.S + 14,
            210,
            "Z",
          )}
          fill={c.jerseyBody}
        />
        <Both>
          <path
            d={P(
              "M",
              100 - d.S - 12,
              190,
              "C",
              100 - d.S - 6,
              172,
              100 - d.S + 22,
              163,
              100 - N - 13,
              160,
              "L",
              100 - N - 8,
              168,
              "C",
              100 - d.S + 20,
              172,
              100 - d.S,
              182,
              100 - d.S - 4,
              200,
              "Z",
            )}
            fill={c.jerseyGrey}
            opacity={0.55}
          />
          {full && (
            <path
              d={P("M", 100 - d.S + 8, 166, "Q", 100 - d.S + 12, 186, 100 - d.S + 10, 210)}
              stroke={c.jerseyGrey}
              strokeWidth={0.8}
              fill="none"
            />
          )}
        </Both>
        <path
          d={P("M", 100 - N - 13, 160, "L", 100, 187, "L", 100 + N + 13, 160)}
          stroke={c.jerseyGrey}
          strokeWidth={4.5}
          fill="none"
        />
        <path
          d={P("M", 100 - N - 13, 160, "L", 100, 187, "L", 100 + N + 13, 160)}
          stroke={c.jerseyTrim}
          strokeWidth={2.4}
          fill="none"
        />
        <path d={P("M", 100, 187, "L", 100, 212)} stroke={c.jerseyGrey} strokeWidth={0.9} />
        <circle cx={101.8} cy={195} r={1.2} fill={c.jerseyGrey} />
        <circle cx={101.8} cy={204} r={1.2} fill={c.jerseyGrey} />
      </g>

      <g transform={`rotate(${n1(d.tilt)} 100 150)`}>
        <g transform={`translate(${n1(-0.4 * R)} 0)`}>
          <Both>
            <ellipse cx={n1(100 - W + 1)} cy={101} rx={6.5} ry={11} fill={c.skin} />
            <path
              d={P("M", 100 - W - 2.5, 94, "Q", 100 - W - 3.5, 104, 100 - W, 110)}
              stroke={c.shadow}
              strokeWidth={2}
              fill="none"
            />
            {full && (
              <ellipse
                cx={n1(100 - W + 0.5)}
                cy={102}
                rx={2.6}
                ry={5.5}
                fill={c.shadow}
                opacity={0.45}
              />
            )}
          </Both>
        </g>
        <path d={outline} fill={c.skin} />
        <g clipPath={`url(#${ids.face})`}>
          <path d={jawBand(d, 0)} fill={c.shadow} opacity={0.2} />
          <path d={jawBand(d, 0.45)} fill={c.shadow} opacity={0.2} />
          <Both>
            <path
              d={P(
                "M",
                100 - W - 1.5,
                79,
                "L",
                100 - W + 6.5,
                79,
                "C",
                100 - W + 6.2,
                88,
                100 - W + 4.6,
                sideburnZ - 5,
                100 - W + 3,
                sideburnZ,
                "Q",
                100 - W + 1.2,
                sideburnZ + 1.6,
                100 - W - 1.5,
                sideburnZ,
                "Z",
              )}
              fill={c.hair}
              opacity={f.hairStyle === "buzz" ? 0.5 : 1}
            />
          </Both>
          {beard && (
            <g>
              <path
                d={smoothPath(beardOutline(d), true)}
                fill={c.hair}
                opacity={f.hair >= 4 ? 0.3 : 0.18}
              />
              {full && <path d={smoothPath(beardOutline(d), true)} fill={`url(#${ids.stub})`} />}
            </g>
          )}
          {full && f.freckles && (
            <g fill="#8a4a2a" opacity={0.28}>
              {freckleSpots.map(([dx, dy], i) => (
                <circle key={i} cx={n1(100 + R + dx)} cy={n1(d.eyeY + dy)} r={0.75} />
              ))}
            </g>
          )}
          <rect
            x={0}
            y={40}
            width={200}
            height={n1(d.capShadowY - 40)}
            fill="#000"
            opacity={0.22}
          />
          {beard === "full" && (
            <g>
              <path d={jawBand(d, 0.3)} fill="#000" opacity={0.18} />
              <path d={smoothPath(beardOutline(d), true)} fill={c.hairLight} />
              {full && <path d={smoothPath(beardOutline(d), true)} fill={`url(#${ids.stub})`} />}
            </g>
          )}
        </g>

        <g transform={`translate(${n1(R)} 0)`}>
          <Both>
            <path
              d={(() => {
                const x = d.eyeX;
                const b = d.browY;
                const t = d.browT;
                const r = d.browR;
                const o = [x + 8, b + r];
                const s = [x - 8.5, b + 1.5 - 0.3 * r];
                const cc = [x - 1.5, b - 1.2 - 1.4 * f.browArch];
                return P(
                  "M",
                  o[0],
                  o[1] + 0.55 * t,
                  "Q",
                  cc[0],
                  cc[1] + 0.95 * t,
                  s[0],
                  s[1],
                  "Q",
                  cc[0],
                  cc[1] - 0.45 * t,
                  o[0],
                  o[1] - 0.5 * t,
                  "Z",
                );
              })()}
              fill={c.brows}
            />
          </Both>
          <g>
            <Eye d={d} c={c} f={f} full={full} clip={`${ids.eye}-l`} />
          </g>
          <g transform={MIRROR}>
            <Eye d={d} c={c} f={f} full={full} clip={`${ids.eye}-r`} />
          </g>
          {f.eyeBlack && (
            <Both>
              <rect
                x={n1(d.eyeX - d.eyeW)}
                y={n1(d.eyeY + 1.35 * d.eyeH + 2.5)}
                width={n1(2 * d.eyeW)}
                height={2.4}
                rx={0.8}
                fill="#111315"
                opacity={0.9}
              />
            </Both>
          )}
          <g transform={`translate(${n1(-0.65 * R)} 0)`}>
            {full && (
              <path
                d={P(
                  "M",
                  102.5,
                  d.eyeY - 2,
                  "C",
                  104,
                  d.eyeY + 7,
                  103 + 0.35 * d.noseW,
                  d.noseY - 9,
                  100 + 0.95 * d.noseW,
                  d.noseY - 2,
                )}
                stroke={c.shadow}
                strokeWidth={0.9}
                fill="none"
                opacity={0.5}
              />
            )}
            <ellipse
              cx={100}
              cy={n1(d.noseY + 2.4)}
              rx={n1(0.75 * d.noseW)}
              ry={1.9}
              fill={c.deepShadow}
              opacity={0.35}
            />
            <path
              d={P(
                "M",
                100 - d.noseW,
                d.noseY - 2.5,
                "Q",
                100 - d.noseW - 1.8,
                d.noseY + 1.8,
                100 - 0.4 * d.noseW,
                d.noseY + 1.2,
                "Q",
                100,
                d.noseY + 3,
                100 + 0.4 * d.noseW,
                d.noseY + 1.2,
                "Q",
                100 + d.noseW + 1.8,
                d.noseY + 1.8,
                100 + d.noseW,
                d.noseY - 2.5,
              )}
              stroke={c.deepShadow}
              strokeWidth={full ? 1.5 : 2}
              fill="none"
              strokeLinecap="round"
            />
            <circle cx={99} cy={n1(d.noseY - 2.5)} r={1.1} fill="#fff" opacity={0.22} />
          </g>
          <Mouth d={d} c={c} f={f} full={full} clip={`${id}-mouth`} />
          {(beard === "mustache" || beard === "goatee") && (
            <path
              d={P(
                "M",
                100 - d.mouthW - 1.5,
                d.mouthY + 0.5,
                "Q",
                100 - 0.7 * d.mouthW,
                d.noseY + 2,
                100,
                d.noseY + 3.2,
                "Q",
                100 + 0.7 * d.mouthW,
                d.noseY + 2,
                100 + d.mouthW + 1.5,
                d.mouthY + 0.5,
                "Q",
                100,
                d.mouthY - 2.6,
                100 - d.mouthW - 1.5,
                d.mouthY + 0.5,
                "Z",
              )}
              fill={c.hair}
            />
          )}
          {beard === "goatee" && (
            <path
              d={P(
                "M",
                100 - 0.6 * d.mouthW,
                d.mouthY + 3,
                "Q",
                100 - 0.75 * d.mouthW,
                d.Y - 1,
                100,
                d.Y + 1.5,
                "Q",
                100 + 0.75 * d.mouthW,
                d.Y - 1,
                100 + 0.6 * d.mouthW,
                d.mouthY + 3,
                "Q",
                100,
                d.mouthY + 5.5,
                100 - 0.6 * d.mouthW,
                d.mouthY + 3,
                "Z",
              )}
              fill={c.hair}
            />
          )}
        </g>

        <g>
          <path d={crown} fill={c.cap} />
          <g clipPath={`url(#${ids.crown})`}>
            <rect
              x={n1(100 + 0.45 * K)}
              y={40}
              width={K}
              height={50}
              fill={c.capDark}
              opacity={0.45}
            />
            <ellipse
              cx={n1(100 - 0.35 * K)}
              cy={58}
              rx={n1(0.35 * K)}
              ry={8}
              fill="#fff"
              opacity={0.14}
              filter={full ? `url(#${ids.blur})` : undefined}
            />
            {full && (
              <path
                d={P(
                  "M",
                  100,
                  47,
                  "Q",
                  100 - 0.45 * K,
                  58,
                  100 - 0.6 * K,
                  86,
                  "M",
                  100,
                  47,
                  "Q",
                  100 + 0.45 * K,
                  58,
                  100 + 0.6 * K,
                  86,
                )}
                stroke={c.capDark}
                strokeWidth={0.6}
                fill="none"
                opacity={0.7}
              />
            )}
          </g>
          <ellipse cx={n1(100 + 0.3 * R)} cy={47.8} rx={4.5} ry={1.8} fill={c.capDark} />
          <ellipse cx={n1(99.3 + 0.3 * R)} cy={47.3} rx={2} ry={0.6} fill="#fff" opacity={0.2} />
          {full && !backward && mark && (
            <g
              fontFamily="var(--font-num), sans-serif"
              fontWeight={900}
              fontStretch="75%"
              fontSize={markSize}
              textAnchor="middle"
            >
              <text
                x={n1(100.6 + 0.3 * R)}
                y={n1(74 + markSize * 0.1 + 0.8)}
                fill="#000"
                opacity={0.3}
                filter={`url(#${ids.blur})`}
              >
                {mark}
              </text>
              <text
                x={n1(100 + 0.3 * R)}
                y={n1(74 + markSize * 0.1)}
                fill={c.markFill}
                stroke={c.markOutline}
                strokeWidth={0.9}
                paintOrder="stroke"
              >
                {mark}
              </text>
            </g>
          )}
          {f.gear === "shades" && (
            <g transform={`translate(${n1(R)} 0)`}>
              <Both>
                <path
                  d={P("M", d.eyeX - d.eyeW - 2.5, d.eyeY - 1, "L", 100 - W - 1, d.eyeY - 3)}
                  stroke="#111"
                  strokeWidth={1.4}
                />
                <ellipse
                  cx={n1(d.eyeX)}
                  cy={n1(d.eyeY)}
                  rx={n1(d.eyeW + 2.6)}
                  ry={n1(d.eyeH + 2.6)}
                  fill={`url(#${ids.lens})`}
                  stroke="#111"
                  strokeWidth={0.8}
                />
              </Both>
              <path
                d={P(
                  "M",
                  d.eyeX + d.eyeW + 2.4,
                  d.eyeY - 1,
                  "Q",
                  100,
                  d.eyeY - 2.5,
                  200 - d.eyeX - d.eyeW - 2.4,
                  d.eyeY - 1,
                )}
                stroke="#111"
                strokeWidth={1.2}
                fill="none"
              />
            </g>
          )}
          {backward ? (
            <g>
              <path
                d={P("M", 100 - K, 84, "Q", 100, 91, 100 + K, 84)}
                stroke={c.capDark}
                strokeWidth={3}
                fill="none"
              />
              <path
                d={P(
                  "M",
                  91 + R,
                  87,
                  "L",
                  91 + R,
                  78,
                  "Q",
                  100 + R,
                  69,
                  109 + R,
                  78,
                  "L",
                  109 + R,
                  87,
                  "Z",
                )}
                fill={c.hair}
              />
              <rect x={n1(89.5 + R)} y={82.5} width={21} height={3.6} fill={c.capDark} />
              {full &&
                [94, 98, 102, 106].map((x) => (
                  <circle key={x} cx={n1(x + R)} cy={84.3} r={0.7} fill={c.cap} />
                ))}
            </g>
          ) : (
            <g transform={`translate(${n1(brimShift)} 0)`}>
              <path
                d={P(
                  "M",
                  100 - K - 10,
                  83,
                  "Q",
                  100,
                  82 + 2.6 * B,
                  100 + K + 10,
                  83,
                  "Q",
                  100,
                  79,
                  100 - K - 10,
                  83,
                  "Z",
                )}
                fill={c.underBrim}
              />
              {full && (
                <path
                  d={P("M", 100 - K - 4, 83.6, "Q", 100, 82 + 1.9 * B, 100 + K + 4, 83.6)}
                  stroke={c.cap}
                  strokeWidth={0.5}
                  strokeDasharray="1.2 1"
                  fill="none"
                  opacity={0.8}
                />
              )}
              <path
                d={P("M", 100 - K - 10, 83, "Q", 100, 82 + 2.6 * B, 100 + K + 10, 83)}
                stroke={c.capDark}
                strokeWidth={1.4}
                fill="none"
              />
              <path
                d={P("M", 100 - K - 10, 83, "Q", 100, 79, 100 + K + 10, 83)}
                stroke={`url(#${ids.brim})`}
                strokeWidth={2.4}
                fill="none"
                strokeLinecap="round"
              />
            </g>
          )}
        </g>
      </g>
    </svg>
  );
}
