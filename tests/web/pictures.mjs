// Pictures of the battle window, compared region by region and pixel by pixel.
import { readFileSync } from 'node:fs';
import { PNG } from 'pngjs';

export const SLOT_TOP = [16, 120, 216, 312, 408, 504];

// The regions drawn from the game's surfaces, in window pixels: the board, the
// column's six portraits inside their borders, and the panel's portrait above
// the name that overlaps its last rows.
export const SURFACE_REGIONS = [
  { name: 'P', x: 112, y: 8, w: 481, h: 576 },
  ...SLOT_TOP.map((top, k) => ({ name: `magoz${k}`, x: 41, y: top + 9, w: 32, h: 40 })),
  { name: 'icona', x: 657, y: 9, w: 32, h: 31 },
];

export function readPng(source) {
  return PNG.sync.read(typeof source === 'string' ? readFileSync(source) : source);
}

// How many pixels of `region` differ in colour between two pictures, and the first one.
export function differences(a, b, region) {
  let count = 0;
  let first = null;
  for (let y = region.y; y < region.y + region.h; ++y)
    for (let x = region.x; x < region.x + region.w; ++x) {
      const i = (y * a.width + x) * 4, j = (y * b.width + x) * 4;
      if (a.data[i] !== b.data[j] || a.data[i + 1] !== b.data[j + 1] || a.data[i + 2] !== b.data[j + 2]) {
        ++count;
        first ??= { x, y, page: [...a.data.subarray(i, i + 3)], runner: [...b.data.subarray(j, j + 3)] };
      }
    }
  return { count, first };
}
