// What the page costs in headless Chromium, to set beside tools/measure-cpu.sh
// for the desktop game: the time from the page load to the first board, the
// bytes transferred until then, and the processor taken by all of Chromium's
// processes (from /proc) while the page sits idle on a battle.
//
// Usage: node tests/web/measure.mjs [--seconds N] [--runs N] [--seed N] [--blank | --blink]
//                                   [--window]
//   --blank  measure an empty page instead: what idle Chromium costs by itself
//   --blink  measure a bare page whose one 32 x 64 cell of a board-sized canvas
//            blinks 5 times a second (as tools/measure-cpu.sh --reference does
//            for the desktop): the floor for a page that shows a change that often
//   --window measure Chromium in a real window on an Xvfb of its own, the X server
//            counted with it, as tools/measure-cpu.sh counts the desktop game's
import { execFileSync, spawn } from 'node:child_process';
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import { parseArgs } from 'node:util';
import { launch, openPage } from './browser.mjs';
import { webDir } from './runner.mjs';
import { serve } from './server.mjs';

const { values } = parseArgs({ options: {
  seconds: { type: 'string', default: '30' },
  runs: { type: 'string', default: '3' },
  seed: { type: 'string', default: '7' },
  blank: { type: 'boolean', default: false },
  blink: { type: 'boolean', default: false },
  window: { type: 'boolean', default: false },
} });

// The blinking reference: a canvas the board's size, one cell repainted every 200 ms.
const BLINKING = `<!doctype html><canvas id="c" width="481" height="576"></canvas><script>
  const context = document.getElementById('c').getContext('2d', { willReadFrequently: true });
  let on = false;
  setInterval(() => {
    on = !on;
    context.fillStyle = on ? '#c04000' : '#000000';
    context.fillRect(224, 256, 32, 64);
  }, 200);
</script>`;
const seconds = Number(values.seconds);
const hz = Number(execFileSync('getconf', ['CLK_TCK'], { encoding: 'utf8' }));

// The processes below this one (Chromium and its helpers), with their parents.
function descendants() {
  const parent = new Map();
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, 'utf8');
      parent.set(Number(name), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
    } catch { /* gone meanwhile */ }
  }
  const mine = new Set([process.pid]);
  for (let grown = true; grown;) {
    grown = false;
    for (const [pid, ppid] of parent)
      if (!mine.has(pid) && mine.has(ppid)) { mine.add(pid); grown = true; }
  }
  mine.delete(process.pid);
  return [...mine];
}

// User and system clock ticks each process has used so far.
function ticks(pids) {
  const out = new Map();
  for (const pid of pids) {
    try {
      const fields = readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
      out.set(pid, Number(fields[11]) + Number(fields[12]));
    } catch { /* gone meanwhile */ }
  }
  return out;
}

// A Chromium process's part: its --type (renderer, gpu-process, utility...) or
// browser; or the X server.
function kind(pid) {
  try {
    if (readFileSync(`/proc/${pid}/comm`, 'utf8').trim() === 'Xvfb') return 'xvfb';
    // Chromium rewrites its command lines: the arguments may be one string.
    return /--type=([\w-]+)/.exec(readFileSync(`/proc/${pid}/cmdline`, 'utf8'))?.[1] ?? 'browser';
  } catch {
    return 'gone';
  }
}

const load = () => readFileSync('/proc/loadavg', 'utf8').split(' ').slice(0, 3).join(' ');
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// An X server of its own on a free display, for --window.
async function startXvfb() {
  for (;;) {
    const display = 1000 + Math.floor(Math.random() * 58000);
    if (existsSync(`/tmp/.X${display}-lock`) || existsSync(`/tmp/.X11-unix/X${display}`)) continue;
    const xvfb = spawn('Xvfb', [`:${display}`, '-screen', '0', '1024x768x24', '-nolisten', 'tcp',
      '-noreset'], { stdio: 'ignore' });
    for (let i = 0; i < 100 && xvfb.exitCode === null; ++i) {
      if (existsSync(`/tmp/.X11-unix/X${display}`)) return { display: `:${display}`, xvfb };
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    xvfb.kill();
  }
}

const server = await serve(webDir);
const x = values.window ? await startXvfb() : null;
const chromium = await launch(x ? { display: x.display } : {});
const what = (values.blank ? 'an empty page'
  : values.blink ? 'a bare page blinking a cell 5 times a second' : `seed ${values.seed}`) +
  (values.window ? ', in a window on Xvfb' : ', headless');
console.log(`# ${what}, idle ${seconds} s a run; load average ${load()}; CPU in % of one core`);
console.log('run  first_board_ms  bytes  files  chromium_cpu%  ticks_by_process  steps_ms');
const rows = [];
for (let run = 1; run <= Number(values.runs); ++run) {
  let page, first = NaN, bytes = 0, files = 0, steps = '';
  if (values.blank || values.blink) {
    page = await chromium.context.newPage();
    await page.goto('about:blank');
    if (values.blink) await page.setContent(BLINKING);
  } else {
    ({ page } = await openPage(chromium.context, server.url, `?seed=${values.seed}&scale=1`));
    ({ bytes, files, first, steps } = await page.evaluate(() => {
    const first = window.zorvalis.firstBoardMs;
    const entries = [...performance.getEntriesByType('navigation'),
      ...performance.getEntriesByType('resource').filter((e) => e.responseEnd <= first)];
    // When the page's own steps ended, and when its script and the game's arrived.
    const steps = [...performance.getEntriesByType('mark').map((m) => [m.name, m.startTime]),
      ...performance.getEntriesByType('resource').filter((e) => /(main\.js|\.wasm)$/.test(e.name))
        .map((e) => [e.name.split('/').pop(), e.responseEnd])];
    return { bytes: entries.reduce((sum, e) => sum + e.transferSize, 0), files: entries.length,
      first, steps: steps.map(([n, t]) => `${n.replace('zv-', '')}:${t.toFixed(0)}`).join(' ') };
    }));
  }
  // Start-up settles, then the battle runs with nothing pressed.
  await page.waitForTimeout(2000);
  const pids = descendants();
  const before = ticks(pids);
  await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
  const after = ticks(pids);
  let used = 0;
  const parts = {};
  for (const [pid, t] of after) {
    const spent = t - (before.get(pid) ?? t);
    used += spent;
    parts[kind(pid)] = (parts[kind(pid)] ?? 0) + spent;
  }
  const share = (100 * used) / hz / seconds;
  rows.push({ first, share });
  const byProcess = Object.entries(parts).filter(([, t]) => t > 0).map(([k, t]) => `${k}:${t}`);
  console.log(`${run}  ${first.toFixed(0)}  ${bytes}  ${files}  ${share.toFixed(2)}  ` +
    `${byProcess.join(' ')}  ${steps}`);
  await page.close();
}
console.log(`median  ${median(rows.map((r) => r.first)).toFixed(0)}  -  -  ` +
  `${median(rows.map((r) => r.share)).toFixed(2)}`);
await chromium.close();
await server.close();
x?.xvfb.kill();
