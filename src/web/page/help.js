// The help (F1), as the desktop game shows it in a window of its own: the rules
// in short, every picture of the battle screen with its name and what it does,
// and every key. It stands beside the battle, which goes on meanwhile; while it
// has the keyboard, Escape or F1 closes it and the battle hears no key. It is
// built when first asked for, so that its pictures do not hold up the board.
const element = (tag, text) => {
  const e = document.createElement(tag);
  if (text !== undefined) e.textContent = text;
  return e;
};

function row(cells) {
  const tr = element('tr');
  for (const cell of cells) tr.appendChild(cell);
  return tr;
}

function pictureTable(pictures) {
  const table = element('table');
  for (const p of pictures) {
    const image = element('img');
    image.src = `screens/${p.picture}.png`;
    image.width = 32;
    image.height = 32;
    image.alt = '';
    const picture = element('td');
    picture.appendChild(image);
    const name = element('td');
    name.appendChild(element('b', p.name));
    table.appendChild(row([picture, name, element('td', p.does)]));
  }
  return table;
}

// The help's box, in `parent`; `close` runs for its close button and keys.
function build(parent, texts, close) {
  const box = element('section');
  box.id = 'help';
  box.tabIndex = -1;
  box.setAttribute('role', 'dialog');
  box.setAttribute('aria-label', texts.name);
  const title = element('div');
  title.className = 'help-title';
  title.appendChild(element('span', texts.title));
  const button = element('button', '\u00d7');
  button.type = 'button';
  button.title = 'Chiudi';
  button.addEventListener('click', close);
  title.appendChild(button);
  const page = element('div');
  page.className = 'help-page';
  page.appendChild(element('h2', texts.rules_heading));
  for (const rule of texts.rules) page.appendChild(element('p', rule));
  for (const part of texts.parts) {
    page.appendChild(element('h2', part.heading));
    if (part.intro !== '') page.appendChild(element('p', part.intro));
    page.appendChild(pictureTable(part.pictures));
  }
  page.appendChild(element('h2', texts.keys_heading));
  const keys = element('table');
  for (const k of texts.keys) {
    const key = element('td');
    key.appendChild(element('b', k.key));
    keys.appendChild(row([key, element('td', k.does)]));
  }
  page.appendChild(keys);
  box.append(title, page);
  box.addEventListener('keydown', (event) => {
    if (event.key === 'Escape' || event.key === 'F1') {
      event.preventDefault();
      close();
    }
    // What the help does with a key stays with it.
    event.stopPropagation();
  });
  parent.appendChild(box);
  return box;
}

// `texts()` gives the help's texts, asked for once, when first shown.
export class Help {
  constructor(parent, texts) {
    this.parent = parent;
    this.texts = texts;
    this.box = null;
  }

  // Shows the help and gives it the keyboard, or brings it back to the front.
  show() {
    this.box ??= build(this.parent, this.texts(), () => this.close());
    this.box.hidden = false;
    this.box.focus();
  }

  close() {
    if (this.box.contains(document.activeElement)) document.activeElement.blur();
    this.box.hidden = true;
  }
}
