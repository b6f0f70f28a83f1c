// The map of the United States, turned into drawing paths once when the interface loads, and the
// projection that places towns on it (the atlas is already projected into the same frame).
import { geoAlbersUsa, geoPath } from "d3-geo";
import { feature, mesh } from "topojson-client";
import type { GeometryCollection, Topology } from "topojson-specification";
import atlas from "us-atlas/states-albers-10m.json";

export const MAP_WIDTH = 975;
export const MAP_HEIGHT = 610;

const topology = atlas as unknown as Topology<{
  states: GeometryCollection;
  nation: GeometryCollection;
}>;
const flat = geoPath();

export const landPath = flat(feature(topology, topology.objects.nation)) ?? "";
export const borderPath = flat(mesh(topology, topology.objects.states, (a, b) => a !== b)) ?? "";

const projection = geoAlbersUsa()
  .scale(1300)
  .translate([MAP_WIDTH / 2, MAP_HEIGHT / 2]);

/** Frame position of a longitude and latitude, or none outside the three regions. */
export function project(lon: number, lat: number): [number, number] | null {
  return projection([lon, lat]);
}
