// The Main Menu's backdrop: a ballpark seen from above, in feet, home plate at the origin.
const foulEnd = 233;
const wallRadius = 246;
const rubber = { x: 0, y: -60.5 };
const bases: ReadonlyArray<readonly [number, number]> = [
  [63.6, -63.6],
  [0, -127.3],
  [-63.6, -63.6],
];

// Fair ground: the wedge from home to the foul-line ends, closed by the wall's arc.
const fair = `M0 0 L${foulEnd} ${-foulEnd} A${wallRadius} ${wallRadius} 0 0 0 ${-foulEnd} ${-foulEnd} Z`;
const wall = `M${foulEnd} ${-foulEnd} A${wallRadius} ${wallRadius} 0 0 0 ${-foulEnd} ${-foulEnd}`;
const diamond = "M0 0 L63.6 -63.6 L0 -127.3 L-63.6 -63.6 Z";

export function Ballpark() {
  return (
    <svg
      className="ballpark"
      viewBox="-480 -420 800 450"
      preserveAspectRatio="xMidYMid slice"
      aria-hidden="true"
    >
      <defs>
        <pattern
          id="fld-check"
          width="56"
          height="56"
          patternUnits="userSpaceOnUse"
          patternTransform="rotate(45)"
        >
          <rect width="28" height="28" className="fld-cut" />
          <rect x="28" y="28" width="28" height="28" className="fld-cut" />
        </pattern>
        <pattern
          id="fld-bands"
          width="12"
          height="12"
          patternUnits="userSpaceOnUse"
          patternTransform="rotate(45)"
        >
          <rect width="6" height="12" className="fld-cut" />
        </pattern>
        <clipPath id="fld-fair">
          <path d={fair} />
        </clipPath>
      </defs>
      <rect x="-480" y="-420" width="800" height="450" className="fld-foul" />
      <path d={fair} className="fld-grass" />
      <path d={fair} fill="url(#fld-check)" />
      <g clipPath="url(#fld-fair)">
        <circle cx="0" cy="-154" r="238.5" className="fld-track" fill="none" strokeWidth="15" />
      </g>
      <path d={wall} className="fld-wall" fill="none" />
      <circle cx={rubber.x} cy={rubber.y} r="95" className="fld-dirt" />
      <path d={diamond} className="fld-grass" />
      <path d={diamond} fill="url(#fld-bands)" />
      <circle cx="0" cy="0" r="13" className="fld-dirt" />
      <circle cx={rubber.x} cy={rubber.y} r="9" className="fld-dirt" />
      {bases.map(([x, y]) => (
        <circle key={`d${x}`} cx={x} cy={y} r="11" className="fld-dirt" />
      ))}
      <path
        d={`M0 0 L${foulEnd} ${-foulEnd} M0 0 L${-foulEnd} ${-foulEnd}`}
        className="fld-chalk"
        fill="none"
      />
      <rect x="-3" y={rubber.y - 0.5} width="6" height="1" className="fld-chalk" />
      <rect x="-9.5" y="-5.5" width="7" height="11" className="fld-chalk" fill="none" />
      <rect x="2.5" y="-5.5" width="7" height="11" className="fld-chalk" fill="none" />
      <path d="M-1.4 -1.4 L1.4 -1.4 L1.4 0 L0 1.4 L-1.4 0 Z" className="fld-base" />
      {bases.map(([x, y]) => (
        <rect
          key={`b${x}`}
          x={x - 1.5}
          y={y - 1.5}
          width="3"
          height="3"
          className="fld-base"
          transform={`rotate(45 ${x} ${y})`}
        />
      ))}
    </svg>
  );
}
