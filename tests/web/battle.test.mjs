// A battle played in the page by clicks ends in the state that the runner
// reaches from the page's recording, and the page shows what the game says.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { openPage, servedPage } from './browser.mjs';
import { bothDumps, cellMiddle, clickElement, pressBoard, state } from './play.mjs';

const site = servedPage();

test('hot seat at scale 2: select, meditate at full mana, defend, pass the turn', async () => {
  const scale = 2;
  const { page, errors } = await openPage(site.chromium.context, site.server.url, `?seed=11&scale=${scale}`,
    { width: 1600, height: 1300 });
  const first = (await state(page)).maghi[1];
  const press = cellMiddle(first.POSX, first.POSY);
  await pressBoard(page, scale, press);
  assert.equal(await page.textContent('#Label5'), first.nome);

  await clickElement(page, 'Picture4');
  const box = page.getByRole('alertdialog');
  assert.match(await box.textContent(), /Sei gia' al max del mana!!!/);
  await box.getByRole('button', { name: 'OK' }).click();
  assert.equal(await box.count(), 0);

  await clickElement(page, 'Picture5');
  await clickElement(page, 'Command1');
  const { page: dump, runner, recording } = await bothDumps(page);
  await page.close();
  assert.deepEqual(errors, []);
  assert.match(recording, new RegExp(`^seed 11\\n[^]*press ${press[0]} ${press[1]}\\n[^]*` +
    'click Picture4\\n[^]*click Picture5\\n[^]*click "Passa turno"\\n'));
  assert.equal(dump, runner);
  const end = JSON.parse(dump);
  assert.equal(end.maghi[1].turno_fatto, false, 'the pass gave the action back');
});

test('against the computer: it plays team 2 after the pass, and both dumps agree', async () => {
  const { page, errors } = await openPage(site.chromium.context, site.server.url, '?seed=3&computer=2&scale=1');
  await clickElement(page, 'Command1');
  // The computer passes the turn in its turn: the second pass in the recording.
  await page.waitForFunction(() =>
    (window.zorvalis.recording().match(/click "Passa turno"/g) ?? []).length >= 2,
  null, { timeout: 120000, polling: 500 });
  const { page: dump, runner, recording } = await bothDumps(page);
  await page.close();
  assert.deepEqual(errors, []);
  assert.match(recording, /press [\d.]+ [\d.]+\n/, 'the computer pressed the board');
  assert.equal(dump, runner);
});
