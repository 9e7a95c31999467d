// The site's static server on 127.0.0.1: sends a file's precompressed copy (NAME.br, else
// NAME.gz, made at build time) to a browser that accepts it, with Content-Encoding, and cache
// headers: the page revalidates on every visit, the rest is kept a day and then revalidated by
// its ETag. Only files inside the site folder are served.
//   node site-server.js SITE_DIR PORT
const fs = require('fs');
const http = require('http');
const path = require('path');

const site = path.resolve(process.argv[2] || '.');
const port = Number(process.argv[3] || 8017);
const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm', '.svg': 'image/svg+xml', '.ico': 'image/x-icon', '.json': 'application/json', '.png': 'image/png' };

function fileOf(urlPath) {
  let name;
  try { name = decodeURIComponent(urlPath.split('?')[0]); } catch { return null; }
  if (name.endsWith('/')) name += 'index.html';
  const file = path.resolve(site, '.' + path.posix.normalize('/' + name));
  return file.startsWith(site + path.sep) ? file : null;
}

http.createServer((req, res) => {
  const file = fileOf(req.url);
  let stat = null;
  try { stat = file && fs.statSync(file); } catch { stat = null; }
  if (!stat || !stat.isFile() || (req.method !== 'GET' && req.method !== 'HEAD')) {
    res.writeHead(stat ? 405 : 404, { 'Content-Type': 'text/plain' });
    res.end(stat ? 'method not allowed' : 'not found');
    return;
  }
  const accepted = String(req.headers['accept-encoding'] || '');
  let sent = file, encoding = null;
  for (const [enc, ext] of [['br', '.br'], ['gzip', '.gz']]) {
    if (!new RegExp('\\b' + enc + '\\b').test(accepted)) continue;
    try {
      if (fs.statSync(file + ext).mtimeMs >= stat.mtimeMs) { sent = file + ext; encoding = enc; break; }
    } catch { /* no copy of that kind */ }
  }
  const sentStat = fs.statSync(sent);
  const etag = '"' + stat.size.toString(36) + '-' + Math.floor(stat.mtimeMs).toString(36) + (encoding ? '-' + encoding : '') + '"';
  const headers = {
    'Content-Type': types[path.extname(file)] || 'application/octet-stream',
    'Cache-Control': file.endsWith('.html') ? 'no-cache' : 'public, max-age=86400, stale-while-revalidate=604800',
    ETag: etag,
    Vary: 'Accept-Encoding',
    'X-Content-Type-Options': 'nosniff',
  };
  if (encoding) headers['Content-Encoding'] = encoding;
  if (req.headers['if-none-match'] === etag) { res.writeHead(304, headers); res.end(); return; }
  headers['Content-Length'] = sentStat.size;
  res.writeHead(200, headers);
  if (req.method === 'HEAD') { res.end(); return; }
  fs.createReadStream(sent).pipe(res);
}).listen(port, '127.0.0.1', () => console.log(`site: http://127.0.0.1:${port}/ serves ${site}`));
