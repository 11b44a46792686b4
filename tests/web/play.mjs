// Playing the page as a player does: presses on the board's cells and clicks
// on the window's elements through the real pointer, at the page's scale.
import { runScript } from './runner.mjs';

export async function state(page) {
  return JSON.parse(await page.evaluate(() => window.zorvalis.dump()));
}

// The middle of cell (column, row) of the board, in board pixels.
export function cellMiddle(column, row) {
  return [32 * (column - 1) + 16, 32 * (row - 1) + 16];
}

// Presses the board at board pixel (x, y) with the real pointer.
export async function pressBoard(page, scale, [x, y]) {
  await page.mouse.click((112 + x + 0.5) * scale, (8 + y + 0.5) * scale);
}

export async function clickElement(page, id) {
  await page.click(`#${id}`);
}

// Holds the page's clock, then gives its dump and the runner's for the
// page's own recording (the runner's `dump` after the same commands).
export async function bothDumps(page) {
  await page.evaluate(() => window.zorvalis.hold());
  const [dump, recording] = await page.evaluate(() =>
    [window.zorvalis.dump(), window.zorvalis.recording()]);
  const runner = runScript(`${recording}dump\n`).trim();
  return { page: dump, runner, recording };
}
