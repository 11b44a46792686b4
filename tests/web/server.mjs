// A static file server for the built page, as any host would be: it compresses
// with gzip when the browser accepts it and counts the bytes it sends.
import { createReadStream, promises as fs } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize } from 'node:path';
import { createGzip } from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8', '.wasm': 'application/wasm', '.png': 'image/png',
  '.wav': 'audio/wav', '.ico': 'image/x-icon', '.zvs': 'text/plain; charset=utf-8',
};
// Pictures and sounds are compressed already, or gain little.
const COMPRESSED = new Set(['.html', '.js', '.css', '.wasm', '.zvs']);

export async function serve(root) {
  const sent = { bytes: 0, files: [] };
  const server = createServer(async (request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    const file = join(root, path.endsWith('/') ? `${path}index.html` : path);
    const stat = await fs.stat(file).catch(() => null);
    if (!file.startsWith(root) || !stat || !stat.isFile()) {
      response.writeHead(404).end();
      return;
    }
    const ext = extname(file).toLowerCase();
    const gzip = COMPRESSED.has(ext) && /\bgzip\b/.test(request.headers['accept-encoding'] ?? '');
    const headers = { 'Content-Type': TYPES[ext] ?? 'application/octet-stream', 'Cache-Control': 'no-store' };
    if (gzip) headers['Content-Encoding'] = 'gzip';
    response.writeHead(200, headers);
    let bytes = 0;
    const body = gzip ? createReadStream(file).pipe(createGzip({ level: 9 })) : createReadStream(file);
    body.on('data', (chunk) => { bytes += chunk.length; });
    body.on('end', () => { sent.bytes += bytes; sent.files.push({ path, bytes }); });
    body.pipe(response);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    sent,
    close: () => new Promise((resolve) => { server.closeAllConnections(); server.close(resolve); }),
  };
}
