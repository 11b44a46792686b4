// The page's keys and match rules: a battle played by keys alone records the
// same `key` commands and ends in the runner's state for them; under ?match
// the side that does not play cannot take a wizard, and the banner says whose
// turn it is; F1 opens the help beside the battle, and the keys it takes while
// it has the keyboard stay with it.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { openPage, servedPage } from './browser.mjs';
import { bothDumps, cellMiddle, pressBoard, state } from './play.mjs';

const site = servedPage();

const keyLines = (recording) => recording.match(/^key .*$/gm) ?? [];

const selected = async (page) => (await state(page)).maghi.find((w) => w.SELEZIONATO);

// Where the cursor box stands, in board cells.
async function cursorCell(page) {
  const box = await page.locator('#board_cursor').boundingBox();
  return box && [(box.x - 112) / 32 + 1, (box.y - 8) / 32 + 1];
}

test('a battle played by keys alone: the keys recorded, the runner\'s state', async () => {
  const { page, errors } = await openPage(site.chromium.context, site.server.url, '?seed=11&scale=1');
  assert.equal(await cursorCell(page), null, 'no cursor before the first key');

  await page.keyboard.press('Tab');
  const chosen = await selected(page);
  assert.ok(chosen, 'Tab selected a wizard');
  assert.equal(await page.textContent('#Label5'), chosen.nome);
  assert.deepEqual(await cursorCell(page), [chosen.POSX, chosen.POSY], 'the cursor on it');

  // X is no key of the game's: it is neither taken nor recorded.
  for (const key of ['x', 'ArrowRight', 'ArrowDown', 'Enter', 'Escape', 'w', 'p', 'Tab', 'a'])
    await page.keyboard.press(key);
  const next = await selected(page);
  assert.notEqual(next.nome, chosen.nome, 'Tab after the pass: the next wizard that can act');
  assert.deepEqual(await cursorCell(page), [next.POSX, next.POSY]);
  // At full mana meditation says so in a box; Enter answers it and is no key of the battle.
  const box = page.getByRole('alertdialog');
  assert.match(await box.textContent(), /Sei gia' al max del mana!!!/);
  await page.keyboard.press('Enter');
  assert.equal(await box.count(), 0);

  const { page: dump, runner, recording } = await bothDumps(page);
  await page.close();
  assert.deepEqual(errors, []);
  assert.deepEqual(keyLines(recording), ['key Tab', 'key Right', 'key Down', 'key Return',
    'key Escape', 'key W', 'key P', 'key Tab', 'key A']);
  assert.doesNotMatch(recording, /^(press|click|hover) /m, 'keys only');
  assert.equal(dump, runner);
});

test('?match: the other side\'s wizard is refused, the banner names the side to play', async () => {
  const { page, errors } = await openPage(site.chromium.context, site.server.url, '?seed=11&match&scale=1');
  assert.equal(await page.textContent('#match_banner'), 'Tocca alla\nSquadra 1');
  const before = await state(page);
  const theirs = before.maghi.findIndex((w, i) => i > 0 && w.GIOCATORE === 2);
  const ours = before.maghi.findIndex((w, i) => i > 0 && w.GIOCATORE === 1);
  await pressBoard(page, 1, cellMiddle(before.maghi[theirs].POSX, before.maghi[theirs].POSY));
  let now = await state(page);
  assert.equal(now.maghi[theirs].SELEZIONATO, false, 'side 2 waits for its turn');
  assert.equal(await page.textContent('#Label5'), before.screen.Label5);

  await pressBoard(page, 1, cellMiddle(before.maghi[ours].POSX, before.maghi[ours].POSY));
  now = await state(page);
  assert.equal(now.maghi[ours].SELEZIONATO, true, 'side 1 plays');
  await page.keyboard.press('p');
  await page.waitForFunction(() =>
    document.getElementById('match_banner').textContent === 'Tocca alla\nSquadra 2');

  const { page: dump, runner, recording } = await bothDumps(page);
  await page.close();
  assert.deepEqual(errors, []);
  assert.match(recording, /^seed 11\nmatch\n/);
  assert.equal(JSON.parse(dump).match.side, 2);
  assert.equal(dump, runner);
});

test('F1 opens the help: every picture shown, its keys kept from the battle', async () => {
  const { page, errors } = await openPage(site.chromium.context, site.server.url, '?seed=11&scale=1');
  const help = page.getByRole('dialog', { name: 'Aiuto' });
  assert.equal(await help.isVisible(), false);
  await page.keyboard.press('F1');
  assert.equal(await help.isVisible(), true);
  assert.deepEqual(await help.locator('h2').allTextContents(),
    ['Regole in breve', 'Le azioni', 'Le magie', 'Il pannello del mago', 'I tasti']);
  // The eight actions, the twelve spell icons and the panel's four pictures,
  // each found and decoded.
  const pictures = await help.locator('img').evaluateAll((images) =>
    Promise.all(images.map((i) => i.decode().then(() => i.naturalWidth, () => 0))));
  assert.equal(pictures.length, 24);
  for (const width of pictures) assert.ok(width > 0);
  assert.ok((await help.locator('b').allTextContents()).includes('F1'), 'the keys listed');

  // The help has the keyboard: W is not the battle's, Escape closes the help.
  await page.keyboard.press('w');
  await page.keyboard.press('Escape');
  assert.equal(await help.isVisible(), false);
  await page.keyboard.press('Tab');
  await page.keyboard.press('F1');
  await help.getByRole('button').click();
  assert.equal(await help.isVisible(), false);

  const { page: dump, runner, recording } = await bothDumps(page);
  await page.close();
  assert.deepEqual(errors, []);
  assert.deepEqual(keyLines(recording), ['key Tab'], 'only the key given to the battle');
  assert.equal(dump, runner);
});
