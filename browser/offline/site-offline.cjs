// Run by the web build once the site is complete: draws the app's icons (PNG, from code; nothing
// is downloaded), lists the site's files for the service worker with a version made of their
// contents, and writes that version into the site's sw.js, so that a new build is a new worker
// and a new cache. Each file is written beside and renamed.
//   node site-offline.cjs SITE_DIR
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const site = process.argv[2];
if (!site || !fs.statSync(site).isDirectory()) {
  console.error('usage: site-offline.cjs SITE_DIR');
  process.exit(2);
}

function writeWhole(file, bytes) {
  fs.writeFileSync(file + '.part', bytes);
  fs.renameSync(file + '.part', file);
}

// ---- the icon: a gold crosshair on the game's dark green, as RGBA rows ----
function iconPixels(size) {
  const px = Buffer.alloc(size * size * 4);
  const c = (size - 1) / 2;
  for (let y = 0; y < size; ++y) {
    for (let x = 0; x < size; ++x) {
      const d = Math.hypot(x - c, y - c) / size;
      const ring = Math.abs(d - 0.3) < 0.035;
      const cross = (Math.abs(x - c) / size < 0.025 && d > 0.12 && d < 0.44) || (Math.abs(y - c) / size < 0.025 && d > 0.12 && d < 0.44);
      const dot = d < 0.04;
      const gold = ring || cross || dot;
      const i = (y * size + x) * 4;
      px[i] = gold ? 0xe8 : 0x1d; px[i + 1] = gold ? 0xd3 : 0x2a; px[i + 2] = gold ? 0x6a : 0x16; px[i + 3] = 0xff;
    }
  }
  return px;
}

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(buf) {
  let c = 0xffffffff;
  for (const b of buf) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}
function chunk(type, data) {
  const len = Buffer.alloc(4); len.writeUInt32BE(data.length);
  const body = Buffer.concat([Buffer.from(type, 'ascii'), data]);
  const crc = Buffer.alloc(4); crc.writeUInt32BE(crc32(body));
  return Buffer.concat([len, body, crc]);
}
function png(size) {
  const px = iconPixels(size);
  const rows = Buffer.alloc(size * (size * 4 + 1));
  for (let y = 0; y < size; ++y) px.copy(rows, y * (size * 4 + 1) + 1, y * size * 4, (y + 1) * size * 4);
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0); header.writeUInt32BE(size, 4);
  header[8] = 8; header[9] = 6; header[10] = 0; header[11] = 0; header[12] = 0;
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk('IHDR', header),
    chunk('IDAT', zlib.deflateSync(rows, { level: 9 })), chunk('IEND', Buffer.alloc(0))]);
}
for (const size of [192, 512]) {
  const file = path.join(site, `icon-${size}.png`);
  if (!fs.existsSync(file) || fs.statSync(file).mtimeMs < fs.statSync(__filename).mtimeMs) writeWhole(file, png(size));
}

// ---- what the service worker keeps: the page, its modules and styles, the game, three.js, the icons ----
const leftOut = /(\.gz|\.br|\.part)$|^bench\.|^offline-files\.json$|^sw\.js$/;
const list = (dir) => fs.readdirSync(dir, { withFileTypes: true })
  .flatMap((e) => (e.isDirectory() ? list(path.join(dir, e.name)) : [path.join(dir, e.name)]));
const files = list(site).map((f) => path.relative(site, f).split(path.sep).join('/'))
  .filter((f) => !leftOut.test(f) && !leftOut.test(path.posix.basename(f))).sort();
const hash = crypto.createHash('sha256');
for (const f of files) hash.update(f + '\0').update(fs.readFileSync(path.join(site, f)));
const version = hash.digest('hex').slice(0, 16);
writeWhole(path.join(site, 'offline-files.json'), JSON.stringify({ version, files: ['./', ...files] }, null, 1) + '\n');

const worker = path.join(site, 'sw.js');
const text = fs.readFileSync(worker, 'utf8');
const versioned = text.replace(/^const VERSION = '[^']*';$/m, `const VERSION = '${version}';`);
if (versioned === text && !text.includes(`'${version}'`)) {
  console.error('site-offline: sw.js has no VERSION line to set');
  process.exit(1);
}
if (versioned !== text) writeWhole(worker, versioned);
