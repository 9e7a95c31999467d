// The site's static server on 127.0.0.1: sends a file's precompressed copy (NAME.br, else
// NAME.gz, made at build time) to a browser that accepts it, with Content-Encoding, and cache
// headers: the page revalidates on every visit, the rest is kept a day and then revalidated by
// its ETag. Only regular files inside the site folder are served, a symlink only when it ends
// inside it too.
//   node site-server.js SITE_DIR [PORT] [--stall-timeout MS]
// PORT 0 takes a free port; the first line printed names the address either way. A connection
// that takes nothing for MS milliseconds (default 30000) while an answer is being sent is dropped.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const { pipeline } = require('stream');

function fail(message) {
  console.error('site-server: ' + message);
  process.exit(2);
}

function parseArguments(argv) {
  const positional = [];
  let stallTimeout = 30000;
  for (let i = 0; i < argv.length; i++) {
    if (argv[i] === '--stall-timeout') {
      const text = argv[++i];
      if (!/^[1-9][0-9]{0,8}$/.test(text || '')) fail(`bad --stall-timeout "${text ?? ''}" (milliseconds, 1 or more)`);
      stallTimeout = Number(text);
    } else if (argv[i].startsWith('--')) {
      fail(`unknown option ${argv[i]} (usage: site-server.js SITE_DIR [PORT] [--stall-timeout MS])`);
    } else {
      positional.push(argv[i]);
    }
  }
  if (positional.length > 2) fail('usage: site-server.js SITE_DIR [PORT] [--stall-timeout MS]');
  const portText = positional[1] ?? '8017';
  if (!/^[0-9]{1,5}$/.test(portText) || Number(portText) > 65535) fail(`bad port "${portText}" (a number 0-65535)`);
  return { siteArgument: positional[0] ?? '.', port: Number(portText), stallTimeout };
}

const options = parseArguments(process.argv.slice(2));
let site;
try {
  site = fs.realpathSync(path.resolve(options.siteArgument));
  if (!fs.statSync(site).isDirectory()) fail(`the site ${options.siteArgument} is not a folder`);
} catch (error) {
  fail(`no site folder at ${options.siteArgument} (${error.code || error.message})`);
}

const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm', '.svg': 'image/svg+xml', '.ico': 'image/x-icon', '.json': 'application/json', '.png': 'image/png' };

// The real path of the file a URL names, or null when it is outside the site, through a symlink too.
function fileOf(urlPath) {
  let name;
  try { name = decodeURIComponent(urlPath.split('?')[0]); } catch { return null; }
  if (name.includes('\0')) return null;
  if (name.endsWith('/')) name += 'index.html';
  const file = path.resolve(site, '.' + path.posix.normalize('/' + name));
  return file.startsWith(site + path.sep) ? insideSite(file) : null;
}

function insideSite(file) {
  let real;
  try { real = fs.realpathSync(file); } catch { return null; }
  return real.startsWith(site + path.sep) ? real : null;
}

// Quality values by coding: "br;q=0" refuses brotli, "*" stands for the codings not named.
function acceptedCodings(header) {
  const q = new Map();
  for (const part of String(header || '').split(',')) {
    const [coding, ...parameters] = part.trim().toLowerCase().split(';');
    if (!coding) continue;
    let quality = 1;
    for (const parameter of parameters) {
      const [key, value] = parameter.trim().split('=');
      if (key === 'q') quality = Number(value);
    }
    q.set(coding.trim(), Number.isFinite(quality) ? quality : 0);
  }
  return (coding) => (q.get(coding) ?? q.get('*') ?? 0) > 0;
}

function matchesTag(header, etag) {
  if (header === undefined) return false;
  return String(header).split(',').some((tag) => {
    const t = tag.trim();
    return t === '*' || t.replace(/^W\//, '') === etag;
  });
}

// An open file and what it held when opened: a file removed or replaced later is still sent whole.
function openFile(file) {
  let fd;
  try {
    fd = fs.openSync(file, 'r');
  } catch (error) {
    return { error };
  }
  try {
    const stat = fs.fstatSync(fd);
    return { fd, stat };
  } catch (error) {
    fs.closeSync(fd);
    return { error };
  }
}

function plain(res, status, text, extra = {}) {
  res.writeHead(status, { 'Content-Type': 'text/plain', ...extra });
  res.end(text);
}

function serve(req, res) {
  const file = fileOf(req.url);
  const opened = file ? openFile(file) : { error: { code: 'ENOENT' } };
  if (opened.error) {
    const busy = opened.error.code === 'EMFILE' || opened.error.code === 'ENFILE';
    plain(res, busy ? 503 : 404, busy ? 'busy' : 'not found', busy ? { 'Retry-After': '1' } : {});
    return;
  }
  const { stat } = opened;
  let fd = opened.fd;
  if (!stat.isFile()) {
    fs.closeSync(fd);
    plain(res, 404, 'not found');
    return;
  }
  if (req.method !== 'GET' && req.method !== 'HEAD') {
    fs.closeSync(fd);
    plain(res, 405, 'method not allowed', { Allow: 'GET, HEAD' });
    return;
  }
  const accepts = acceptedCodings(req.headers['accept-encoding']);
  let size = stat.size, encoding = null;
  for (const [coding, ext] of [['br', '.br'], ['gzip', '.gz']]) {
    if (!accepts(coding)) continue;
    const copyFile = insideSite(file + ext);
    const copy = copyFile ? openFile(copyFile) : { error: true };
    if (copy.error) continue;
    if (copy.stat.isFile() && copy.stat.mtimeMs >= stat.mtimeMs) {
      fs.closeSync(fd);
      fd = copy.fd;
      size = copy.stat.size;
      encoding = coding;
      break;
    }
    fs.closeSync(copy.fd);
  }
  const etag = '"' + stat.size.toString(36) + '-' + Math.floor(stat.mtimeMs).toString(36) + (encoding ? '-' + encoding : '') + '"';
  const headers = {
    'Content-Type': types[path.extname(file)] || 'application/octet-stream',
    'Cache-Control': file.endsWith('.html') ? 'no-cache' : 'public, max-age=86400, stale-while-revalidate=604800',
    ETag: etag,
    Vary: 'Accept-Encoding',
    'X-Content-Type-Options': 'nosniff',
  };
  if (encoding) headers['Content-Encoding'] = encoding;
  if (matchesTag(req.headers['if-none-match'], etag)) {
    fs.closeSync(fd);
    res.writeHead(304, headers);
    res.end();
    return;
  }
  headers['Content-Length'] = size;
  res.writeHead(200, headers);
  if (req.method === 'HEAD' || size === 0) {
    fs.closeSync(fd);
    res.end();
    return;
  }
  // pipeline closes the file when the answer ends either way, the client gone first included.
  pipeline(fs.createReadStream(null, { fd, start: 0, end: size - 1 }), res, (error) => {
    if (error && !res.destroyed) res.destroy();
  });
}

const server = http.createServer((req, res) => {
  try {
    serve(req, res);
  } catch (error) {
    console.error('site-server: ' + req.url + ': ' + error.message);
    if (!res.headersSent) plain(res, 500, 'error');
    else res.destroy();
  }
});
// A connection that takes nothing for this long is dropped, an answer cut short included.
server.timeout = options.stallTimeout;
server.on('timeout', (socket) => {
  console.log('site: dropped a connection that took nothing for ' + options.stallTimeout + ' ms');
  socket.destroy();
});
server.on('clientError', (error, socket) => {
  if (socket.writable && error.code !== 'ECONNRESET') socket.end('HTTP/1.1 400 Bad Request\r\nConnection: close\r\n\r\n');
  else socket.destroy();
});
server.on('error', (error) => {
  if (error.code === 'EADDRINUSE') fail(`port ${options.port} on 127.0.0.1 is in use (another server?); give another port`);
  if (error.code === 'EACCES') fail(`port ${options.port} needs privileges; give a port above 1023`);
  fail(`cannot listen on 127.0.0.1:${options.port}: ${error.message}`);
});
server.listen(options.port, '127.0.0.1', () => {
  console.log(`site: http://127.0.0.1:${server.address().port}/ serves ${site}`);
});
