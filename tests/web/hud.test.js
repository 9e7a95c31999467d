// The level's HUD at each size a phone or a desktop gives it: no two of its texts, the clock,
// the radar, the notices and the thumb buttons overlap; the end panel shows its title and the
// stars earned side by side.
const { test, expect, button } = require('./game');
const { reachMissionOne } = require('./level-play');

const SIZES = [
  { name: 'phone upright', viewport: { width: 390, height: 844 }, touch: true },
  { name: 'phone sideways', viewport: { width: 844, height: 390 }, touch: true },
  { name: 'desktop', viewport: { width: 1280, height: 800 }, touch: false },
];

// The boxes of what lies over the view, as the player sees them.
function hudBoxes(page) {
  return page.evaluate(() => {
    const shown = (el) => {
      const r = el.getBoundingClientRect();
      const style = getComputedStyle(el);
      return r.width > 0 && r.height > 0 && style.visibility !== 'hidden' && style.display !== 'none' && Number(style.opacity) > 0;
    };
    const picked = [
      ...document.querySelectorAll('section.card[data-name="HUD"] .text, section.card[data-name="HUD"] .bar'),
      ...document.querySelectorAll('section.card[data-name="HUD"] button.game-button'),
      ...document.querySelectorAll('#level-clock, #level-radar, #notices .notice'),
    ].filter(shown);
    return picked.map((el) => {
      const r = el.getBoundingClientRect();
      return { what: el.dataset.name || el.id || el.className, x: r.x, y: r.y, w: r.width, h: r.height };
    });
  });
}

function overlaps(boxes) {
  const out = [];
  for (let i = 0; i < boxes.length; ++i)
    for (let j = i + 1; j < boxes.length; ++j) {
      const a = boxes[i], b = boxes[j];
      const w = Math.min(a.x + a.w, b.x + b.w) - Math.max(a.x, b.x);
      const h = Math.min(a.y + a.h, b.y + b.h) - Math.max(a.y, b.y);
      if (w > 0.5 && h > 0.5) out.push(a.what + ' / ' + b.what);
    }
  return out;
}

for (const size of SIZES) {
  test.describe(size.name, () => {
    test.use({ viewport: size.viewport, hasTouch: size.touch, isMobile: size.touch });

    test('no two things over the view overlap, the clock and a notice included', async ({ page }) => {
      await reachMissionOne(page, size.touch);
      // Mission 1 has a time objective: its clock shows; a host notice is shown over the fight too.
      await expect(page.locator('#level-clock')).toBeVisible();
      await page.evaluate(() => window.campaignPage.notice('ad', ''));
      await expect(page.locator('#notices .notice')).toBeVisible();
      const boxes = await hudBoxes(page);
      expect(boxes.length).toBeGreaterThan(10);
      expect(overlaps(boxes)).toEqual([]);
      // Nothing leaves the screen.
      for (const b of boxes) {
        expect(b.x, b.what).toBeGreaterThanOrEqual(0);
        expect(b.y, b.what).toBeGreaterThanOrEqual(0);
        expect(b.x + b.w, b.what).toBeLessThanOrEqual(size.viewport.width + 0.5);
        expect(b.y + b.h, b.what).toBeLessThanOrEqual(size.viewport.height + 0.5);
      }
      // The notice keeps off the fight's centre, where the crosshair is.
      const notice = await page.locator('#notices .notice').boundingBox();
      const cx = size.viewport.width / 2, cy = size.viewport.height / 2;
      expect(notice.x > cx || notice.x + notice.width < cx - 20 || notice.y > cy + 20 || notice.y + notice.height < cy - 20).toBe(true);
    });
  });
}

test.describe('the pause panel', () => {
  test.use({ viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true });

  test('stands over the damage prompt, with the controls of look speed beside it', async ({ page }) => {
    await reachMissionOne(page, true);
    await button(page, 'press GameManager._PauseButton').tap();
    const pause = page.locator('section.card[data-name="PausePanel"]');
    await expect(pause).toBeVisible();
    const z = (name) => page.locator(`section.card[data-name="${name}"]`).evaluate((el) => Number(getComputedStyle(el).zIndex));
    const others = await page.locator('main#screen section.card:not([data-name="HUD"]):not([data-name="PausePanel"])').evaluateAll(
      (els) => els.map((el) => Number(getComputedStyle(el).zIndex)).filter((n) => !Number.isNaN(n)));
    for (const other of others) expect(await z('PausePanel')).toBeGreaterThan(other);
    // The page's own controls: a look speed kept in the page's storage.
    await page.locator('#controls-open').tap();
    await page.locator('#look-speed').fill('2');
    await page.locator('#invert-look').check();
    await page.locator('#controls-done').tap();
    const stored = await page.evaluate(() => JSON.parse(localStorage.getItem('campaign.page.settings')));
    expect(stored).toMatchObject({ lookSpeed: 2, invertLook: true });
  });
});
