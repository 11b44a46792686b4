// The page: loads the game and its sheets, lays out the battle window, and
// drives the battle on the real clock, frame by frame.
import { assetUrl } from './assets.js';
import { Clock } from './clock.js';
import { loadGame } from './game.js';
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

const options = readOptions(location.search);
const root = document.getElementById('window');
const bar = document.getElementById('bar');
const problem = document.getElementById('problem');

function place(scale) {
  root.style.transform = scale === 1 ? '' : `scale(${scale})`;
  bar.style.top = `${592 * scale}px`;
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

// The window's pictures, decoded before the window is shown.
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
  const game = await loadGame();
  const layout = game.layout();
  await Promise.all([loadSheets(game), loadPictures(layout)]);
  const error = game.start({ ...options, replay: await replay });
  if (error !== '') {
    problem.textContent = error;
    return;
  }

  const clock = new Clock();
  const sound = new Sound();
  const boxes = new MessageBoxes(root, clock);
  const tooltips = new Tooltips(root);
  const held = options.at !== null;
  // A position held for ?at= takes no input.
  const playing = () => !held && !boxes.open && !game.ended();

  const view = new WindowView(root, layout, tooltips, (id) => {
    if (!playing()) return;
    game.runUntil(clock.now());
    game.click(id);
    panelsSeen = -Infinity;
    update();
  });

  function pointer(event) {
    if (event.pointer === 'default') {
      root.style.cursor = '';
      return;
    }
    const file = event.file.split('\\').pop();
    root.style.cursor = `url("${assetUrl(event.file)}") ${HOT_SPOTS[file] ?? '0 0'}, auto`;
  }

  // Plays the sounds, changes the pointer and opens the boxes that the game
  // asked for, then shows what it drew.
  // The panels are looked at when something was drawn or asked for, and at
  // least every quarter of a second.
  let panelsSeen = -Infinity;
  function update() {
    const events = game.takeEvents();
    for (const event of events) {
      if ('sound' in event) sound.play(event.sound);
      else if ('pointer' in event) pointer(event);
      else if ('message' in event) boxes.show(event.message);
    }
    const shown = game.takeShown();
    view.paint(shown, (s) => game.surface(s));
    const now = performance.now();
    if (shown !== 0 || events.length > 0 || now - panelsSeen >= 250) {
      view.refresh(game.screen());
      panelsSeen = now;
    }
  }

  // Board input in board pixels: the game pixel under the pointer.
  const boardPixel = (event) => {
    const box = view.board.getBoundingClientRect();
    const x = Math.floor(((event.clientX - box.left) * 481) / box.width);
    const y = Math.floor(((event.clientY - box.top) * 576) / box.height);
    return [Math.min(Math.max(x, 0), 480), Math.min(Math.max(y, 0), 575)];
  };
  view.board.addEventListener('pointerdown', (event) => {
    if (!playing() || event.button > 2) return;
    game.runUntil(clock.now());
    game.press(...boardPixel(event));
    panelsSeen = -Infinity;
    update();
  });
  view.board.addEventListener('pointermove', (event) => {
    if (!playing()) return;
    game.runUntil(clock.now());
    game.hover(...boardPixel(event));
    update();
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

  // Wakes when the next thing falls due, like the desktop game's pump, and
  // sleeps in between; a held clock is looked at again a little later.
  function wake() {
    if (playing() && !clock.held) {
      game.runUntil(clock.now());
      update();
    }
    if (game.ended()) return;
    const due = clock.held ? null : game.nextDue();
    setTimeout(wake, due === null ? 100 : Math.max(0, due - clock.now()));
  }
  if (!held) wake();
}

window.zorvalis = { ready: false };
main().catch((e) => { problem.textContent = String(e); throw e; });
