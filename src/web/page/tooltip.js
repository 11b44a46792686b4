// Tooltips of the window's pictures: shown a moment after the pointer comes
// to rest on one, in lines of at most 60 characters broken between words.
export function wrapWords(text, width = 60) {
  let out = '';
  let line = 0;  // characters on the line being filled
  // Each word with the run of spaces before it; the spaces stay within a line.
  for (const [, gap, word] of text.matchAll(/( *)([^ ]+)/g)) {
    if (line > 0 && line + gap.length + word.length > width) {
      out += `\n${word}`;
      line = word.length;
    } else {
      out += gap + word;
      line += gap.length + word.length;
    }
  }
  return out;
}

export class Tooltips {
  constructor(parent) {
    this.parent = parent;
    this.tip = document.createElement('div');
    this.tip.className = 'tooltip';
    this.tip.hidden = true;
    parent.appendChild(this.tip);
    this.timer = 0;
  }

  // Gives `element` its tooltip.
  attach(element, text) {
    const wrapped = wrapWords(text);
    element.addEventListener('pointerenter', (e) => this.later(wrapped, e));
    element.addEventListener('pointermove', (e) => { if (this.tip.hidden) this.later(wrapped, e); });
    element.addEventListener('pointerleave', () => this.hide());
    element.addEventListener('pointerdown', () => this.hide());
  }

  later(text, event) {
    clearTimeout(this.timer);
    const at = this.local(event);
    this.timer = setTimeout(() => this.show(text, at), 700);
  }

  // Where the pointer is, in the window's own pixels.
  local(event) {
    const box = this.parent.getBoundingClientRect();
    const scale = box.width / 750;
    return { x: (event.clientX - box.left) / scale, y: (event.clientY - box.top) / scale };
  }

  show(text, at) {
    this.tip.textContent = text;
    this.tip.hidden = false;
    const w = this.tip.offsetWidth, h = this.tip.offsetHeight;
    this.tip.style.left = `${Math.max(0, Math.min(at.x + 2, 750 - w))}px`;
    this.tip.style.top = `${at.y + 20 + h > 592 ? Math.max(0, at.y - h - 4) : at.y + 20}px`;
  }

  hide() {
    clearTimeout(this.timer);
    this.tip.hidden = true;
  }
}
