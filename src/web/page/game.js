// The game compiled to WebAssembly, with its calls in the page's terms: texts
// as strings, surfaces as image data.
export async function loadGame() {
  const m = await createZorvalis();
  m._zv_create();
  const text = (pointer) => m.UTF8ToString(pointer);
  const withText = (s, call) => {
    const size = m.lengthBytesUTF8(s) + 1;
    const at = m._malloc(size);
    m.stringToUTF8(s, at, size);
    try { return call(at); } finally { m._free(at); }
  };
  return {
    sheetCount: () => m._zv_sheet_count(),
    sheetFile: (id) => text(m._zv_sheet_file(id)),
    setSheet(id, image) {
      const at = m._malloc(image.data.length);
      m.HEAPU8.set(image.data, at);
      m._zv_set_sheet(id, image.width, image.height, at);
      m._free(at);
    },
    start: (o) => withText(o.replay || '', (r) =>
      text(m._zv_start(o.seed ?? 0, o.seed !== null ? 1 : 0, o.computer, o.match ? 1 : 0, r))),
    runUntil: (t) => m._zv_run_until(t),
    now: () => m._zv_now(),
    // When what the player sees or hears can next change, at most `horizon`
    // ms ahead, or null when nothing will.
    nextChange: (horizon) => { const t = m._zv_next_change(horizon); return t < 0 ? null : t; },
    ended: () => m._zv_ended() !== 0,
    press: (x, y) => m._zv_press(x, y) !== 0,
    hover: (x, y) => m._zv_hover(x, y) !== 0,
    click: (id) => m._zv_click(id) !== 0,
    close: () => m._zv_close() !== 0,
    // A key by its game name: true when taken, false when refused, null for a
    // key the game does not use.
    key: (name) => {
      const took = withText(name, (at) => m._zv_key(at));
      return took < 0 ? null : took !== 0;
    },
    layout: () => JSON.parse(text(m._zv_layout())),
    help: () => JSON.parse(text(m._zv_help())),
    // The screen's state as JSON text, or '' when it did not change.
    screen: () => text(m._zv_screen()),
    takeEvents: () => JSON.parse(text(m._zv_take_events())),
    takeShown: () => m._zv_take_shown(),
    // A surface's size, and what changed of it since it was last asked (the
    // first time, all of it): each part as [x, y, image data], to be drawn
    // before the next call into the game.
    surfaceSize: (s) => [m._zv_surface_width(s), m._zv_surface_height(s)],
    surfaceChanges(s) {
      const count = m._zv_take_changes(s);
      const rects = new Int32Array(m.HEAP32.buffer, m._zv_change_rects(), 4 * count);
      let at = m._zv_change_pixels(s);
      const parts = [];
      for (let i = 0; i < count; ++i) {
        const [x, y, w, h] = rects.subarray(4 * i, 4 * i + 4);
        // A view of the game's memory, good until the next call into the game.
        const bytes = new Uint8ClampedArray(m.HEAPU8.buffer, at, w * h * 4);
        parts.push([x, y, new ImageData(bytes, w, h)]);
        at += w * h * 4;
      }
      return parts;
    },
    dump: () => text(m._zv_dump()),
    recording: () => text(m._zv_recording()),
  };
}
