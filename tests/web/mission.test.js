const path = require('path');
const { test, expect, button, text, storedProfile, collectFirstTimeReward, screenshots } = require('./game');

// From the main menu to mission 1's level: the level list, the briefing's start (5 energy), the
// loading panel.
async function startMissionOne(page) {
  await button(page, 'press MainMenuManager._PlayButton').click();
  await button(page, 'press LevelSelectionManager._LevelButton 1').click();
  await button(page, 'press MissionSelectionManager._StartButton').click();
  await expect(page.locator('body[data-scene="Game"]')).toBeAttached({ timeout: 20_000 });
  await expect(page.locator('#level-canvas')).toBeVisible();
}

// Clicks living enemies' heads in the view, as a player would, until none is left standing: a
// click turns the view onto the enemy and fires; the arrow keys turn towards an enemy out of
// sight and walk within the weapon's range. The enemies fire back: when the damage prompt stops
// the game, the player goes on past it.
async function shootEveryEnemy(page) {
  const canvas = page.locator('#level-canvas');
  const box = await canvas.boundingBox();
  const goOn = button(page, 'press GameManager.hideTIg');
  for (let shot = 0; shot < 400; ++shot) {
    if (await goOn.isVisible()) await goOn.click();
    const enemies = await page.evaluate(() => window.campaignPage.enemiesOnCanvas());
    const living = enemies.filter((e) => !e.dead);
    if (enemies.length > 0 && living.length === 0) return shot;
    if (living.length > 0) {
      const target = living.find((e) => e.inView);
      const level = await page.evaluate(() => window.campaignPage.level());
      if (!target) {
        await page.keyboard.press(living[0].x > box.width / 2 ? 'ArrowRight' : 'ArrowLeft');
        continue;
      }
      await page.mouse.click(box.x + target.headX, box.y + target.headY);
      const p = level.player;
      const nearest = Math.min(...level.enemies.filter((e) => !e.dead).map((e) => Math.hypot(e.x - p.x, e.z - p.z)));
      if (nearest > 44) {
        await page.keyboard.down('ArrowUp');
        await page.waitForTimeout(600);
        await page.keyboard.up('ArrowUp');
      }
    }
    // The weapon's interval between two shots passes in game time.
    await page.waitForTimeout(120);
  }
  throw new Error('enemies still standing after 400 shots');
}

test('mission 1 is played to its end by clicking the enemies: the complete panel shows stars and the reward', async ({ page }) => {
  await collectFirstTimeReward(page);
  await startMissionOne(page);
  // The HUD's texts and buttons are on the page beside the canvas.
  await expect(button(page, 'press GameManager._PauseButton')).toBeVisible();
  await expect(page.locator('p.text', { hasText: /Ammo : / }).first()).toBeVisible();
  await expect(page.locator('p.text', { hasText: /Health : 100/ }).first()).toBeVisible();
  await expect.poll(() => page.evaluate(() => window.campaignPage.enemiesOnCanvas().length)).toBeGreaterThan(0);
  await page.mouse.move((await page.locator('#level-canvas').boundingBox()).x + 200, 300);
  await page.screenshot({ path: path.join(screenshots, 'level.png'), fullPage: true });

  await shootEveryEnemy(page);
  const complete = page.locator('section.card[data-name="LevelCompletePanel"]');
  await expect(complete).toBeVisible({ timeout: 10_000 });
  await expect(complete.locator('[data-name="Title"]')).toHaveText('Mission Complete');
  // Every shot a head shot, well within the time and at full health: three stars.
  await expect(complete.locator('[data-picture="star"]')).toHaveCount(3);
  const profile = await storedProfile(page);
  await expect(complete.locator('p.text[data-name="CashRewardText"]')).not.toHaveText('0');
  expect(profile['LEVEL-1STAR']).toBe(3);
  await page.screenshot({ path: path.join(screenshots, 'level-complete.png'), fullPage: true });

  // The next mission's button leads back to the level selection with mission 2 open.
  await button(page, 'press GameManager._NextButton').click();
  await expect(page.locator('body[data-scene="MainMenu"]')).toBeAttached({ timeout: 20_000 });
  await expect(button(page, 'press LevelSelectionManager._LevelButton 2')).toBeVisible({ timeout: 20_000 });
});

test('the pause key freezes the level and the resume button goes on', async ({ page }) => {
  await collectFirstTimeReward(page);
  await startMissionOne(page);
  await page.keyboard.press('p');
  const pause = page.locator('section.card[data-name="PausePanel"]');
  await expect(pause).toBeVisible();
  await expect(page.locator('body.paused')).toBeAttached();
  await button(page, 'press GameManager._ResumeButton').click();
  await expect(pause).toHaveCount(0);
  await expect(page.locator('body.paused')).toHaveCount(0);
});
