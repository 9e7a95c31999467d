// The service worker: keeps every file of the site (offline-files.json, listed by the build with
// the version of their contents) so that the game installs and plays offline after its first
// load. The page itself is asked of the network first (a new build shows at once when online);
// the rest comes from the cache of this version. A new build is a new worker, whose cache
// replaces the old one once it is complete.
const VERSION = 'dev';
const CACHE = 'campaign-' + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const listed = await (await fetch('offline-files.json', { cache: 'no-store' })).json();
    const cache = await caches.open(CACHE);
    await cache.addAll(listed.files.map((f) => new Request(f, { cache: 'reload' })));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) if (name.startsWith('campaign-') && name !== CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  if (request.mode === 'navigate') {
    event.respondWith((async () => {
      try {
        return await fetch(request);
      } catch (e) {
        const cache = await caches.open(CACHE);
        return (await cache.match('./')) || (await cache.match('index.html')) || Response.error();
      }
    })());
    return;
  }
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const kept = await cache.match(request, { ignoreSearch: true });
    return kept || fetch(request);
  })());
});
