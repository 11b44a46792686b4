// What the match rules add to the battle window, and only under them: a banner
// with the side to play in its colour above "Passa turno", which takes the same
// colour; a cue where each wizard went out and on its portrait; a small button
// and the key L that open the battle log beside the window. Nothing of it
// moves the board or the panels.
const SVG = 'http://www.w3.org/2000/svg';
const PORTRAIT_TOP = [24, 128, 224, 320, 416, 512];
const SHOWN_COLUMNS = 15;
const RED = 'rgb(220, 20, 20)';

function sideColour(side) { return side === 1 ? 'rgb(36, 72, 200)' : 'rgb(196, 32, 32)'; }

function resultColour(result) {
  if (result === 'team 1') return sideColour(1);
  if (result === 'team 2') return sideColour(2);
  return 'rgb(176, 128, 0)';
}

function make(parent, tag, className, [x, y, w, h]) {
  const e = document.createElement(tag);
  e.className = className;
  Object.assign(e.style, { left: `${x}px`, top: `${y}px`, width: `${w}px`, height: `${h}px` });
  parent.appendChild(e);
  return e;
}

function svg(parent, tag, attributes) {
  const e = document.createElementNS(SVG, tag);
  for (const [name, value] of Object.entries(attributes)) e.setAttribute(name, value);
  parent.appendChild(e);
  return e;
}

// An arrow from the middle of cell (c, r) out past the edge of the board it left by.
function arrowPoints(c, r) {
  let dir = [0, 1];
  if (c === SHOWN_COLUMNS) dir = [1, 0];
  else if (c === 1) dir = [-1, 0];
  else if (r === 1) dir = [0, -1];
  const middle = [32 * (c - 1) + 16, 32 * (r - 1) + 16];
  const at = (along, across) => [
    middle[0] + dir[0] * along - dir[1] * across,
    middle[1] + dir[1] * along + dir[0] * across,
  ].join(',');
  // From 8 before the middle to the tip 22 further, the head 8 long and 16 wide.
  return [at(-8, 3), at(6, 3), at(6, 8), at(14, 0), at(6, -8), at(6, -3), at(-8, -3)].join(' ');
}

export class MatchView {
  // `pass` is "Passa turno"; the log opens in `logParent`, beside the window.
  constructor(root, pass, logParent) {
    this.pass = pass;
    this.banner = make(root, 'div', 'match-banner', [600, 492, 145, 40]);
    this.banner.id = 'match_banner';
    const button = make(root, 'button', 'match-log-button', [600, 368, 145, 22]);
    button.id = 'match_log_button';
    button.type = 'button';
    button.tabIndex = -1;
    button.textContent = 'Cronaca (L)';
    button.addEventListener('click', () => this.toggleLog());
    this.cues = svg(root, 'svg', { class: 'match-cues', width: 481, height: 576 });
    this.portraits = root.appendChild(document.createElement('div'));
    this.log = document.createElement('div');
    this.log.id = 'match_log';
    this.log.title = 'Cronaca della battaglia';
    this.log.hidden = true;
    logParent.appendChild(this.log);
    this.shown = { banner: null, cues: 0, lines: 0 };
  }

  toggleLog() { this.log.hidden = !this.log.hidden; }

  // Brings banner, button, cues and log in line with the match's state.
  refresh(m) {
    const colour = m.result === 'playing' ? sideColour(m.side) : resultColour(m.result);
    if (this.shown.banner !== `${m.banner}${colour}`) {
      this.shown.banner = `${m.banner}${colour}`;
      this.banner.textContent = m.banner;
      this.banner.style.background = colour;
      Object.assign(this.pass.style, { background: colour, color: '#fff', borderColor: colour });
    }
    for (const cue of m.cues.slice(this.shown.cues)) this.addCue(cue);
    this.shown.cues = m.cues.length;
    for (const line of m.log.slice(this.shown.lines)) {
      const e = this.log.appendChild(document.createElement('div'));
      e.textContent = line;
    }
    this.shown.lines = m.log.length;
  }

  addCue({ slot, c, r, dead }) {
    svg(this.cues, 'rect', { x: 32 * (c - 1) + 2, y: 32 * (r - 1) + 2, width: 28, height: 28,
      fill: 'none', stroke: RED, 'stroke-width': 2 });
    if (!dead) {
      svg(this.cues, 'polygon', { points: arrowPoints(c, r), fill: RED, stroke: '#fff',
        'stroke-width': 1.5 });
    }
    if (slot < 1 || slot > 6) return;
    const frame = make(this.portraits, 'div', 'match-out', [40, PORTRAIT_TOP[slot - 1], 36, 44]);
    make(frame, 'div', 'match-out-strip', [-2, 28, 36, 14]).textContent = 'FUORI';
  }
}
