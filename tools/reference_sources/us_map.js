#!/usr/bin/env node
// Writes the area code finder's map: data/areacodes/us_map.svg, the states
// drawn from the Census Bureau's boundaries (npm package us-atlas, its
// pre-projected Albers TopoJSON with Alaska and Hawaii inset), and
// data/areacodes/map_areas.csv, where each of the window's 52 clickable
// areas lies: over a point well inside its state, or for a state too small
// to hold one, in a labelled box out in the Atlantic with a line to it.
// Run once at development time; the build only copies the two files.
//
// usage: NODE_PATH=<folder with node_modules> tools/reference_sources/us_map.js data/milescodes data/areacodes
'use strict';
const fs = require('fs');
const path = require('path');
const topojson = require('topojson-client');
const us = require('us-atlas/states-albers-10m.json');

const [statesFolder, outFolder] = process.argv.slice(2);
const kScale = 0.8;           // map units to window pixels
const kBox = [40, 20];        // an area: 600 x 300 twips
const kFits = 14;             // map units from the point to the nearest border for a box to sit inside
const kWidth = 975, kHeight = 610;

// The window's areas by index (the second Wyoming area is index 13).
const kAreas = ['WA', 'MT', 'ND', 'MN', 'SD', 'WY', 'ID', 'OR', 'CA', 'NV', 'UT', 'AZ', 'CO', 'WY', 'WI', 'MI', 'NE',
  'IA', 'IL', 'IN', 'TX', 'NM', 'KS', 'OK', 'MO', 'AR', 'LA', 'MS', 'KY', 'TN', 'AL', 'HI', 'AK', 'OH', 'NH', 'VT',
  'ME', 'NY', 'PA', 'WV', 'VA', 'NC', 'SC', 'GA', 'FL', 'DC', 'MD', 'DE', 'NJ', 'CT', 'RI', 'MA'];

const codeOf = {};
for (const line of fs.readFileSync(path.join(statesFolder, 'states.csv'), 'utf8').trim().split('\n').slice(1)) {
  const [code, name] = line.split(',');
  codeOf[name] = code;
}

const ringArea = (r) => r.reduce((a, p, i) => { const q = r[(i + 1) % r.length]; return a + p[0] * q[1] - q[0] * p[1]; }, 0) / 2;
const polygonsOf = (g) => (g.type === 'Polygon' ? [g.coordinates] : g.coordinates);
function inside(pt, poly) {
  let c = false;
  for (const ring of poly)
    for (let i = 0, j = ring.length - 1; i < ring.length; j = i++) {
      const [xi, yi] = ring[i], [xj, yj] = ring[j];
      if ((yi > pt[1]) !== (yj > pt[1]) && pt[0] < ((xj - xi) * (pt[1] - yi)) / (yj - yi) + xi) c = !c;
    }
  return c;
}
function edgeDistance(pt, poly) {
  let best = Infinity;
  for (const ring of poly)
    for (let i = 0, j = ring.length - 1; i < ring.length; j = i++) {
      const [ax, ay] = ring[j], [bx, by] = ring[i];
      const dx = bx - ax, dy = by - ay, len = dx * dx + dy * dy;
      const t = len ? Math.max(0, Math.min(1, ((pt[0] - ax) * dx + (pt[1] - ay) * dy) / len)) : 0;
      best = Math.min(best, Math.hypot(pt[0] - ax - t * dx, pt[1] - ay - t * dy));
    }
  return best;
}
// The point of `poly` farthest from its borders, within [x0, x1] (a grid search, refined twice).
function deepPoint(poly, x0, x1) {
  const ys = poly[0].map((p) => p[1]);
  let box = [x0, Math.min(...ys), x1, Math.max(...ys)], best = null;
  for (let round = 0; round < 3; round++) {
    const n = 40, sx = (box[2] - box[0]) / n, sy = (box[3] - box[1]) / n;
    for (let i = 0; i <= n; i++)
      for (let j = 0; j <= n; j++) {
        const pt = [box[0] + i * sx, box[1] + j * sy];
        if (!inside(pt, poly)) continue;
        const d = edgeDistance(pt, poly);
        if (!best || d > best.d) best = { pt, d };
      }
    box = [best.pt[0] - 2 * sx, best.pt[1] - 2 * sy, best.pt[0] + 2 * sx, best.pt[1] + 2 * sy];
  }
  return best;
}

const states = {};
for (const f of topojson.feature(us, us.objects.states).features) {
  const code = codeOf[f.properties.name];
  if (!code) continue;  // territories
  const polys = polygonsOf(f.geometry);
  const main = polys.reduce((a, b) => (Math.abs(ringArea(b[0])) > Math.abs(ringArea(a[0])) ? b : a));
  const xs = main[0].map((p) => p[0]);
  states[code] = { feature: f, main, x0: Math.min(...xs), x1: Math.max(...xs) };
}
if (Object.keys(states).length !== 51) throw new Error('expected 51 states');

// Each area's point inside its state; Wyoming's two areas take its west and east halves.
const anchors = kAreas.map((code, index) => {
  const s = states[code];
  if (code !== 'WY') return deepPoint(s.main, s.x0, s.x1);
  const mid = (s.x0 + s.x1) / 2;
  return index === 5 ? deepPoint(s.main, s.x0, mid) : deepPoint(s.main, mid, s.x1);
});
// Boxes of the small states stand in a column out in the Atlantic, in the order of their latitude.
const calloutX = 948;
const small = kAreas.map((c, i) => i).filter((i) => anchors[i].d < kFits && kAreas[i] !== 'HI');
small.sort((a, b) => anchors[a].pt[1] - anchors[b].pt[1]);
const boxAt = {};
let y = 232;  // south of Cape Cod, the column stands clear of the coast
for (const i of small) {
  y = Math.max(y, anchors[i].pt[1]);
  boxAt[i] = [calloutX, y];
  y += kBox[1] / kScale + 6;
}

const f1 = (v) => Math.round(v * 10) / 10;
const pathOf = (g) => polygonsOf(g).map((poly) => poly.map((r) => 'M' + r.map((p) => `${f1(p[0])},${f1(p[1])}`).join('L') + 'Z').join('')).join('');
const svg = [];
svg.push(`<svg xmlns="http://www.w3.org/2000/svg" width="${kWidth * kScale}" height="${kHeight * kScale}" viewBox="0 0 ${kWidth} ${kHeight}">`);
svg.push('<!-- US states from the Census Bureau cartographic boundaries (public domain), through us-atlas -->');
for (const [code, s] of Object.entries(states))
  svg.push(`<path id="${code}" d="${pathOf(s.feature.geometry)}" fill="#f3eddc" stroke="#6b6457" stroke-width="0.8"/>`);
svg.push('<g font-family="Arial" font-size="12" font-weight="bold" fill="#2b2b2b" text-anchor="middle">');
kAreas.forEach((code, i) => {
  if (i === 13) return;  // one label for Wyoming
  const [ax, ay] = anchors[i].pt;
  if (boxAt[i]) {
    const [bx, by] = boxAt[i];
    svg.push(`<line x1="${f1(ax)}" y1="${f1(ay)}" x2="${bx - 16}" y2="${f1(by)}" stroke="#f3eddc" stroke-width="1.2"/>`);
    svg.push(`<circle cx="${f1(ax)}" cy="${f1(ay)}" r="1.6" fill="#2b2b2b"/>`);
    svg.push(`<rect x="${bx - 16}" y="${f1(by - 9)}" width="32" height="18" rx="3" fill="#f3eddc" stroke="#6b6457" stroke-width="0.8"/>`);
    svg.push(`<text x="${bx}" y="${f1(by + 4.5)}">${code}</text>`);
  } else {
    const wy = code === 'WY' ? [(anchors[5].pt[0] + anchors[13].pt[0]) / 2, (anchors[5].pt[1] + anchors[13].pt[1]) / 2] : [ax, ay];
    svg.push(`<text x="${f1(wy[0])}" y="${f1(wy[1] + 4.5)}">${code}</text>`);
  }
});
svg.push('</g>');
// The globe for the other countries, out in the Gulf of Mexico.
const globe = [690, 572], r = 26;
svg.push(`<g id="GLOBE" stroke="#2f5d8a" stroke-width="1.4" fill="none"><circle cx="${globe[0]}" cy="${globe[1]}" r="${r}" fill="#cfe3f3"/>`);
svg.push(`<ellipse cx="${globe[0]}" cy="${globe[1]}" rx="${r / 2}" ry="${r}"/><line x1="${globe[0]}" y1="${globe[1] - r}" x2="${globe[0]}" y2="${globe[1] + r}"/>`);
svg.push(`<line x1="${globe[0] - r}" y1="${globe[1]}" x2="${globe[0] + r}" y2="${globe[1]}"/><path d="M${globe[0] - r * 0.87},${globe[1] - r / 2}H${globe[0] + r * 0.87}M${globe[0] - r * 0.87},${globe[1] + r / 2}H${globe[0] + r * 0.87}"/></g>`);
svg.push('</svg>');
fs.mkdirSync(outFolder, { recursive: true });
fs.writeFileSync(path.join(outFolder, 'us_map.svg'), svg.join('\n') + '\n');

const px = (v) => Math.round(v * kScale);
const rows = ['Index,Tag,Left,Top,AnchorX,AnchorY'];
kAreas.forEach((code, i) => {
  const [cx, cy] = boxAt[i] || anchors[i].pt;
  rows.push([i, code, px(cx) - kBox[0] / 2, px(cy) - kBox[1] / 2, px(anchors[i].pt[0]), px(anchors[i].pt[1])].join(','));
});
rows.push(['-1', 'GLOBE', px(globe[0]) - px(r), px(globe[1]) - px(r), px(globe[0]), px(globe[1])].join(','));
fs.writeFileSync(path.join(outFolder, 'map_areas.csv'), rows.join('\n') + '\n');
console.log(`map ${kWidth * kScale}x${kHeight * kScale}, ${small.length} areas in boxes: ${small.map((i) => kAreas[i]).join(' ')}`);
