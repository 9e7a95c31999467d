// What the level's browser tests share: reaching mission 1 by touch or by mouse, the player's
// thumbs (real touch events through the DevTools protocol, so the page's pointer handlers see
// what a phone sends), and a check that the first-person view shows a picture, not one colour.
const { expect, button, text, editStoredProfile } = require('./game');

async function touchOrClick(locator, touch) {
  if (touch) await locator.tap(); else await locator.click();
}

// A new player from the boot scene to mission 1's level: the first-time reward, the level list,
// the briefing's start.
async function reachMissionOne(page, touch) {
  await page.goto('/');
  await expect(page.locator('body[data-ready="true"]')).toBeAttached();
  await touchOrClick(button(page, 'press MainMenuManager._CollectFirstTimeRewardButton'), touch);
  await expect(text(page, 'CashText')).toHaveText('200');
  await touchOrClick(button(page, 'press MainMenuManager._PlayButton'), touch);
  await touchOrClick(button(page, 'press LevelSelectionManager._LevelButton 1'), touch);
  await touchOrClick(button(page, 'press MissionSelectionManager._StartButton'), touch);
  await expect(page.locator('body[data-scene="Game"]')).toBeAttached({ timeout: 20_000 });
  await expect.poll(() => page.evaluate(() => window.campaignPage.enemiesOnCanvas().length), { timeout: 20_000 })
    .toBeGreaterThan(0);
}

// A player who has opened every mission (the stars for the last ten too) and has energy to
// spare, from the main menu to mission N's level.
async function reachMission(page, mission, touch) {
  await page.goto('/');
  await expect(page.locator('body[data-ready="true"]')).toBeAttached();
  await touchOrClick(button(page, 'press MainMenuManager._CollectFirstTimeRewardButton'), touch);
  await expect(text(page, 'CashText')).toHaveText('200');
  await editStoredProfile(page, (entries) => {
    for (let n = 1; n <= 30; ++n) {
      entries['LEVEL-' + n] = 1;
      if (n < 30) entries['LEVEL-' + n + 'STAR'] = 3;
    }
    entries.ENERGY = 99;
  });
  await touchOrClick(button(page, 'press MainMenuManager._PlayButton'), touch);
  const wanted = button(page, 'press LevelSelectionManager._LevelButton ' + mission);
  for (let i = 0; i < 3 && !(await wanted.isVisible()); ++i) await touchOrClick(button(page, 'press LevelSelectionManager._NextButton'), touch);
  await touchOrClick(wanted, touch);
  await touchOrClick(button(page, 'press MissionSelectionManager._StartButton'), touch);
  await expect(page.locator('body[data-scene="Game"]')).toBeAttached({ timeout: 20_000 });
  await expect.poll(() => page.evaluate(() => window.campaignPage.enemiesOnCanvas().length), { timeout: 20_000 })
    .toBeGreaterThan(0);
}

// A thumb on the screen: down at one point, moved to another in steps, held, and lifted.
async function thumb(page, from, to, holdMs) {
  const cdp = await page.context().newCDPSession(page);
  const at = (p) => [{ x: p.x, y: p.y, id: 7, radiusX: 8, radiusY: 8, force: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(from) });
  for (let i = 1; i <= 4; ++i) {
    const p = { x: from.x + (to.x - from.x) * i / 4, y: from.y + (to.y - from.y) * i / 4 };
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: at(p) });
  }
  if (holdMs) await page.waitForTimeout(holdMs);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

function distanceToNearest(level) {
  const p = level.player;
  const living = level.enemies.filter((e) => !e.dead);
  return Math.min(...living.map((e) => Math.hypot(e.x - p.x, e.z - p.z)));
}

// How many colours the view shows, from a screenshot of its canvas read back in the page.
async function coloursInView(page) {
  const png = await page.locator('#level-canvas').screenshot();
  return page.evaluate(async (data) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + data;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = 64; c.height = 64;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0, 64, 64);
    const px = g.getImageData(0, 0, 64, 64).data;
    const seen = new Set();
    for (let i = 0; i < px.length; i += 4) seen.add((px[i] >> 3) << 10 | (px[i + 1] >> 3) << 5 | (px[i + 2] >> 3));
    return seen.size;
  }, png.toString('base64'));
}

module.exports = { reachMissionOne, reachMission, thumb, distanceToNearest, coloursInView, touchOrClick };
