// The scenario runner of the native build, given a script on its standard input.
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
export const sourceDir = join(here, '..', '..');
// Where the built page and the native build are: given by CTest, or the usual places.
export const webDir = process.env.ZV_WEB_DIR ?? join(sourceDir, 'build', 'web');
export const scriptProgram = process.env.ZV_SCRIPT ?? join(sourceDir, 'build', 'zorvalis-script');

export function runScript(script) {
  return execFileSync(scriptProgram, ['-'], { input: script, encoding: 'utf8', maxBuffer: 64 << 20 });
}

export function haveBuilds() {
  return existsSync(join(webDir, 'zorvalis.wasm')) && existsSync(scriptProgram);
}
