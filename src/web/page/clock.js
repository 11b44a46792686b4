// The battle's time: the real time since the start, less the time spent
// holding (a message box open, the position held for ?at=).
export class Clock {
  constructor() {
    this.start = performance.now();
    this.heldSince = null;
    this.heldTotal = 0;
  }
  now() {
    const real = this.heldSince ?? performance.now();
    return Math.floor(real - this.start - this.heldTotal);
  }
  hold() {
    if (this.heldSince === null) this.heldSince = performance.now();
  }
  release() {
    if (this.heldSince === null) return;
    this.heldTotal += performance.now() - this.heldSince;
    this.heldSince = null;
  }
  get held() { return this.heldSince !== null; }
}
