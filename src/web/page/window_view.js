// The battle window built from the game's tables, each element at its place
// in the window and named as in the game: the board and the portraits as
// canvases, the status panel, the action panel, the spell icons and "Passa
// turno" as page elements; the keyboard's cell cursor over the board, and
// what the match rules add, once they are on.
import { MatchView } from './match_view.js';

const SLOT_TOP = [16, 120, 216, 312, 408, 504];
// Surfaces as the game numbers them: the board, the panel's portrait, the column's six.
const P = 0, ICONA = 1, MAGOZ0 = 2;

function make(parent, tag, className, [x, y, w, h], id) {
  const e = document.createElement(tag);
  if (className) e.className = className;
  if (id) e.id = id;
  Object.assign(e.style, { left: `${x}px`, top: `${y}px`, width: `${w}px`, height: `${h}px` });
  parent.appendChild(e);
  return e;
}

function label(parent, place, text, className, id) {
  const e = make(parent, 'div', `label ${className}`, place, id);
  e.textContent = text;
  return e;
}

function colour(c) { return c.toLowerCase(); }

export class WindowView {
  // `click(id)` runs for a click on the element of that layout id; the match's
  // log opens in `logParent`.
  constructor(root, layout, tooltips, click, logParent) {
    this.root = root;
    this.logParent = logParent;
    this.surfaces = [];
    this.board = make(root, 'canvas', 'surface', [112, 8, 481, 576], 'P');
    this.surfaces[P] = this.board;
    this.cursor = make(root, 'div', 'cursor', [0, 0, 32, 32], 'board_cursor');
    this.cursor.appendChild(document.createElement('div'));
    this.cursor.hidden = true;
    this.match = null;
    this.buildColumn(root);
    this.buildPanel(root, layout.icons, tooltips);
    this.buildElements(root, layout.elements, tooltips, click);
  }

  buildColumn(root) {
    this.Shape1 = [];
    this.nome = [];
    SLOT_TOP.forEach((top, k) => {
      this.Shape1[k] = make(root, 'div', 'shape', [32, top, 49, 57], `Shape1_${k + 1}`);
      const frame = make(root, 'div', 'framed', [40, top + 8, 34, 42]);
      this.surfaces[MAGOZ0 + k] = make(frame, 'canvas', 'surface', [0, 0, 32, 40], `magoz${k}`);
      this.nome[k] = label(root, [-8, top + 56, 129, k === 0 ? 33 : 25], 'Salvorn',
        'comic centred', `nome${k}`);
      this.nome[k].style.fontSize = '19px';
    });
  }

  buildPanel(root, icons, tooltips) {
    const panel = make(root, 'div', 'panel', [608, 8, 129, 201]);
    const frame = make(panel, 'div', 'framed', [48, 0, 34, 42]);
    this.surfaces[ICONA] = make(frame, 'canvas', 'surface', [0, 0, 32, 40], 'icona');
    this.labels = {};
    const add = (name, place, text, className) => {
      this.labels[name] = label(panel, place, text, className, name);
      return this.labels[name];
    };
    add('Label5', [0, 32, 129, 41], 'Salvorn', 'comic centred').style.fontSize = '27px';
    add('label_tipo_mago', [0, 72, 129, 25], 'Mago del fuoco', 'comic centred').style.fontSize = '16px';
    for (const icon of icons) {
      const e = make(panel, 'div', 'picture', icon.place, icon.name);
      e.style.backgroundImage = `url("screens/${icon.name}.png")`;
      tooltips.attach(e, icon.tooltip);
    }
    this.bars = {};
    for (const [name, y] of [['Hpbar', 104], ['MpBar', 136]]) {
      const bar = make(panel, 'div', 'bar', [40, y, 73, 9], name);
      this.bars[name] = bar.appendChild(document.createElement('div'));
    }
    add('Label6', [40, 112, 32, 13], '100', 'small');
    add('Label11', [72, 112, 16, 13], '/', 'small');
    add('Label8', [88, 112, 33, 13], '100', 'small');
    add('Label1', [40, 144, 32, 13], '100', 'small');
    add('Label3', [72, 144, 16, 13], '/', 'small');
    add('Label4', [88, 144, 33, 13], '100', 'small');
    add('label_difesa_fisica', [40, 176, 24, 13], '5', 'small');
    add('label_difesa_magica', [104, 176, 25, 13], '5', 'small');
  }

  buildElements(root, elements, tooltips, click) {
    make(root, 'div', 'ground', [600, 216, 145, 89]);
    make(root, 'div', 'ground', [600, 312, 145, 49]);
    this.magia = [];
    for (const e of elements) {
      if (e.caption !== '') {
        const b = make(root, 'button', 'turn', e.place, e.name);
        b.type = 'button';
        b.textContent = e.caption;
        b.tabIndex = -1;
        b.addEventListener('click', () => click(e.id));
        if (e.caption === 'Passa turno') this.pass = b;
        continue;
      }
      const name = e.index < 0 ? e.name : `magia${e.index}`;
      const picture = e.index < 0 ? e.name : `magia_${e.index}`;
      const b = make(root, 'div', 'picture button', e.place, name);
      b.style.backgroundImage = `url("screens/${picture}.png")`;
      if (e.tooltip !== '') tooltips.attach(b, e.tooltip);
      // The second press of a double click is no click of its own.
      b.addEventListener('click', (event) => { if (event.detail % 2 === 1) click(e.id); });
      if (e.index >= 0) this.magia[e.index] = b;
    }
  }

  // Brings captions, bars, spell icons and the portrait column in line with
  // the screen's state (its JSON text; '' when it did not change).
  refresh(text) {
    if (text === '') return;
    const s = JSON.parse(text);
    for (const [name, e] of Object.entries(this.labels))
      if (name in s && e.textContent !== s[name]) e.textContent = s[name];
    for (const [name, fill] of Object.entries(this.bars)) {
      const { max, value } = s[name];
      fill.style.width = `${max > 0 ? (100 * Math.round(value)) / Math.round(max) : 0}%`;
    }
    this.magia.forEach((b, i) => {
      b.style.display = s.magia[i] ? '' : 'none';
      b.style.left = `${s.magia_left[i]}px`;
      b.style.top = `${s.magia_top[i]}px`;
    });
    this.nome.forEach((e, k) => { if (e.textContent !== s.nome[k]) e.textContent = s.nome[k]; });
    this.Shape1.forEach((e, k) => {
      e.style.background = colour(s.Shape1[k]);
      e.style.borderColor = colour(s.Shape1_border[k]);
    });
    this.cursor.hidden = !s.cursor;
    if (s.cursor) {
      this.cursor.style.left = `${112 + 32 * (s.cursor[0] - 1)}px`;
      this.cursor.style.top = `${8 + 32 * (s.cursor[1] - 1)}px`;
    }
    if (s.match) {
      this.match ??= new MatchView(this.root, this.pass, this.logParent);
      this.match.refresh(s.match);
    }
  }

  // Opens the match's log, or closes it; false when the match rules are off.
  toggleLog() {
    this.match?.toggleLog();
    return this.match !== null;
  }

  // Paints what changed of the surfaces the game has shown (`shown` has one
  // bit a surface); `game` gives their sizes and changes.
  paint(shown, game) {
    this.surfaces.forEach((canvas, s) => {
      if (!(shown & (1 << s))) return;
      const [width, height] = game.surfaceSize(s);
      if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
        Object.assign(canvas.style, { width: `${width}px`, height: `${height}px` });
      }
      const context = canvas.getContext('2d', { willReadFrequently: true });
      for (const [x, y, part] of game.surfaceChanges(s)) context.putImageData(part, x, y);
    });
  }
}
