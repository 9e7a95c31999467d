// The world a player stands in: ground under the player from the first mission to the last (read
// from the view's own pixels below the horizon), each environment as the game lays it out, and a
// grenade that flies in an arc and bursts with its own sounds, with no muzzle flash or tracer.
const path = require('path');
const { test, expect, button, text, screenshots, editStoredProfile } = require('./game');

test.use({
  viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true, deviceScaleFactor: 2,
  launchOptions: {
    executablePath: process.env.CAMPAIGN_CHROMIUM || '/usr/bin/chromium',
    // WebGL on the CPU: the machines that run the tests have no GPU.
    args: ['--no-sandbox', '--disable-dev-shm-usage', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
  },
});

// A player who has opened every mission, with energy and grenades to spare, on the main menu.
async function openEverything(page) {
  await page.goto('/');
  await expect(page.locator('body[data-ready="true"]')).toBeAttached();
  await button(page, 'press MainMenuManager._CollectFirstTimeRewardButton').tap();
  await expect(text(page, 'CashText')).toHaveText('200');
  await editStoredProfile(page, (entries) => {
    for (let n = 1; n <= 30; ++n) {
      entries['LEVEL-' + n] = 1;
      if (n < 30) entries['LEVEL-' + n + 'STAR'] = 3;
    }
    entries.ENERGY = 99;
    entries.GRENADE = 5;
  });
}

// From the main menu into mission N, until its world is drawn.
async function play(page, mission) {
  await button(page, 'press MainMenuManager._PlayButton').tap();
  const wanted = button(page, 'press LevelSelectionManager._LevelButton ' + mission);
  const previous = button(page, 'press LevelSelectionManager._PreviousButton');
  for (let i = 0; i < 3 && !(await wanted.isVisible()) && (await previous.isVisible()); ++i) await previous.tap();
  for (let i = 0; i < 3 && !(await wanted.isVisible()); ++i) await button(page, 'press LevelSelectionManager._NextButton').tap();
  await wanted.tap();
  await button(page, 'press MissionSelectionManager._StartButton').tap();
  await expect(page.locator('body[data-scene="Game"]')).toBeAttached({ timeout: 20_000 });
  await expect.poll(() => page.evaluate(() => (window.campaignPage.world() || {}).environment ?? null), { timeout: 20_000 })
    .not.toBeNull();
}

async function leave(page) {
  await button(page, 'press GameManager._PauseButton').tap();
  await page.locator('button.game-button[data-name="QuitButton"]:visible').tap();
  await expect(page.locator('body[data-scene="MainMenu"]')).toBeAttached({ timeout: 20_000 });
}

// The view's own picture, without the HUD over it, read back from WebGL at 1/8 of its pixels;
// the player looks level at a start, so the horizon is the middle row.
const viewPixels = (page) => page.evaluate(() => window.campaignPage.viewPixels(8));

const missionsAt = [1, 12, 30];

test('ground lies under the player below the horizon in missions 1, 12 and 30', async ({ page }) => {
  await openEverything(page);
  for (const mission of missionsAt) {
    await play(page, mission);
    const level = await page.evaluate(() => window.campaignPage.level());
    expect(level.player.pitch).toBe(0);
    const world = await page.evaluate(() => window.campaignPage.world());
    const { w, h, px } = await viewPixels(page);
    const at = (x, y) => px.slice((y * w + x) * 4, (y * w + x) * 4 + 4);
    // The sky is the page's, behind the view: the top rows are not drawn (clear) or drawn in the
    // sky's colours. Below the horizon, the left half (the weapon is held to the right) must be
    // drawn and unlike the sky: ground close to the feet, not sky seen through it.
    const sky = [];
    for (let x = 0; x < w; ++x) sky.push(at(x, 1), at(x, 3));
    const unlike = (p) => p[3] > 250 && sky.every((s) => s[3] < 250 || Math.abs(s[0] - p[0]) + Math.abs(s[1] - p[1]) + Math.abs(s[2] - p[2]) > 40);
    let ground = 0, total = 0;
    for (let y = Math.round(h * 0.7); y < Math.round(h * 0.95); ++y) {
      for (let x = 0; x < Math.round(w * 0.45); ++x) {
        total += 1;
        if (unlike(at(x, y))) ground += 1;
      }
    }
    expect(ground / total, `mission ${mission} (${world.look}): share of ground pixels below the horizon`).toBeGreaterThan(0.9);
    await leave(page);
  }
});

// One mission of each environment, in the order of the environments.
const environments = [[0, 5], [1, 4], [2, 1], [3, 6], [4, 2], [5, 3], [6, 7]];

test('each environment is drawn with its own look from the game\'s layout', async ({ page }) => {
  await openEverything(page);
  const looks = new Set();
  for (const [environment, mission] of environments) {
    await play(page, mission);
    const world = await page.evaluate(() => window.campaignPage.world());
    const level = await page.evaluate(() => window.campaignPage.level());
    expect(world.environment).toBe(environment);
    expect(level.world.environment).toBe(environment);
    expect(world.look).toBe(level.world.look);
    expect(world.triangles).toBeGreaterThan(5000);
    looks.add(world.look);
    // Turned towards the enemies, so that the picture shows them in their place.
    await page.evaluate(() => {
      const l = window.campaignPage.level(), e = l.enemies[0];
      const yaw = Math.atan2(e.x - l.player.x, e.z - l.player.z) * 180 / Math.PI;
      window.campaignPage.look(yaw - l.player.yaw - 12, 0);
    });
    await page.waitForTimeout(200);
    await page.screenshot({ path: path.join(screenshots, `world-${environment}-${world.look}.png`) });
    await leave(page);
  }
  expect(looks.size).toBe(7);
});

test('a grenade flies in an arc and bursts with its own sounds, no flash and no tracer', async ({ page }) => {
  await openEverything(page);
  await play(page, 1);
  const before = await page.evaluate(() => window.campaignPage.world());
  await button(page, 'press Player._GrenadeButton').tap();
  await expect.poll(() => page.evaluate(() => window.campaignPage.world().grenades.blasts), { timeout: 10_000 }).toBe(1);
  const after = await page.evaluate(() => window.campaignPage.world());
  await page.screenshot({ path: path.join(screenshots, 'world-grenade-blast.png') });
  expect(after.grenades.thrown).toBe(1);
  const pathDrawn = after.grenades.path;
  expect(pathDrawn.length).toBeGreaterThan(3);
  // An arc: it rises above where it left and where it landed, and lands on the ground ahead.
  const ys = pathDrawn.map((p) => p[1]);
  expect(Math.max(...ys)).toBeGreaterThan(Math.max(ys[0], ys[ys.length - 1]) + 0.5);
  expect(ys[ys.length - 1]).toBeLessThan(0.5);
  expect(after.grenades.highest).toBeGreaterThan(1);
  expect(after.tracers).toBe(before.tracers);
  const heard = await page.evaluate(() => window.campaignPage.gameSounds());
  expect(heard['grenade-throw']).toBe(1);
  expect(heard['grenade-blast']).toBe(1);
  expect(heard['weapon-fire'] || 0).toBe(0);
  await expect(text(page, 'GrenadeAmountText')).toHaveText('4');
});
