// The game's message box: one line, an OK button and the game's title, over
// the battle window. While it is open the battle clock holds and no input
// reaches the game; the boxes asked for meanwhile wait their turn. `closed`
// runs once the last one is answered and the clock goes on.
export class MessageBoxes {
  constructor(parent, clock, closed) {
    this.parent = parent;
    this.clock = clock;
    this.closed = closed;
    this.waiting = [];
    this.shade = null;
  }

  get open() { return this.shade !== null; }

  show(text) {
    this.waiting.push(text);
    if (!this.open) this.next();
  }

  next() {
    const text = this.waiting.shift();
    if (text === undefined) {
      this.clock.release();
      this.closed();
      return;
    }
    this.clock.hold();
    const shade = document.createElement('div');
    shade.className = 'shade';
    const box = document.createElement('div');
    box.className = 'message';
    box.setAttribute('role', 'alertdialog');
    box.innerHTML = '<div class="title">Zorvalis</div><div class="text"></div>' +
      '<div class="actions"><button type="button">OK</button></div>';
    box.querySelector('.text').textContent = text;
    const ok = box.querySelector('button');
    const close = () => {
      shade.remove();
      this.shade = null;
      this.next();
    };
    ok.addEventListener('click', close);
    ok.addEventListener('keydown', (e) => {
      // The key that answers the box goes no further: the battle does not hear it.
      if (e.key === 'Enter' || e.key === 'Escape' || e.key === ' ') {
        e.preventDefault();
        e.stopPropagation();
        close();
      }
    });
    shade.appendChild(box);
    this.parent.appendChild(shade);
    this.shade = shade;
    ok.focus();
  }
}
