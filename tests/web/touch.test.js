// The level by touch as a phone shooter's, at 390x844: each finger its own pointer (Fire with the
// stick held, Fire while a drag looks, a tap right after a drag), Fire held with the MP5 goes on
// shooting, a swipe across the right half turns half a turn, an enemy off-screen has a marker on
// its side, and a hidden page pauses the fight. Touches go through the DevTools protocol, as a
// phone sends them.
const { test, expect, button } = require('./game');
const { reachMissionOne } = require('./level-play');

test.use({ viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true, deviceScaleFactor: 2 });

const FIRE = 'press Player._FireButton';
const roundsLeft = (page) => page.evaluate(() => {
  const p = window.campaignPage.level().player;
  return p && p.inHand ? p.inHand.rounds : null;
});

// Fingers by id: down, moved and up through the protocol, several at once.
class Fingers {
  constructor(cdp) { this.cdp = cdp; this.at = new Map(); }
  points() { return [...this.at].map(([id, p]) => ({ x: p.x, y: p.y, id, radiusX: 8, radiusY: 8, force: 1 })); }
  async down(id, p) { this.at.set(id, p); await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: this.points() }); }
  async move(id, p) { this.at.set(id, p); await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: this.points() }); }
  async up(id) {
    this.at.delete(id);
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: this.points() });
  }
}

// The damage prompt freezes the fight until tapped away; it may come whenever an enemy hits.
async function goOn(page) {
  const prompt = button(page, 'press GameManager.hideTIg');
  if (await prompt.isVisible()) await prompt.tap();
}

async function centreOf(locator) {
  const b = await locator.boundingBox();
  return { x: b.x + b.width / 2, y: b.y + b.height / 2 };
}

async function fingers(page) {
  return new Fingers(await page.context().newCDPSession(page));
}

test('Fire fires with the stick held, while a drag looks, and right after a drag lifts', async ({ page }) => {
  await reachMissionOne(page, true);
  const fire = await centreOf(button(page, FIRE));
  const f = await fingers(page);
  const cases = [
    ['with the stick held', async () => { await f.down(1, { x: 80, y: 700 }); await f.move(1, { x: 80, y: 660 }); }, () => f.up(1)],
    ['while a drag looks', async () => { await f.down(2, { x: 250, y: 300 }); await f.move(2, { x: 262, y: 300 }); await f.move(2, { x: 280, y: 302 }); },
      () => f.up(2)],
    ['right after a drag lifts', async () => {
      await f.down(3, { x: 250, y: 300 }); await f.move(3, { x: 235, y: 300 }); await f.move(3, { x: 220, y: 300 }); await f.up(3);
    }, async () => {}],
  ];
  for (const [what, before, after] of cases) {
    await goOn(page);
    const rounds = await roundsLeft(page);
    await before();
    await f.down(9, fire);
    await f.up(9);
    await after();
    await expect.poll(() => roundsLeft(page), { message: what }).toBeLessThan(rounds);
  }
});

test('Fire held with the MP5 goes on shooting at its rate and stops when lifted', async ({ page }) => {
  await reachMissionOne(page, true);
  const f = await fingers(page);
  await goOn(page);
  const start = await roundsLeft(page);
  await f.down(1, await centreOf(button(page, FIRE)));
  await expect.poll(() => roundsLeft(page), { timeout: 10_000 }).toBeLessThanOrEqual(start - 5);
  await f.up(1);
  const lifted = await roundsLeft(page);
  // A reload may follow, which adds rounds; no shot leaves once the finger is up.
  await page.evaluate(() => new Promise((done) => { let n = 20; const step = () => (--n ? requestAnimationFrame(step) : done()); step(); }));
  expect(await roundsLeft(page)).toBeGreaterThanOrEqual(lifted);
});

test('a swipe across the right half turns half a turn; enemies off-screen have a marker on their side', async ({ page }) => {
  await reachMissionOne(page, true);
  // The row stands to the right of the starting view.
  await expect(page.locator('.level-marker[data-side="right"]').first()).toBeVisible();
  const yaw = () => page.evaluate(() => window.campaignPage.level().player.yaw);
  const before = await yaw();
  const f = await fingers(page);
  // To the left, away from the enemies, so that nothing slows the turn.
  const steps = 12;
  await f.down(1, { x: 385, y: 420 });
  for (let i = 1; i <= steps; ++i) await f.move(1, { x: 385 - 190 * i / steps, y: 420 });
  await f.up(1);
  await expect.poll(async () => Math.abs(((await yaw()) - before + 540) % 360 - 180)).toBeGreaterThan(160);
  // Turned away, the enemies are behind: their markers stay at the edge.
  await expect(page.locator('.level-marker').first()).toBeVisible();
});

test('a page hidden in a fight pauses it through the game', async ({ page }) => {
  await reachMissionOne(page, true);
  await expect(page.locator('body.paused')).toHaveCount(0);
  await page.evaluate(() => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await expect(page.locator('section.card[data-name="PausePanel"]')).toBeVisible();
  await expect(page.locator('body.paused')).toBeAttached();
});
