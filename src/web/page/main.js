// The page: loads the game and its sheets, lays out the battle window, and
// drives the battle on the real clock, asleep until what the player sees or
// hears can next change.
import { assetUrl } from './assets.js';
import { Clock } from './clock.js';
import { loadGame } from './game.js';
import { Help } from './help.js';
import { keyName } from './keys.js';
import { MessageBoxes } from './message_box.js';
import { fittingScale, readOptions } from './options.js';
import { loadSheets } from './sheets.js';
import { Sound } from './sound.js';
import { Tooltips } from './tooltip.js';
import { WindowView } from './window_view.js';

const SOUNDS = ['seleziona.wav', 'caduta.Wav', 'trappola.Wav', 'pop.wav', 'teletrasporto.wav',
  'pugno.wav', 'colpomagico.wav', 'meditare.wav', 'parata-forse.wav', 'MENU2.wav',
  'Scudo Magico.Wav', 'frecciafuoco.wav'].map((f) => `\\Audio\\${f}`);
// Where the pointer files keep their hot spot: the hand's finger tip, the sword's point.
const HOT_SPOTS = { 'Hand.ico': '8 0', 'spadaAttacco3.ico': '0 0' };
// How far ahead the rules look for the next change, in ms: the longest sleep.
const LONGEST_SLEEP = 1000;

const options = readOptions(location.search);
const root = document.getElementById('window');
const bar = document.getElementById('bar');
const beside = document.getElementById('beside');
const problem = document.getElementById('problem');

function place(scale) {
  root.style.transform = scale === 1 ? '' : `scale(${scale})`;
  bar.style.top = `${592 * scale}px`;
  beside.style.left = `${758 * scale}px`;
  beside.style.transform = root.style.transform;
}

// The text of the recording the player chooses, for ?replay.
function chosenRecording() {
  const chooser = document.getElementById('chooser');
  const input = document.getElementById('replay-file');
  chooser.hidden = false;
  return new Promise((resolve) => {
    input.addEventListener('change', () => {
      const file = input.files[0];
      if (file) file.text().then((text) => { chooser.hidden = true; resolve(text); });
    });
  });
}

function download(name, text) {
  const a = document.createElement('a');
  a.href = URL.createObjectURL(new Blob([text], { type: 'text/plain' }));
  a.download = name;
  a.click();
  setTimeout(() => URL.revokeObjectURL(a.href), 1000);
}

// The window's pictures, fetched and decoded once the sheets are in (which
// the first board needs, and which they would otherwise queue behind), so
// that the panels fill in at once.
function loadPictures(layout) {
  const names = ['sfondo_livello', ...layout.icons.map((i) => i.name),
    ...layout.elements.filter((e) => e.caption === '')
      .map((e) => (e.index < 0 ? e.name : `magia_${e.index}`))];
  return Promise.all(names.map((name) => {
    const picture = new Image();
    picture.src = `screens/${name}.png`;
    return picture.decode().catch(() => null);
  }));
}

async function main() {
  const scale = options.scale ?? fittingScale(innerWidth, innerHeight);
  place(scale);
  const replay = options.replay ? chosenRecording() : Promise.resolve('');
  // The steps to the first board are marked for tests/web/measure.mjs.
  const game = await loadGame();
  performance.mark('zv-game-loaded');
  const layout = game.layout();
  await loadSheets(game);
  performance.mark('zv-assets-decoded');
  loadPictures(layout);
  const error = game.start({ ...options, replay: await replay });
  performance.mark('zv-started');
  if (error !== '') {
    problem.textContent = error;
    return;
  }

  const clock = new Clock();
  const sound = new Sound();
  const boxes = new MessageBoxes(root, clock, () => rearm());
  const tooltips = new Tooltips(root);
  const held = options.at !== null;
  // A position held for ?at= takes no input.
  const playing = () => !held && !boxes.open && !game.ended();

  // The player's input at the present time; the window follows, and the
  // next wake comes earlier if the input changed what is due.
  function input(give) {
    if (!playing()) return null;
    game.runUntil(clock.now());
    const took = give();
    update();
    rearm();
    return took;
  }

  const view = new WindowView(root, layout, tooltips, (id) => input(() => game.click(id)), beside);

  function pointer(event) {
    if (event.pointer === 'default') {
      root.style.cursor = '';
      return;
    }
    const file = event.file.split('\\').pop();
    root.style.cursor = `url("${assetUrl(event.file)}") ${HOT_SPOTS[file] ?? '0 0'}, auto`;
  }

  // Plays the sounds, changes the pointer and opens the boxes that the game
  // asked for, then shows what it drew and what changed in the panels.
  function update() {
    const events = game.takeEvents();
    for (const event of events) {
      if ('sound' in event) sound.play(event.sound);
      else if ('pointer' in event) pointer(event);
      else if ('message' in event) boxes.show(event.message);
    }
    const shown = game.takeShown();
    view.paint(shown, game);
    view.refresh(game.screen());
  }

  // Board input in board pixels: the game pixel under the pointer.
  const boardPixel = (event) => {
    const box = view.board.getBoundingClientRect();
    const x = Math.floor(((event.clientX - box.left) * 481) / box.width);
    const y = Math.floor(((event.clientY - box.top) * 576) / box.height);
    return [Math.min(Math.max(x, 0), 480), Math.min(Math.max(y, 0), 575)];
  };
  view.board.addEventListener('pointerdown', (event) => {
    if (event.button <= 2) input(() => game.press(...boardPixel(event)));
  });
  view.board.addEventListener('pointermove', (event) => {
    input(() => game.hover(...boardPixel(event)));
  });
  // The game's keys, as the desktop window takes them; L opens the match's
  // log, F1 the help.
  const help = new Help(document.body, () => game.help());
  document.addEventListener('keydown', (event) => {
    const name = keyName(event);
    if (name === null || boxes.open || bar.contains(event.target)) return;
    if (name === 'F1') {
      event.preventDefault();
      help.show();
      return;
    }
    if (name === 'L' && view.toggleLog()) {
      event.preventDefault();
      return;
    }
    if (input(() => game.key(name)) !== null) event.preventDefault();
  });
  view.board.addEventListener('contextmenu', (event) => event.preventDefault());

  document.getElementById('download').addEventListener('click', () => {
    download('zorvalis.zvs', game.recording());
  });

  if (held) game.runUntil(options.at);
  update();
  window.zorvalis.firstBoardMs = performance.now();
  window.zorvalis.dump = () => game.dump();
  window.zorvalis.recording = () => game.recording();
  window.zorvalis.now = () => game.now();
  // Stops the battle clock where it stands (for tests that compare states).
  window.zorvalis.hold = () => { clock.hold(); game.runUntil(clock.now()); update(); };
  window.zorvalis.ready = true;
  sound.preload(SOUNDS);

  // Asleep until what the player sees or hears can next change, like the
  // desktop game's pump; the rules catch up then, or before an input that
  // comes first. A held clock sleeps until it goes on.
  let timer = 0;
  function rearm() {
    clearTimeout(timer);
    if (held || clock.held || game.ended()) return;
    const due = game.nextChange(LONGEST_SLEEP);
    if (due === null) return;
    timer = setTimeout(wake, Math.min(Math.max(0, due - clock.now()), LONGEST_SLEEP));
  }
  function wake() {
    game.runUntil(clock.now());
    update();
    rearm();
  }
  rearm();
}

window.zorvalis = { ready: false };
main().catch((e) => { problem.textContent = String(e); throw e; });
