// The first-person view at each size a player holds it: a phone upright and sideways by touch, a
// desktop by keys; the view fills the screen, shows a picture (not one colour), and Fire shoots.
// Then what the level's sounds and end panels owe a player: the Sound switch silences the
// page's effects, a failed mission ends on its panel, and the end and pause panels pass axe.
const path = require('path');
const AxeBuilder = require('@axe-core/playwright').default;
const { test, expect, button, text, screenshots } = require('./game');
const { reachMissionOne, reachMission, thumb, coloursInView, distanceToNearest } = require('./level-play');

test.use({
  launchOptions: {
    executablePath: process.env.CAMPAIGN_CHROMIUM || '/usr/bin/chromium',
    // WebGL on the CPU: the machines that run the tests have no GPU.
    args: ['--no-sandbox', '--disable-dev-shm-usage', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
  },
});

const FIRE = 'press Player._FireButton';
const PHONE = { hasTouch: true, isMobile: true, deviceScaleFactor: 2 };

async function seriousViolations(page) {
  const axe = await new AxeBuilder({ page }).analyze();
  return axe.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
    .map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' ')).join(', '));
}

const views = [
  { name: 'phone-upright', use: { viewport: { width: 390, height: 844 }, ...PHONE }, touch: true },
  { name: 'phone-sideways', use: { viewport: { width: 844, height: 390 }, ...PHONE }, touch: true },
  { name: 'desktop', use: { viewport: { width: 1280, height: 800 } }, touch: false },
];

for (const view of views) {
  test.describe(view.name, () => {
    test.use(view.use);

    test('the view fills the screen, shows the level and Fire shoots', async ({ page }) => {
      await reachMissionOne(page, view.touch);
      const size = page.viewportSize();
      expect(await page.locator('#level-canvas').boundingBox()).toEqual({ x: 0, y: 0, width: size.width, height: size.height });
      const fire = button(page, FIRE);
      const b = await fire.boundingBox();
      expect(b.x >= 0 && b.y >= 0 && b.x + b.width <= size.width && b.y + b.height <= size.height).toBe(true);
      expect(await coloursInView(page)).toBeGreaterThan(8);
      await page.screenshot({ path: path.join(screenshots, `level-view-${view.name}.png`) });

      const ammo = await text(page, 'AmmoText').textContent();
      if (view.touch) await fire.tap(); else await page.keyboard.press('f');
      await expect(text(page, 'AmmoText')).not.toHaveText(ammo);
      await expect.poll(() => page.evaluate(() => window.campaignPage.soundsStarted().byClip['weapon-fire'] || 0)).toBe(1);
    });
  });
}

test.describe('phone-upright', () => {
  test.use({ viewport: { width: 390, height: 844 }, ...PHONE });

  test('the Sound switch silences the shots while the game still fires', async ({ page }) => {
    await page.goto('/');
    await expect(page.locator('body[data-ready="true"]')).toBeAttached();
    await button(page, 'press MainMenuManager._CollectFirstTimeRewardButton').tap();
    await button(page, 'press MainMenuManager._SettingButton').tap();
    await page.locator('button.game-button[data-name="SoundButton"]').tap();
    await page.locator('button.game-button[data-name="SettingBackButton"]').tap();
    await button(page, 'press MainMenuManager._PlayButton').tap();
    await button(page, 'press LevelSelectionManager._LevelButton 1').tap();
    await button(page, 'press MissionSelectionManager._StartButton').tap();
    await expect(button(page, FIRE)).toBeVisible({ timeout: 20_000 });
    const ammo = await text(page, 'AmmoText').textContent();
    await button(page, FIRE).tap();
    await expect(text(page, 'AmmoText')).not.toHaveText(ammo);
    await page.waitForTimeout(300);
    const started = await page.evaluate(() => window.campaignPage.soundsStarted());
    expect(started.byClip['weapon-fire'] || 0).toBe(0);
  });

  test('a failed mission ends on its panel, which passes axe; pause does too', async ({ page }) => {
    // Mission 30's row hits hardest: the player walks into it and stands until he falls.
    await reachMission(page, 30, true);
    await button(page, 'press GameManager._PauseButton').tap();
    await expect(page.locator('section.card[data-name="PausePanel"]')).toBeVisible();
    expect(await seriousViolations(page)).toEqual([]);
    await page.screenshot({ path: path.join(screenshots, 'level-pause-phone.png') });
    await button(page, 'press GameManager._ResumeButton').tap();

    const failed = page.locator('section.card[data-name="LevelFailPanel"]');
    const goOn = button(page, 'press GameManager.hideTIg');
    const size = page.viewportSize();
    for (let step = 0; step < 150 && !(await failed.isVisible()); ++step) {
      if (await goOn.isVisible()) { await goOn.tap(); continue; }
      // Close enough to the row, he stands: walking on would take him past it.
      const level = await page.evaluate(() => window.campaignPage.level());
      if (distanceToNearest(level) > 20) await thumb(page, { x: 90, y: size.height - 200 }, { x: 90, y: size.height - 280 }, 400);
      else await page.waitForTimeout(400);
    }
    await expect(failed).toBeVisible({ timeout: 30_000 });
    await expect(page.locator('#level.dead')).toBeAttached();
    expect(await seriousViolations(page)).toEqual([]);
    await page.screenshot({ path: path.join(screenshots, 'level-failed-phone.png') });
    for (const b of await failed.locator('button').all()) {
      const box = await b.boundingBox();
      expect(box.height).toBeGreaterThanOrEqual(44);
    }
  });
});
