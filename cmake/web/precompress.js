// Writes NAME.gz and NAME.br beside each text or WebAssembly file of the site, at the build's
// end, so that a server sends them as they are (scripts/site-server.js) and nothing compresses
// on a request. A file whose compressed copies are newer than itself is left alone.
//   node precompress.js SITE_DIR
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const site = process.argv[2];
const compressible = /\.(wasm|js|css|html|svg|ico|json)$/;
// The site's folders too (level/, three/): three.js is the largest file after the game.
const files = (dir) => fs.readdirSync(dir, { withFileTypes: true })
  .flatMap((e) => (e.isDirectory() ? files(path.join(dir, e.name)) : [path.join(dir, e.name)]));
for (const file of files(site)) {
  if (!compressible.test(file)) continue;
  const modified = fs.statSync(file).mtimeMs;
  const fresh = (copy) => fs.existsSync(copy) && fs.statSync(copy).mtimeMs >= modified;
  if (fresh(file + '.gz') && fresh(file + '.br')) continue;
  const data = fs.readFileSync(file);
  // Written beside and renamed, so that a server never sends a half-written copy.
  const write = (copy, bytes) => { fs.writeFileSync(copy + '.part', bytes); fs.renameSync(copy + '.part', copy); };
  write(file + '.gz', zlib.gzipSync(data, { level: 9 }));
  write(file + '.br', zlib.brotliCompressSync(data, {
    params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: data.length },
  }));
}
