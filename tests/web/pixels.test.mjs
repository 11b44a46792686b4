// The board and the portraits in the page are the very pixels that the
// scenario runner photographs for the same battle at the same moment.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { openPage, servedPage } from './browser.mjs';
import { SURFACE_REGIONS, differences, readPng } from './pictures.mjs';
import { runScript } from './runner.mjs';

const site = servedPage();
let scratch;
before(() => {
  scratch = mkdtempSync(join(tmpdir(), 'zv-pixels-'));
});
after(() => {
  rmSync(scratch, { recursive: true, force: true });
});

function runnerPicture(seed, at) {
  const file = join(scratch, `runner-${seed}-${at}.png`);
  runScript(`seed ${seed}\nadvance ${at}\nscreenshot ${file}\n`);
  return readPng(file);
}

// The moment of the load, the first frames, the selection blink and the trap
// animation under way, and a minute in.
const CASES = [[1, 0], [1, 10], [7, 1000], [42, 4321], [2026, 60000]];

for (const [seed, at] of CASES) {
  test(`seed ${seed} at ${at} ms: board and portraits as the runner draws them`, async () => {
    const { page, errors } = await openPage(site.chromium.context, site.server.url,
      `?seed=${seed}&at=${at}&scale=1`);
    const shot = readPng(await page.screenshot({ clip: { x: 0, y: 0, width: 750, height: 592 } }));
    await page.close();
    assert.deepEqual(errors, []);
    const expected = runnerPicture(seed, at);
    for (const region of SURFACE_REGIONS)
      assert.deepEqual(differences(shot, expected, region), { count: 0, first: null }, region.name);
  });
}
