// The game's sounds through Web Audio: a new sound stops the one playing, and
// a file that is missing or cannot be decoded plays nothing. Browsers let a
// page sound only after the player has pressed something, so the first press
// or key opens the audio.
import { assetUrl } from './assets.js';

export class Sound {
  constructor() {
    this.context = null;
    this.files = new Map();  // url -> Promise<ArrayBuffer | null>
    this.decoded = new Map();  // url -> Promise<AudioBuffer | null>
    this.playing = null;
    this.wanted = null;
    const open = () => this.open();
    addEventListener('pointerdown', open, { capture: true });
    addEventListener('keydown', open, { capture: true });
  }

  open() {
    if (!this.context) this.context = new AudioContext();
    if (this.context.state === 'suspended') this.context.resume();
  }

  // Fetches the files ahead of their first use.
  preload(literals) {
    for (const literal of literals) this.file(assetUrl(literal));
  }

  file(url) {
    if (!this.files.has(url))
      this.files.set(url, fetch(url).then((r) => (r.ok ? r.arrayBuffer() : null), () => null));
    return this.files.get(url);
  }

  buffer(url) {
    if (!this.decoded.has(url))
      this.decoded.set(url, this.file(url).then((data) =>
        data ? this.context.decodeAudioData(data.slice(0)).catch(() => null) : null));
    return this.decoded.get(url);
  }

  async play(literal) {
    if (this.playing) { this.playing.stop(); this.playing = null; }
    if (!this.context) return;
    const url = assetUrl(literal);
    this.wanted = url;
    const buffer = await this.buffer(url);
    // A later sound has taken its place while it was loading.
    if (!buffer || this.wanted !== url) return;
    if (this.playing) this.playing.stop();
    const source = this.context.createBufferSource();
    source.buffer = buffer;
    source.connect(this.context.destination);
    source.onended = () => { if (this.playing === source) this.playing = null; };
    source.start();
    this.playing = source;
  }
}
