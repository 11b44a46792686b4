// A key that went down, named as the game names its keys: the key's own name
// ("Escape", "Return", "Left", "F1", "Z", "3") with "Ctrl+" and "Shift+"
// before it where held; null for a key the game has no name for.
const NAMED = {
  Escape: 'Escape', Enter: 'Return', Tab: 'Tab', ' ': 'Space',
  ArrowLeft: 'Left', ArrowRight: 'Right', ArrowUp: 'Up', ArrowDown: 'Down',
};

export function keyName(event) {
  const key = event.key;
  let base = NAMED[key] ?? null;
  if (base === null && /^F([1-9]|1[0-2])$/.test(key)) base = key;
  if (base === null && /^[a-z0-9]$/i.test(key)) base = key.toUpperCase();
  if (base === null) return null;
  return `${event.ctrlKey ? 'Ctrl+' : ''}${event.shiftKey ? 'Shift+' : ''}${base}`;
}
