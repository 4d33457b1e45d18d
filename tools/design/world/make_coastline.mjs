// SPDX-License-Identifier: GPL-3.0-or-later
// Writes land.txt, the coastline the design generator draws on the world map.
//
// The map is only 241 x 125 pixels, so Natural Earth's 1:110m land is already far
// finer than a pixel: thinning it here keeps the data file small enough to read
// and review, and keeps the generator free of any JSON or TopoJSON handling.
//
// Run it where world-atlas and topojson-client are installed (outside the repository):
//   mkdir /tmp/atlas && cd /tmp/atlas && npm install world-atlas topojson-client
//   node /path/to/tools/design/world/make_coastline.mjs > /path/to/tools/design/world/land.txt

import { createRequire } from 'node:module';
import path from 'node:path';

// Resolve the packages from the folder the script runs in, not from the repository.
const require = createRequire(path.join(process.cwd(), 'package.json'));
const topojson = require('topojson-client');
const land = require('world-atlas/land-110m.json');

const min_step_degrees = 0.5;
// One map pixel is 360/241 by 180/125 degrees; an island under about three pixels
// would be nothing but a black dot of outline.
const pixel_area = (360 / 241) * (180 / 125);
const min_ring_area = 3 * pixel_area;

function ring_area(ring) {
    let sum = 0;
    for (let i = 0, j = ring.length - 1; i < ring.length; j = i++)
        sum += (ring[j][0] - ring[i][0]) * (ring[j][1] + ring[i][1]);
    return Math.abs(sum) / 2;
}

function thin(ring) {
    const kept = [ring[0]];
    for (const point of ring.slice(1)) {
        const last = kept[kept.length - 1];
        if (Math.hypot(point[0] - last[0], point[1] - last[1]) >= min_step_degrees)
            kept.push(point);
    }
    return kept;
}

// Antarctica's ring runs along the coast and closes across the antimeridian a few
// degrees short of the pole; on a flat map that would leave a strip of sea under it.
function close_over_pole(ring) {
    if (!ring.some(([, lat]) => lat < -80))
        return ring;
    for (let i = 1; i < ring.length; ++i) {
        if (Math.abs(ring[i][0] - ring[i - 1][0]) > 180) {
            const from = ring[i - 1][0] > 0 ? 180 : -180;
            return [...ring.slice(0, i), [from, -90], [-from, -90], ...ring.slice(i)];
        }
    }
    return ring;
}

// Rings that cross the antimeridian (eastern Russia, Fiji) jump from +180 to -180;
// drawn flat, that jump is a line across the whole map. Unwrap such a ring into
// one continuous run of longitudes, then cut it into the part on each side.
function clip_to_half(ring, keep) {
    const clipped = [];
    for (let i = 0; i < ring.length; ++i) {
        const from = ring[(i + ring.length - 1) % ring.length];
        const to = ring[i];
        const from_in = keep(from[0]);
        const to_in = keep(to[0]);
        if (from_in !== to_in) {
            const t = (180 * Math.sign(from[0] + to[0]) - from[0]) / (to[0] - from[0]);
            clipped.push([from[0] + t * (to[0] - from[0]), from[1] + t * (to[1] - from[1])]);
        }
        if (to_in)
            clipped.push(to);
    }
    return clipped;
}

function split_at_antimeridian(ring) {
    const unwrapped = [ring[0]];
    for (const [lon, lat] of ring.slice(1)) {
        const last = unwrapped[unwrapped.length - 1][0];
        unwrapped.push([lon + 360 * Math.round((last - lon) / 360), lat]);
    }
    if (unwrapped.every(([lon]) => lon >= -180 && lon <= 180))
        return [ring];
    const east = unwrapped.some(([lon]) => lon > 180);
    const inside = clip_to_half(unwrapped, east ? (lon) => lon <= 180 : (lon) => lon >= -180);
    const beyond = clip_to_half(unwrapped, east ? (lon) => lon >= 180 : (lon) => lon <= -180)
                       .map(([lon, lat]) => [lon - 360 * Math.sign(lon), lat]);
    return [inside, beyond];
}

const lines = ['# Natural Earth 1:110m land, public domain, simplified',
               '# (world-atlas land-110m.json, thinned by make_coastline.mjs)',
               '# One ring per block, "lon lat" per line; rings inside others are lakes.'];
for (const feature of topojson.feature(land, land.objects.land).features) {
    const polygons = feature.geometry.type === 'Polygon' ? [feature.geometry.coordinates]
                                                         : feature.geometry.coordinates;
    for (const polygon of polygons) {
        for (const raw of polygon) {
            const thinned = thin(raw);
            const is_polar = thinned.some(([, lat]) => lat < -80);
            const rings = is_polar ? [close_over_pole(thinned)] : split_at_antimeridian(thinned);
            for (const ring of rings) {
                if (ring.length < 3 || ring_area(ring) < min_ring_area)
                    continue;
                lines.push('');
                let previous = '';
                for (const [lon, lat] of ring) {
                    // Rounding can leave neighbours equal, and -0.0 reads oddly.
                    const line = `${(lon + 0).toFixed(1)} ${(lat + 0).toFixed(1)}`.replaceAll('-0.0', '0.0');
                    if (line !== previous)
                        lines.push(line);
                    previous = line;
                }
            }
        }
    }
}
process.stdout.write(lines.join('\n') + '\n');
