// The site installs and plays offline after its first load: a manifest with icons, and a service
// worker that keeps every file, so that with the network gone a reload reaches mission 1's level.
const { test, expect } = require('./game');
const { reachMissionOne } = require('./level-play');

test('installable, and after the first load mission 1 plays with the network off', async ({ page, context }) => {
  await page.goto('/');
  await expect(page.locator('body[data-ready="true"]')).toBeAttached();
  const manifest = await page.evaluate(async () => {
    const link = document.querySelector('link[rel="manifest"]');
    const m = await (await fetch(link.href)).json();
    const sizes = [];
    for (const icon of m.icons) {
      const r = await fetch(new URL(icon.src, link.href));
      sizes.push([icon.sizes, r.ok, r.headers.get('content-type')]);
    }
    return { name: m.name, display: m.display, sizes };
  });
  expect(manifest.name).toBe('Frontline Campaign');
  expect(manifest.sizes).toContainEqual(['512x512', true, 'image/png']);
  expect(manifest.sizes).toContainEqual(['192x192', true, 'image/png']);
  // The worker has kept the site once it controls the page.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();
  await expect.poll(() => page.evaluate(() => !!navigator.serviceWorker.controller)).toBe(true);

  await context.setOffline(true);
  await reachMissionOne(page, false);
  const level = await page.evaluate(() => window.campaignPage.level());
  expect(level.inLevel).toBe(true);
  await context.setOffline(false);
});
