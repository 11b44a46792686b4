// A battle recorded by the desktop game, chosen in the page with ?replay, plays
// to the state (and the pictures) that the runner reaches from the same file.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before, test } from 'node:test';
import { servedPage } from './browser.mjs';
import { SURFACE_REGIONS, differences, readPng } from './pictures.mjs';
import { bothDumps } from './play.mjs';
import { runScript } from './runner.mjs';

const fixture = join(dirname(fileURLToPath(import.meta.url)), 'fixtures', 'desktop_battle.zvs');
const recorded = readFileSync(fixture, 'utf8');
// The moment the recording ends: the sum of its advances.
const end = [...recorded.matchAll(/^advance (\d+)$/gm)].reduce((t, m) => t + Number(m[1]), 0);

// A recording's commands, each with its time.
function timed(text) {
  let t = 0;
  const out = [];
  for (const line of text.split('\n')) {
    if (line.startsWith('advance ')) t += Number(line.slice(8));
    else if (line !== '' && !line.startsWith('#')) out.push(`${t} ${line}`);
  }
  return out;
}

const site = servedPage();
let scratch;
before(() => {
  scratch = mkdtempSync(join(tmpdir(), 'zv-replay-'));
});
after(() => {
  rmSync(scratch, { recursive: true, force: true });
});

test('a desktop recording replays in the page to the runner\'s state and pictures', async () => {
  const page = await site.chromium.context.newPage();
  await page.setViewportSize({ width: 800, height: 700 });
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto(`${site.server.url}index.html?replay&scale=1`);
  await page.setInputFiles('#replay-file', fixture);
  await page.waitForFunction(() => window.zorvalis?.ready === true);
  // The player's presses wait while the recording plays.
  await page.mouse.click(112 + 240, 8 + 300);
  await page.waitForFunction((t) => window.zorvalis.now() >= t, end + 500,
    { timeout: end + 60000, polling: 200 });
  const { page: dump, recording } = await bothDumps(page);
  const now = JSON.parse(dump).time_ms;
  const shot = readPng(await page.screenshot({ clip: { x: 0, y: 0, width: 750, height: 592 } }));
  await page.close();
  assert.deepEqual(errors, []);

  const picture = join(scratch, 'runner.png');
  const runner = runScript(`${recorded}advance ${now - end}\ndump\nscreenshot ${picture}\n`).trim();
  assert.equal(dump, runner);
  assert.deepEqual(timed(recording), timed(recorded), 'the page recorded the replay alone');
  const expected = readPng(picture);
  for (const region of SURFACE_REGIONS)
    assert.deepEqual(differences(shot, expected, region), { count: 0, first: null }, region.name);
});
