// The site's server under clients that go away, files that change under it, links out of the site
// and slow readers, on a site folder of its own made here.
'use strict';
const assert = require('node:assert/strict');
const { spawn, spawnSync } = require('node:child_process');
const crypto = require('node:crypto');
const fs = require('node:fs');
const http = require('node:http');
const net = require('node:net');
const os = require('node:os');
const path = require('node:path');
const readline = require('node:readline');
const test = require('node:test');
const zlib = require('node:zlib');

const serverScript = path.resolve(__dirname, '../../scripts/site-server.js');
const root = fs.mkdtempSync(path.join(os.tmpdir(), 'site-server-test-'));
const site = path.join(root, 'site');
const outside = path.join(root, 'outside');
const big = crypto.randomBytes(4 << 20);

function makeSite() {
  fs.mkdirSync(path.join(site, 'sub'), { recursive: true });
  fs.mkdirSync(path.join(site, 'empty-folder'));
  fs.mkdirSync(outside);
  fs.writeFileSync(path.join(outside, 'secret.txt'), 'secret');
  fs.writeFileSync(path.join(site, 'index.html'), '<p>page</p>');
  fs.writeFileSync(path.join(site, 'sub', 'index.html'), '<p>sub</p>');
  fs.writeFileSync(path.join(site, 'big.bin'), big);
  fs.writeFileSync(path.join(site, 'app.js'), 'console.log(1)');
  fs.writeFileSync(path.join(site, 'app.js.gz'), zlib.gzipSync('console.log(1)'));
  fs.writeFileSync(path.join(site, 'app.js.br'), zlib.brotliCompressSync('console.log(1)'));
  fs.symlinkSync(outside, path.join(site, 'out'));
  fs.symlinkSync(path.join(outside, 'secret.txt'), path.join(site, 'secret.txt'));
  fs.symlinkSync('index.html', path.join(site, 'alias.html'));
}
makeSite();
test.after(() => fs.rmSync(root, { recursive: true, force: true }));

// The server under a 1,024-descriptor limit, on a free port; resolves once it listens.
function startServer(extra = []) {
  const child = spawn('sh', ['-c', 'ulimit -n 1024 && exec node "$0" "$@"', serverScript, site, '0', ...extra],
                      { stdio: ['ignore', 'pipe', 'inherit'] });
  const lines = readline.createInterface({ input: child.stdout });
  const waiting = [];
  const seen = [];
  lines.on('line', (line) => {
    seen.push(line);
    for (const w of waiting.splice(0)) w();
  });
  let exited = null;
  child.on('exit', (code, signal) => {
    exited = `the server ended (status ${code}, signal ${signal})`;
    for (const w of waiting.splice(0)) w();
  });
  const nextLine = async (pattern) => {
    for (;;) {
      const found = seen.find((l) => pattern.test(l));
      if (found) return found;
      if (exited) throw new Error(exited + ' before printing ' + pattern);
      await new Promise((resolve) => waiting.push(resolve));
    }
  };
  return nextLine(/^site: http:\/\/127\.0\.0\.1:\d+\//).then((line) => ({
    child, nextLine,
    port: Number(/:(\d+)\//.exec(line)[1]),
    stop: () => new Promise((resolve) => {
      if (exited) resolve(); else { child.once('exit', resolve); child.kill(); }
    }),
  }));
}

function get(port, urlPath, { method = 'GET', headers = {} } = {}) {
  return new Promise((resolve, reject) => {
    const req = http.request({ host: '127.0.0.1', port, path: urlPath, method, headers, agent: false }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
    });
    req.on('error', reject);
    req.end();
  });
}

function openDescriptors(pid) {
  return fs.readdirSync(`/proc/${pid}/fd`).length;
}

// A request given up once the answer has begun: closed, or reset, as a browser's cancelled load.
function abandon(port, reset) {
  return new Promise((resolve) => {
    const socket = net.connect(port, '127.0.0.1', () => socket.write('GET /big.bin HTTP/1.1\r\nHost: x\r\n\r\n'));
    socket.once('data', () => (reset ? socket.resetAndDestroy() : socket.destroy()));
    socket.on('error', () => {});
    socket.on('close', resolve);
  });
}

test('2,000 abandoned requests under a 1,024-descriptor limit leave no descriptor open', async () => {
  const server = await startServer();
  try {
    const before = openDescriptors(server.child.pid);
    for (let batch = 0; batch < 40; batch++) {
      await Promise.all(Array.from({ length: 50 }, (_, i) => abandon(server.port, i % 2 === 0)));
    }
    for (let i = 0; i < 20; i++) assert.equal((await get(server.port, '/index.html')).status, 200);
    const full = await get(server.port, '/big.bin');
    assert.equal(full.status, 200);
    assert.ok(full.body.equals(big));
    assert.ok(openDescriptors(server.child.pid) <= before + 16,
              `${openDescriptors(server.child.pid)} descriptors open, ${before} before`);
  } finally {
    await server.stop();
  }
});

test('links out of the site are refused, links inside it served', async () => {
  const server = await startServer();
  try {
    for (const [urlPath, status, body] of [
      ['/out/secret.txt', 404, null],
      ['/secret.txt', 404, null],
      ['/out/', 404, null],
      ['/alias.html', 200, '<p>page</p>'],
      ['/%2e%2e/outside/secret.txt', 404, null],
    ]) {
      const answer = await get(server.port, urlPath);
      assert.equal(answer.status, status, urlPath);
      if (body !== null) assert.equal(answer.body.toString(), body, urlPath);
      assert.ok(!answer.body.toString().includes('secret'), urlPath);
    }
  } finally {
    await server.stop();
  }
});

// Starts reading big.bin, lets `change` alter the file, then reads the rest.
function readAcross(port, change) {
  return new Promise((resolve, reject) => {
    const req = http.get({ host: '127.0.0.1', port, path: '/big.bin', agent: false }, (res) => {
      const chunks = [];
      let changed = false;
      res.on('data', (c) => {
        chunks.push(c);
        if (!changed) { changed = true; change(); }
      });
      res.on('end', () => resolve({ status: res.statusCode, body: Buffer.concat(chunks) }));
      res.on('error', reject);
    });
    req.on('error', reject);
  });
}

test('a file removed or replaced while it is sent is sent whole as it was', async () => {
  const server = await startServer();
  const file = path.join(site, 'big.bin');
  const other = Buffer.alloc(1000, 7);
  try {
    for (const [name, change] of [
      ['removed', () => fs.unlinkSync(file)],
      ['removed and written anew', () => { fs.unlinkSync(file); fs.writeFileSync(file, other); }],
      ['replaced by a rename', () => { fs.writeFileSync(file + '.new', other); fs.renameSync(file + '.new', file); }],
    ]) {
      fs.writeFileSync(file, big);
      const answer = await readAcross(server.port, change);
      assert.equal(answer.status, 200, name);
      assert.ok(answer.body.equals(big), name);
      const after = await get(server.port, '/big.bin');
      assert.equal(after.status, fs.existsSync(file) ? 200 : 404, name);
    }
  } finally {
    fs.writeFileSync(file, big);
    await server.stop();
  }
});

test('methods, folders, accepted codings and If-None-Match', async () => {
  const server = await startServer();
  try {
    const post = await get(server.port, '/index.html', { method: 'POST' });
    assert.equal(post.status, 405);
    assert.equal(post.headers.allow, 'GET, HEAD');
    for (const folder of ['/empty-folder', '/empty-folder/', '/sub', '/missing.html']) {
      assert.equal((await get(server.port, folder)).status, 404, folder);
      assert.equal((await get(server.port, folder, { method: 'DELETE' })).status, 404, folder);
    }
    assert.equal((await get(server.port, '/sub/')).body.toString(), '<p>sub</p>');

    for (const [accepted, coding] of [
      ['br, gzip', 'br'],
      ['br;q=0, gzip', 'gzip'],
      ['br;q=0', undefined],
      ['BR;Q=0, gzip;q=0.5', 'gzip'],
      ['gzip;q=0, br', 'br'],
      ['*', 'br'],
      ['*;q=0', undefined],
      ['br;q=0.001', 'br'],
      ['identity', undefined],
      ['', undefined],
    ]) {
      const answer = await get(server.port, '/app.js', { headers: { 'accept-encoding': accepted } });
      assert.equal(answer.headers['content-encoding'], coding, `Accept-Encoding: ${accepted}`);
      const text = coding === 'br' ? zlib.brotliDecompressSync(answer.body)
                 : coding === 'gzip' ? zlib.gunzipSync(answer.body) : answer.body;
      assert.equal(text.toString(), 'console.log(1)', `Accept-Encoding: ${accepted}`);
    }

    const etag = (await get(server.port, '/app.js')).headers.etag;
    for (const [match, status] of [
      ['*', 304], [etag, 304], ['"other", ' + etag, 304], ['W/' + etag, 304], ['"other"', 200],
    ]) {
      assert.equal((await get(server.port, '/app.js', { headers: { 'if-none-match': match } })).status, status, match);
    }
    assert.equal((await get(server.port, '/missing.js', { headers: { 'if-none-match': '*' } })).status, 404);
  } finally {
    await server.stop();
  }
});

test('a reader that stops taking the answer is dropped after the stall timeout', async () => {
  const server = await startServer(['--stall-timeout', '200']);
  try {
    const socket = net.connect(server.port, '127.0.0.1');
    socket.on('error', () => {});
    await new Promise((resolve) => socket.once('connect', resolve));
    // The socket is never read until the server says it dropped it: the kernel's buffers fill
    // and the answer stalls.
    socket.pause();
    socket.write('GET /big.bin HTTP/1.1\r\nHost: x\r\n\r\n');
    await server.nextLine(/dropped a connection/);
    let received = 0;
    socket.on('data', (c) => { received += c.length; });
    socket.resume();
    await new Promise((resolve) => socket.once('close', resolve));
    assert.ok(received < big.length, `${received} bytes of ${big.length}`);
    assert.equal((await get(server.port, '/index.html')).status, 200);
  } finally {
    await server.stop();
  }
});

test('a bad port, a port in use and a missing site folder give one clear line', async () => {
  const taken = net.createServer();
  await new Promise((resolve) => taken.listen(0, '127.0.0.1', resolve));
  try {
    for (const [args, message] of [
      [[site, 'abc'], /^site-server: bad port "abc"/],
      [[site, '70000'], /^site-server: bad port "70000"/],
      [[site, '-1'], /^site-server: unknown option -1|^site-server: bad port/],
      [[site, String(taken.address().port)], /^site-server: port \d+ on 127\.0\.0\.1 is in use/],
      [[path.join(root, 'no-such-folder'), '0'], /^site-server: no site folder at .*no-such-folder/],
      [[path.join(site, 'index.html'), '0'], /^site-server: the site .* is not a folder/],
      [[site, '0', '--stall-timeout', 'soon'], /^site-server: bad --stall-timeout "soon"/],
    ]) {
      const run = spawnSync('node', [serverScript, ...args], { encoding: 'utf8', timeout: 20000 });
      assert.equal(run.status, 2, args.join(' ') + ': ' + run.stderr);
      assert.match(run.stderr, message, args.join(' '));
      assert.equal(run.stderr.trimEnd().split('\n').length, 1, run.stderr);
    }
  } finally {
    taken.close();
  }
});
