// Mission 1 on a phone held upright, by touch only: a tap on an enemy turns the view onto it, the
// left thumb walks closer (the row stands beyond the MP5's range from the start), the Fire button
// shoots; the damage prompt is tapped away. The view fills the screen and the shots are heard.
const path = require('path');
const { test, expect, button, screenshots } = require('./game');
const { reachMissionOne, thumb, distanceToNearest, coloursInView } = require('./level-play');

const CHROMIUM = {
  executablePath: process.env.CAMPAIGN_CHROMIUM || '/usr/bin/chromium',
  // WebGL on the CPU: the machines that run the tests have no GPU.
  args: ['--no-sandbox', '--disable-dev-shm-usage', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
};
test.use({ viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true, deviceScaleFactor: 2, launchOptions: CHROMIUM });

const FIRE = 'press Player._FireButton';

test('mission 1 is won to three stars by touch only, hearing the shots', async ({ page }) => {
  await reachMissionOne(page, true);
  const size = page.viewportSize();
  // The view fills the screen, the thumb buttons are in reach and large enough.
  const box = await page.locator('#level-canvas').boundingBox();
  expect(box).toEqual({ x: 0, y: 0, width: size.width, height: size.height });
  for (const press of [FIRE, 'press Player._ZoomButton', 'press Player._GrenadeButton', 'press GameManager._HealthKitButton',
    'press Player._SwitchWeaponButton', 'press GameManager._PauseButton']) {
    const b = await button(page, press).boundingBox();
    expect(b.width, press).toBeGreaterThanOrEqual(48);
    expect(b.height, press).toBeGreaterThanOrEqual(48);
    expect(b.x + b.width, press).toBeLessThanOrEqual(size.width);
    expect(b.y + b.height, press).toBeLessThanOrEqual(size.height);
  }
  expect(await coloursInView(page)).toBeGreaterThan(8);
  await page.screenshot({ path: path.join(screenshots, 'level-phone-upright.png') });

  const goOn = button(page, 'press GameManager.hideTIg');
  const fire = button(page, FIRE);
  let fired = 0;
  for (let step = 0; step < 300; ++step) {
    if (await goOn.isVisible()) { await goOn.tap(); continue; }
    const level = await page.evaluate(() => window.campaignPage.level());
    const living = await page.evaluate(() => window.campaignPage.enemiesOnCanvas().filter((e) => !e.dead));
    if (level.enemies.length && !living.length) break;
    const target = living.find((e) => e.inView) || living[0];
    if (!target.inView) {
      // Out of sight: a drag on the right half turns the view towards it (at the page's default
      // speed a swipe across the right half turns half a turn).
      const enemy = level.enemies.find((e) => e.id === target.id);
      const bearing = Math.atan2(enemy.x - level.player.x, enemy.z - level.player.z) * 180 / Math.PI;
      const off = ((bearing - level.player.yaw + 540) % 360) - 180;
      const dx = Math.max(-150, Math.min(150, off * size.width / 360));
      await thumb(page, { x: size.width * 0.75 - dx / 2, y: 300 }, { x: size.width * 0.75 + dx / 2, y: 300 }, 0);
      continue;
    }
    await page.touchscreen.tap(target.headX, target.headY);
    if (distanceToNearest(level) > 44) {
      // The left thumb pushed up walks forward, towards the enemy the view turned to.
      await thumb(page, { x: 90, y: size.height - 200 }, { x: 90, y: size.height - 280 }, 700);
      continue;
    }
    await fire.tap();
    fired += 1;
    await page.waitForTimeout(150);
  }
  const complete = page.locator('section.card[data-name="LevelCompletePanel"]');
  await expect(complete).toBeVisible({ timeout: 10_000 });
  await expect(complete.locator('[data-picture="star"]')).toHaveCount(3);
  // Its title shows, and the three stars earned stand filled side by side under it.
  const title = await complete.locator('[data-name="Title"]').boundingBox();
  expect(title).not.toBeNull();
  const stars = await complete.locator('[data-picture="star"]').evaluateAll((els) => els.map((el) => {
    const r = el.getBoundingClientRect();
    return { x: r.x, y: r.y, filled: !!el.querySelector('.icon-star') };
  }));
  for (const star of stars) {
    expect(star.filled).toBe(true);
    expect(Math.abs(star.y - stars[0].y)).toBeLessThan(2);
    expect(star.y).toBeGreaterThan(title.y);
  }
  expect(stars[1].x).toBeGreaterThan(stars[0].x);
  expect(fired).toBeGreaterThan(0);
  // Every shot the game played reached Web Audio.
  const heard = await page.evaluate(() => window.campaignPage.soundsStarted());
  expect(heard.running).toBe(true);
  expect(heard.byClip['weapon-fire']).toBeGreaterThan(0);
  expect(heard.byClip['weapon-fire']).toBe(await page.evaluate(() => window.campaignPage.gameSounds()['weapon-fire']));
  await page.screenshot({ path: path.join(screenshots, 'level-phone-complete.png') });
});

test('pause and resume by touch', async ({ page }) => {
  await reachMissionOne(page, true);
  await button(page, 'press GameManager._PauseButton').tap();
  const pause = page.locator('section.card[data-name="PausePanel"]');
  await expect(pause).toBeVisible();
  await expect(page.locator('body.paused')).toBeAttached();
  await button(page, 'press GameManager._ResumeButton').tap();
  await expect(pause).toHaveCount(0);
  await expect(page.locator('body.paused')).toHaveCount(0);
});
