// Writes the four shipped universes under data/universes/<id>/ (run by hand:
// `node universes.mjs`), each as the three files a universe folder holds: universe.json,
// conferences.csv and programs.csv. Places, coordinates and sizes come from
// data/cities.csv; everything else is drawn from a fixed seed, so a second run gives the
// same bytes.
//
//   builtin          Fictional D1: 310 fictional colleges named after regions, rivers and
//                    landmarks, in 31 conferences of 5 to 17
//   builtin-cities   300 Cities: the 300 largest places, one program each, 25 conferences of 12
//   builtin-fifty    The Fifty: one program per state in its largest city, 4 conferences
//   builtin-hundred  The Hundred: two per state ("Ohio" and "Ohio State"), 10 conferences of 10
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";

const require = createRequire(import.meta.url);
const Alea = require("alea");

const SEED = "corvane shipped universes v1";
const dataDir = new URL("../data/", import.meta.url);

// ---- The cities table ------------------------------------------------------------------

const cities = readFileSync(new URL("cities.csv", dataDir), "utf8")
  .trim()
  .split("\n")
  .slice(1)
  .map((line) => {
    const [city, state, lat, lon, , , population] = line.split(",");
    return { city, state, lat: Number(lat), lon: Number(lon), population: Number(population) };
  })
  .sort(
    (a, b) =>
      b.population - a.population || compareText(a.city, b.city) || compareText(a.state, b.state),
  );

const STATES = {
  AL: "Alabama",
  AK: "Alaska",
  AZ: "Arizona",
  AR: "Arkansas",
  CA: "California",
  CO: "Colorado",
  CT: "Connecticut",
  DE: "Delaware",
  FL: "Florida",
  GA: "Georgia",
  HI: "Hawaii",
  ID: "Idaho",
  IL: "Illinois",
  IN: "Indiana",
  IA: "Iowa",
  KS: "Kansas",
  KY: "Kentucky",
  LA: "Louisiana",
  ME: "Maine",
  MD: "Maryland",
  MA: "Massachusetts",
  MI: "Michigan",
  MN: "Minnesota",
  MS: "Mississippi",
  MO: "Missouri",
  MT: "Montana",
  NE: "Nebraska",
  NV: "Nevada",
  NH: "New Hampshire",
  NJ: "New Jersey",
  NM: "New Mexico",
  NY: "New York",
  NC: "North Carolina",
  ND: "North Dakota",
  OH: "Ohio",
  OK: "Oklahoma",
  OR: "Oregon",
  PA: "Pennsylvania",
  RI: "Rhode Island",
  SC: "South Carolina",
  SD: "South Dakota",
  TN: "Tennessee",
  TX: "Texas",
  UT: "Utah",
  VT: "Vermont",
  VA: "Virginia",
  WA: "Washington",
  WV: "West Virginia",
  WI: "Wisconsin",
  WY: "Wyoming",
};

function compareText(a, b) {
  return a < b ? -1 : a > b ? 1 : 0;
}

// Great-circle distance in kilometres.
function distanceKm(a, b) {
  const rad = Math.PI / 180;
  const dLat = (b.lat - a.lat) * rad;
  const dLon = (b.lon - a.lon) * rad;
  const h =
    Math.sin(dLat / 2) ** 2 +
    Math.cos(a.lat * rad) * Math.cos(b.lat * rad) * Math.sin(dLon / 2) ** 2;
  return 2 * 6371 * Math.asin(Math.sqrt(h));
}

const citiesOf = (state) => cities.filter((c) => c.state === state);

// ---- Shared drawing --------------------------------------------------------------------

const random = new Alea(SEED);
const pick = (list) => list[Math.floor(random() * list.length)];
const noise = (scale) => (random() + random() + random() - 1.5) * scale;

const NICKNAMES = [
  "Herons",
  "Foxes",
  "Rams",
  "Falcons",
  "Badgers",
  "Otters",
  "Comets",
  "Pioneers",
  "Rangers",
  "Hawks",
  "Bison",
  "Lynx",
  "Ospreys",
  "Mustangs",
  "Owls",
  "Wolves",
  "Kestrels",
  "Stags",
  "Pelicans",
  "Bobcats",
  "Cardinals",
  "Thunder",
  "Raptors",
  "Mariners",
  "Voyagers",
  "Coyotes",
  "Elk",
  "Cyclones",
  "Sentinels",
  "Lancers",
  "Gulls",
  "Ravens",
  "Panthers",
  "Mavericks",
  "Cranes",
  "Anglers",
  "Drovers",
  "Timberwolves",
  "Storm",
  "Blue Jays",
  "Grizzlies",
  "Wildcats",
  "Harriers",
  "Marlins",
  "Beacons",
  "Highlanders",
  "Bluebirds",
  "Foresters",
  "Pilots",
  "Miners",
  "Redtails",
  "Trailblazers",
  "Buckskins",
  "Thrashers",
  "Sidewinders",
  "Surge",
  "Nighthawks",
  "Boatmen",
  "Quarrymen",
  "Prospectors",
  "Pronghorns",
  "Sturgeon",
  "Tarpons",
  "Condors",
  "Wolverines",
  "Chargers",
  "Archers",
  "Clippers",
  "Riverhawks",
  "Ridgebacks",
];

const PRIMARY_COLORS = [
  "#7A1F2B",
  "#0B3D91",
  "#1E5631",
  "#5B2C83",
  "#C8102E",
  "#00558C",
  "#B35A00",
  "#2E2D88",
  "#006A4E",
  "#8A1538",
  "#003B5C",
  "#9E1B32",
  "#4B2E83",
  "#C4122F",
  "#00205B",
  "#154734",
  "#E35205",
  "#582C83",
  "#A6192E",
  "#005EB8",
  "#2D6A4F",
  "#862633",
  "#13294B",
  "#BA0C2F",
  "#00843D",
  "#6F263D",
  "#041E42",
  "#D25B14",
  "#3F2A56",
  "#0067A5",
];
const SECONDARY_COLORS = [
  "#FFFFFF",
  "#F2C75C",
  "#C5B783",
  "#A2AAAD",
  "#000000",
  "#FFB81C",
  "#E0E0D8",
  "#F4E8C1",
  "#8DC8E8",
  "#FFD100",
  "#B9975B",
  "#D9D9D6",
];

function colors() {
  return [pick(PRIMARY_COLORS), pick(SECONDARY_COLORS)];
}

// Spreads scores over [low, high] by rank: the best gets high, the worst low.
function prestigeByRank(items, score, low, high) {
  const order = [...items].sort((a, b) => score(a) - score(b));
  order.forEach((item, i) => {
    item.prestige = low + Math.round(((high - low) * i) / (order.length - 1));
  });
}

// Contiguous regions: bands of longitude, walked north to south and south to north in turn.
function serpentine(items, bands) {
  const byLon = [...items].sort((a, b) => a.lon - b.lon || b.lat - a.lat);
  const size = Math.ceil(byLon.length / bands);
  const out = [];
  for (let b = 0; b < bands; b++) {
    const band = byLon
      .slice(b * size, (b + 1) * size)
      .sort((x, y) => y.lat - x.lat || x.lon - y.lon);
    out.push(...(b % 2 === 0 ? band : band.reverse()));
  }
  return out;
}

function chunk(items, sizes) {
  const out = [];
  let at = 0;
  for (const size of sizes) {
    out.push(items.slice(at, at + size));
    at += size;
  }
  if (at !== items.length) throw new Error(`sizes cover ${at} of ${items.length}`);
  return out;
}

// Regions that name the conferences of the two large universes (more than either needs, so
// every group finds one near it).
const REGIONS = [
  ["CASC", "Cascade", 46.5, -121.5],
  ["REDWD", "Redwood", 40.5, -123.5],
  ["SIERRA", "Sierra", 37.5, -119.5],
  ["MESA", "Mesa", 34.0, -117.0],
  ["DESERT", "Desert", 33.5, -112.0],
  ["CANYON", "Canyon", 37.0, -111.5],
  ["PEAKS", "High Peaks", 45.0, -111.0],
  ["DIVIDE", "Continental Divide", 39.5, -105.5],
  ["BORDER", "Borderland", 32.0, -106.0],
  ["TALL", "Tallgrass", 39.0, -97.0],
  ["NWOODS", "North Woods", 46.5, -92.0],
  ["PRAIR", "Prairie", 42.0, -96.0],
  ["BLUE", "Bluebonnet", 30.5, -97.5],
  ["BEND", "Coastal Bend", 28.0, -97.0],
  ["BAYOU", "Bayou", 30.5, -91.5],
  ["DELTA", "Delta", 33.5, -90.5],
  ["OZARK", "Ozark", 36.5, -93.0],
  ["CORN", "Corn Belt", 41.5, -91.0],
  ["INLAKE", "Inland Lakes", 43.0, -85.0],
  ["WABASH", "Wabash Valley", 40.0, -87.0],
  ["RESERVE", "Western Reserve", 41.0, -82.0],
  ["BLUEGR", "Bluegrass", 37.5, -85.0],
  ["SMOKY", "Smoky Mountain", 35.5, -84.0],
  ["PIED", "Piedmont", 35.5, -80.0],
  ["LOWC", "Lowcountry", 32.5, -80.5],
  ["PENIN", "Peninsula", 28.0, -82.0],
  ["GSHORE", "Gulf Shore", 30.5, -87.5],
  ["CHES", "Chesapeake", 38.5, -77.0],
  ["ALLEG", "Allegheny", 40.5, -79.0],
  ["HUDSON", "Hudson Valley", 42.0, -74.5],
  ["GRANITE", "Granite", 43.5, -71.0],
  ["NLIGHT", "Northern Lights", 61.0, -150.0],
  ["ISLE", "Islands", 28.0, -123.0],
  ["SHORE", "Shoreline", 40.6, -74.3],
  ["MINUTE", "Minuteman", 42.3, -71.8],
  ["SPACE", "Space Coast", 28.3, -80.7],
  ["PANHAN", "Panhandle", 35.5, -101.5],
  ["BASIN", "Great Basin", 40.5, -116.5],
].map(([abbrev, base, lat, lon]) => ({ abbrev, base, lat, lon }));

function nameGroups(groups) {
  const centres = groups.map((group) => ({
    lat: group.reduce((s, p) => s + p.lat, 0) / group.length,
    lon: group.reduce((s, p) => s + p.lon, 0) / group.length,
  }));
  // Closest pair first, over all groups and regions still free.
  const pairs = centres.flatMap((centre, g) =>
    REGIONS.map((region, r) => ({ g, r, d: distanceKm(centre, region) })),
  );
  pairs.sort((a, b) => a.d - b.d || a.g - b.g || a.r - b.r);
  const names = new Array(groups.length);
  const taken = new Set();
  for (const { g, r } of pairs) {
    if (names[g] || taken.has(r)) continue;
    names[g] = REGIONS[r];
    taken.add(r);
  }
  return names;
}

// ---- Writing ---------------------------------------------------------------------------

function csvField(text) {
  const s = String(text);
  return /[",\n]/.test(s) ? `"${s.replaceAll('"', '""')}"` : s;
}
const csvLine = (fields) => fields.map(csvField).join(",") + "\n";

const DEFAULT_NAMING = {
  playoff: "National Tournament",
  series: "Championship Series",
  series_short: "Championship Series",
  series_trip: "Championship Series",
  finals: "National Finals",
  player_of_year: "Player of the Year",
  pitcher_of_year: "Pitcher of the Year",
  freshman_of_year: "Freshman of the Year",
  coach_of_year: "Coach of the Year",
  all_american: "All-National",
  all_conference: "All-Conference",
  gold_glove: "Fielding Award",
  silver_slugger: "Hitting Award",
};

function writeUniverse(id, name, naming, conferences, programs) {
  const folder = new URL(`universes/${id}/`, dataDir);
  mkdirSync(folder, { recursive: true });
  const meta = { name, naming: { ...DEFAULT_NAMING, ...naming } };
  writeFileSync(new URL("universe.json", folder), JSON.stringify(meta, null, 2) + "\n");
  writeFileSync(
    new URL("conferences.csv", folder),
    "abbrev,name\n" + conferences.map((c) => csvLine([c.abbrev, c.name])).join(""),
  );
  const lines = programs.map((p) =>
    csvLine([
      p.conference,
      p.school,
      p.nickname,
      p.city,
      p.state,
      p.lat.toFixed(3),
      p.lon.toFixed(3),
      p.prestige,
      p.primary,
      p.secondary,
    ]),
  );
  writeFileSync(
    new URL("programs.csv", folder),
    "conference,school,nickname,city,state,lat,lon,prestige,primary,secondary\n" + lines.join(""),
  );
  const prestiges = programs.map((p) => p.prestige);
  console.log(
    `${id}: ${programs.length} programs in ${conferences.length} conferences, ` +
      `prestige ${Math.min(...prestiges)}..${Math.max(...prestiges)}`,
  );
}

function program(conference, school, place, score) {
  const [primary, secondary] = colors();
  return {
    conference,
    school,
    nickname: pick(NICKNAMES),
    city: place.city,
    state: place.state,
    lat: place.lat,
    lon: place.lon,
    prestige: 0,
    primary,
    secondary,
    score,
  };
}

// ---- Fictional D1 ----------------------------------------------------------------------

// Regions, rivers and landmarks, each with the state its colleges stand in.
const FICTIONAL_PLACES = {
  AL: ["Tombigbee", "Cahaba", "Coosa", "Mobile Bay"],
  AK: ["Denali", "Yukon", "Kenai"],
  AZ: ["Mogollon", "Sonoran", "Verde Valley", "Painted Desert"],
  AR: ["Petit Jean", "White River"],
  CA: [
    "Mount Shasta",
    "Klamath",
    "Tehachapi",
    "Big Sur",
    "Sequoia",
    "Tahoe",
    "San Joaquin",
    "Mojave",
    "Salinas Valley",
    "Russian River",
    "Owens Valley",
    "Coast Range",
  ],
  CO: ["Pikes Peak", "San Juan", "Front Range", "Gunnison", "Yampa"],
  CT: ["Housatonic", "Quinebaug", "Naugatuck"],
  DE: ["Brandywine", "Delmarva"],
  FL: [
    "Suwannee",
    "Everglades",
    "Okeechobee",
    "Apalachicola",
    "Emerald Coast",
    "Withlacoochee",
    "Caloosahatchee",
    "Biscayne",
  ],
  GA: ["Chattahoochee", "Okefenokee", "Altamaha", "Ogeechee", "Flint River", "Sea Islands"],
  HI: ["Mauna Kea", "Windward"],
  ID: ["Snake River", "Sawtooth", "Clearwater", "Selway"],
  IL: [
    "Sangamon",
    "Illinois Valley",
    "Rock River",
    "Kankakee",
    "Fox Valley",
    "Shawnee Hills",
    "Embarras",
  ],
  IN: ["Tippecanoe", "Whitewater Valley", "Knobstone", "Limberlost"],
  IA: ["Cedar Valley", "Loess Hills", "Raccoon River", "Maquoketa"],
  KS: ["Flint Hills", "Smoky Hill", "Neosho", "Chikaskia"],
  KY: ["Green River", "Pennyrile", "Red River Gorge", "Big Sandy"],
  LA: ["Atchafalaya", "Pontchartrain", "Calcasieu", "Tensas"],
  ME: ["Penobscot", "Kennebec", "Katahdin"],
  MD: ["Patapsco", "Antietam", "Severn", "Catoctin"],
  MA: ["Berkshire", "Quabbin", "Nashoba", "Buzzards Bay"],
  MI: [
    "Saginaw Bay",
    "Keweenaw",
    "Au Sable",
    "Grand Traverse",
    "Manistee",
    "Pictured Rocks",
    "Thumb Coast",
  ],
  MN: ["Boundary Waters", "Iron Range", "Red Lake", "Root River", "Crow Wing"],
  MS: ["Yazoo", "Natchez Trace", "Pascagoula", "Big Black"],
  MO: ["Gasconade", "Current River", "Meramec", "Osage", "Bootheel"],
  MT: ["Bitterroot", "Flathead", "Yellowstone", "Beartooth"],
  NE: ["Platte", "Loup", "Sandhills", "Niobrara"],
  NV: ["Humboldt", "Ruby Mountains", "Truckee", "Black Rock"],
  NH: ["Monadnock", "White Mountains", "Winnipesaukee", "Pemigewasset"],
  NJ: ["Raritan", "Passaic", "Pine Barrens", "Palisades", "Barnegat"],
  NM: ["Pecos", "Rio Grande", "Sangre de Cristo", "Jornada", "Chama"],
  NY: [
    "Adirondack",
    "Catskill",
    "Finger Lakes",
    "Genesee",
    "Hudson Highlands",
    "Thousand Islands",
    "Chautauqua",
    "Montauk",
    "Taconic",
    "Ramapo",
  ],
  NC: ["Outer Banks", "Pamlico", "Yadkin", "Uwharrie", "Neuse", "Pisgah"],
  ND: ["Sheyenne", "Souris", "Killdeer"],
  OH: ["Maumee", "Cuyahoga", "Scioto", "Sandusky", "Olentangy", "Mad River", "Mahoning"],
  OK: ["Cimarron", "Canadian River", "Wichita Mountains", "Washita", "Arbuckle"],
  OR: ["Deschutes", "Crater Lake", "Rogue Valley", "Wallowa", "Siuslaw", "Owyhee"],
  PA: [
    "Monongahela",
    "Poconos",
    "Schuylkill",
    "Conestoga",
    "Laurel Highlands",
    "Kinzua",
    "Lackawanna",
    "Tioga",
  ],
  RI: ["Narragansett", "Blackstone"],
  SC: ["Santee", "Congaree", "Edisto", "Pee Dee", "Saluda"],
  SD: ["Badlands", "James River", "Big Sioux"],
  TN: ["Cumberland Plateau", "Chickamauga", "Obion", "Clinch River", "Duck River"],
  TX: [
    "Brazos",
    "Trans-Pecos",
    "Llano Estacado",
    "Guadalupe",
    "Nueces",
    "Big Thicket",
    "Hill Country",
    "Caprock",
    "Frio",
    "Neches",
    "Blanco",
    "Padre Island",
    "Concho Valley",
  ],
  UT: ["Wasatch", "Uinta", "Bonneville", "Red Rock", "Sevier"],
  VT: ["Lamoille", "Otter Creek", "Winooski"],
  VA: ["Rappahannock", "Blue Ridge", "Shenandoah Valley", "Appomattox", "Chincoteague", "Rivanna"],
  WA: ["Rainier", "Okanogan", "Palouse", "Skagit", "Chelan", "Hoh River", "Methow"],
  WV: ["Kanawha", "Greenbrier", "New River Gorge", "Tygart"],
  WI: ["Driftless", "Apostle Islands", "Wolf River", "Kettle Moraine", "Chequamegon"],
  WY: ["Bighorn", "Wind River", "Tetons", "Powder River"],
};
const COLLEGE_FORMS = [
  "{} State",
  "{} College",
  "University of {}",
  "{} Tech",
  "{} University",
  "{} Christian",
  "{} Polytechnic",
  "{} Wesleyan",
];
// Conference sizes of Fictional D1, 5 to 17, 310 in all.
const FICTIONAL_SIZES = [
  12, 9, 9, 8, 10, 12, 11, 7, 13, 10, 9, 12, 6, 12, 10, 8, 11, 17, 9, 10, 12, 5, 13, 6, 11, 10, 9,
  14, 7, 10, 8,
];

function fictionalD1() {
  const total = 310;
  const sizes = FICTIONAL_SIZES;
  const used = new Set();
  const schools = [];
  const places = Object.entries(FICTIONAL_PLACES).flatMap(([state, names]) =>
    names.map((n) => [n, state]),
  );
  for (let form = 0; schools.length < total; form++) {
    for (let i = 0; i < places.length && schools.length < total; i++) {
      const [base, state] = places[i];
      const school = COLLEGE_FORMS[(form + i) % COLLEGE_FORMS.length].replace("{}", base);
      // A college stands in one of its state's larger towns not yet taken.
      const choices = citiesOf(state)
        .filter((c) => !used.has(c))
        .slice(0, 12);
      const place = pick(choices);
      used.add(place);
      schools.push(program("", school, place, Math.log(place.population) + noise(6)));
    }
  }
  const groups = chunk(serpentine(schools, 6), sizes);
  const regions = nameGroups(groups);
  const conferences = regions.map((r) => ({ abbrev: r.abbrev, name: `${r.base} Conference` }));
  groups.forEach((group, g) => group.forEach((p) => (p.conference = regions[g].abbrev)));
  const programs = groups.flat();
  prestigeByRank(programs, (p) => p.score, 8, 92);
  writeUniverse("builtin", "Fictional D1", {}, conferences, programs);
}

// ---- 300 Cities ------------------------------------------------------------------------

function threeHundredCities() {
  // Boroughs and inner suburbs of a larger chosen place are left out, so each program is a city
  // of its own.
  const chosen = [];
  for (const c of cities) {
    if (chosen.length === 300) break;
    if (!(c.state in STATES)) continue;
    if (chosen.some((o) => distanceKm(o, c) < 15)) continue;
    chosen.push(c);
  }
  // Place names repeat between states; the larger place keeps the plain name.
  const seen = new Set();
  const schools = chosen.map((c) => {
    const key = c.city.toLowerCase();
    const school = seen.has(key) ? `${c.city} (${c.state})` : c.city;
    seen.add(key);
    return program("", school, c, Math.log(c.population) + noise(2));
  });
  const groups = chunk(serpentine(schools, 5), Array(25).fill(12));
  const regions = nameGroups(groups);
  const conferences = regions.map((r) => ({
    abbrev: `${r.abbrev}M`,
    name: `${r.base} Metro Conference`,
  }));
  groups.forEach((group, g) => group.forEach((p) => (p.conference = conferences[g].abbrev)));
  const programs = groups.flat();
  prestigeByRank(programs, (p) => p.score, 8, 92);
  writeUniverse(
    "builtin-cities",
    "300 Cities",
    {
      series: "Metro Series",
      series_short: "Metro Series",
      series_trip: "Metro Series",
      finals: "Metro Finals",
      all_american: "All-Metro",
    },
    conferences,
    programs,
  );
}

// ---- The Fifty and The Hundred -----------------------------------------------------------

const statePopulation = (state) => citiesOf(state).reduce((s, c) => s + c.population, 0);

function theFifty() {
  const conferences = [
    ["LIB", "Liberty Conference", ["ME", "NH", "VT", "MA", "RI", "CT", "NY", "NJ", "PA"]],
    [
      "HEART",
      "Heartland Conference",
      ["OH", "IN", "IL", "MI", "WI", "MN", "IA", "MO", "ND", "SD", "NE", "KS"],
    ],
    [
      "MAG",
      "Magnolia Conference",
      [
        "DE",
        "MD",
        "VA",
        "WV",
        "NC",
        "SC",
        "GA",
        "FL",
        "KY",
        "TN",
        "AL",
        "MS",
        "AR",
        "LA",
        "OK",
        "TX",
      ],
    ],
    [
      "FRONT",
      "Frontier Conference",
      ["MT", "ID", "WY", "CO", "NM", "AZ", "UT", "NV", "CA", "OR", "WA", "AK", "HI"],
    ],
  ];
  const programs = conferences.flatMap(([abbrev, , states]) =>
    states.map((s) =>
      program(abbrev, STATES[s], citiesOf(s)[0], Math.log(statePopulation(s)) + noise(1.5)),
    ),
  );
  prestigeByRank(programs, (p) => p.score, 8, 92);
  writeUniverse(
    "builtin-fifty",
    "The Fifty",
    {
      series: "Fifty Classic",
      series_short: "Classic",
      series_trip: "Classic",
      finals: "Classic Finals",
      all_american: "All-Fifty",
    },
    conferences.map(([abbrev, name]) => ({ abbrev, name })),
    programs,
  );
}

function theHundred() {
  const conferences = [
    ["SUN", "Sun Country Conference", ["AZ", "NM", "NV", "UT", "CO"]],
    ["RED", "Red River Conference", ["TX", "OK", "AR", "LA", "MO"]],
    ["GULF", "Gulf Coast Conference", ["FL", "AL", "MS", "GA", "TN"]],
    ["EMPIRE", "Empire Conference", ["NY", "NJ", "PA", "WV", "CT"]],
    ["LAKES", "Great Lakes Conference", ["MI", "OH", "IN", "IL", "KY"]],
    ["TIDE", "Tidewater Conference", ["VA", "NC", "SC", "MD", "DE"]],
    ["PACRIM", "Pacific Rim Conference", ["CA", "OR", "WA", "AK", "HI"]],
    ["YANKEE", "Yankee Conference", ["ME", "NH", "VT", "MA", "RI"]],
    ["NSTAR", "North Star Conference", ["MN", "WI", "IA", "NE", "KS"]],
    ["PLAINS", "High Plains Conference", ["MT", "WY", "ID", "ND", "SD"]],
  ];
  const programs = conferences.flatMap(([abbrev, , states]) =>
    states.flatMap((s) => {
      const [first, ...rest] = citiesOf(s);
      // The second school stands in another city, not a borough or suburb of the first.
      const second = rest.find((c) => distanceKm(first, c) > 40);
      const base = Math.log(statePopulation(s));
      return [
        program(abbrev, STATES[s], first, base + noise(1.5)),
        program(abbrev, `${STATES[s]} State`, second, base + noise(1.5) - 0.6),
      ];
    }),
  );
  prestigeByRank(programs, (p) => p.score, 6, 92);
  writeUniverse(
    "builtin-hundred",
    "The Hundred",
    {
      series: "Century Series",
      series_short: "Century Series",
      series_trip: "Century Series",
      finals: "Century Finals",
      all_american: "All-Century",
    },
    conferences.map(([abbrev, name]) => ({ abbrev, name })),
    programs,
  );
}

fictionalD1();
threeHundredCities();
theFifty();
theHundred();
