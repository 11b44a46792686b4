// The page's budget: what is transferred before the first board (compressed,
// as a host that gzips serves it), how long after the page load the first
// board is drawn, and how much of a core the idle page takes. The figures are
// reported; the limits asserted here leave a wide margin for a loaded machine.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { openPage, servedPage } from './browser.mjs';
import { webDir } from './runner.mjs';

const site = servedPage();

test('the desktop game\'s faces, from the page\'s own files, their licences beside them', async () => {
  const { page, errors } = await openPage(site.chromium.context, site.server.url, '?seed=1&match&scale=1');
  const faces = await page.evaluate(async () => {
    await document.fonts.ready;
    const files = performance.getEntriesByType('resource').map((e) => new URL(e.name).pathname)
      .filter((p) => p.startsWith('/fonts/')).sort();
    const used = (id) => getComputedStyle(document.getElementById(id)).fontFamily.split(',')[0];
    return { files, name: used('Label5'), banner: used('match_banner'),
      ready: [...document.fonts].filter((f) => f.status === 'loaded')
        .map((f) => `${f.family} ${f.weight}`).sort() };
  });
  await page.close();
  assert.deepEqual(errors, []);
  assert.deepEqual(faces.files, ['/fonts/ComicNeue-Regular.woff2',
    '/fonts/LiberationSans-Bold.woff2', '/fonts/LiberationSans-Regular.woff2']);
  assert.deepEqual(faces.ready, ['Zorvalis Comic normal', 'Zorvalis Sans bold', 'Zorvalis Sans normal']);
  assert.equal(faces.name, '"Zorvalis Comic"');
  assert.equal(faces.banner, '"Zorvalis Sans"');
  for (const licence of ['fonts-comic-neue.copyright', 'fonts-liberation2.copyright'])
    assert.match(readFileSync(join(webDir, 'fonts', licence), 'utf8'), /SIL-OFL-1\.1/, licence);
});

test('first board: bytes transferred, time since the page load, idle processor', async (t) => {
  const { page, errors } = await openPage(site.chromium.context, site.server.url, '?seed=1&scale=1');
  const { bytes, files, firstBoard } = await page.evaluate(() => {
    const firstBoard = window.zorvalis.firstBoardMs;
    const entries = [...performance.getEntriesByType('navigation'),
      ...performance.getEntriesByType('resource').filter((e) => e.responseEnd <= firstBoard)];
    return { bytes: entries.reduce((sum, e) => sum + e.transferSize, 0), files: entries.length, firstBoard };
  });
  t.diagnostic(`first board: ${bytes} bytes transferred in ${files} files, drawn ${firstBoard.toFixed(0)} ms after the page load`);
  assert.ok(bytes > 0 && bytes <= 2 * 1024 * 1024, `${bytes} bytes`);
  assert.ok(firstBoard <= 10000, `${firstBoard} ms`);

  // The idle battle: the clock runs, nothing is pressed.
  const cdp = await site.chromium.context.newCDPSession(page);
  await cdp.send('Performance.enable');
  const busy = async () => (await cdp.send('Performance.getMetrics')).metrics
    .find((m) => m.name === 'TaskDuration').value;
  const startBusy = await busy();
  const startWall = performance.now();
  await page.waitForTimeout(5000);
  const share = (await busy() - startBusy) / ((performance.now() - startWall) / 1000);
  t.diagnostic(`idle page: ${(100 * share).toFixed(1)}% of a core on the page's main thread`);
  assert.ok(share < 0.5, `${share}`);
  await page.close();
  assert.deepEqual(errors, []);
});
