// Debian's Chromium, headless, driven by Playwright: a fresh profile for every
// launch, nothing fetched from the network but the page under test.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';
import { webDir } from './runner.mjs';
import { serve } from './server.mjs';

// With `display` (":N"), Chromium opens a real window on that X server instead.
export async function launch({ display } = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'zv-chromium-'));
  const headless = display === undefined;
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.ZV_CHROMIUM ?? '/usr/bin/chromium',
    headless,
    ...(headless ? {} : { env: { ...process.env, DISPLAY: display } }),
    viewport: { width: 800, height: 700 },
    deviceScaleFactor: 1,
    args: [...(headless ? ['--headless'] : []), '--no-sandbox', '--disable-gpu',
      '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--force-color-profile=srgb',
      '--autoplay-policy=no-user-gesture-required'],
  });
  return {
    context,
    close: async () => { await context.close(); rmSync(profile, { recursive: true, force: true }); },
  };
}

// Opens the page at `query` and waits until its first board is drawn; the
// page's errors are gathered in `errors`.
export async function openPage(context, url, query, viewport = { width: 800, height: 700 }) {
  const page = await context.newPage();
  await page.setViewportSize(viewport);
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  await page.goto(`${url}index.html${query}`);
  await page.waitForFunction(() => window.zorvalis?.ready === true);
  return { page, errors };
}

// For a test file: the built page served and a browser started before its
// tests, both ended after them, as `site.server` and `site.chromium`.
export function servedPage() {
  const site = {};
  before(async () => {
    site.server = await serve(webDir);
    site.chromium = await launch();
  });
  after(async () => {
    await site.chromium?.close();
    await site.server?.close();
  });
  return site;
}
