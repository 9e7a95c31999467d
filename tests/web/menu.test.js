const path = require('path');
const { test, expect, openGame, button, text, storedProfile, collectFirstTimeReward, screenshots } = require('./game');

test('a new player collects the first-time reward: the counters show 200, 20 and 80', async ({ page }) => {
  await openGame(page);
  const collect = button(page, 'press MainMenuManager._CollectFirstTimeRewardButton');
  await expect(collect).toBeVisible({ timeout: 20_000 });
  await expect(text(page, 'CashText')).toHaveText('0');
  await collect.click();
  await expect(text(page, 'CashText')).toHaveText('200');
  await expect(text(page, 'GoldText')).toHaveText('20');
  await expect(text(page, 'EnergyText')).toHaveText('80');
  // The counters sit in the bar on top, above every panel.
  await expect(page.locator('#currency p.text[data-name="CashText"]')).toBeVisible();
  await expect(collect).toHaveCount(0);
  await expect.poll(async () => (await storedProfile(page))?.CASH).toBe(200);
  await page.screenshot({ path: path.join(screenshots, 'main-menu.png'), fullPage: true });
});

test('the sound is switched off and on again in the settings', async ({ page }) => {
  await collectFirstTimeReward(page);
  await button(page, 'press MainMenuManager._SettingButton').click();
  const soundSwitch = button(page, 'press MainMenuManager._SoundButton soundOFFButton');
  await soundSwitch.click();
  await expect.poll(async () => (await storedProfile(page)).SOUND).toBe(0);
  // The switch shows its state (off while the game shows the button's off marker), its name once.
  await expect(soundSwitch).toHaveAttribute('aria-checked', 'false');
  await expect(soundSwitch.locator('.label')).toHaveText('Sound');
  await expect(soundSwitch.locator('.switch-state')).toHaveText('Off');
  await soundSwitch.click();
  await expect.poll(async () => (await storedProfile(page)).SOUND).toBe(1);
  await expect(soundSwitch).toHaveAttribute('aria-checked', 'true');
  await expect(soundSwitch.locator('.switch-state')).toHaveText('On');
});
