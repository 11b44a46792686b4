// What the address asks for: ?seed=N, ?computer=TEAM, ?match, ?scale=S,
// ?at=MS (run the clock to MS with no input and hold it there), ?replay.
export function readOptions(search) {
  const q = new URLSearchParams(search);
  const whole = (name) => {
    const text = q.get(name);
    return text !== null && /^\d+$/.test(text) ? Number(text) : null;
  };
  const scaleText = q.get('scale');
  const scale = scaleText !== null && Number(scaleText) > 0 ? Number(scaleText) : null;
  const computer = whole('computer');
  return {
    seed: whole('seed'),
    computer: computer === 1 || computer === 2 ? computer : 0,
    match: q.has('match'),
    scale,
    at: whole('at'),
    replay: q.has('replay'),
  };
}

// The largest whole scale at which the window and the bar below it fit in the
// page, at least 1.
export function fittingScale(width, height) {
  return Math.max(1, Math.floor(Math.min(width / 750, (height - 40) / 592)));
}
