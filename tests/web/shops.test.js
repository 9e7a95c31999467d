const { test, expect, button, text, storedProfile, collectFirstTimeReward } = require('./game');

test('a free-energy video asks the player: watched pays 10 energy, declined pays nothing', async ({ page }) => {
  await collectFirstTimeReward(page);
  const dialog = page.locator('#video-dialog');

  await button(page, 'press MainMenuManager._EnergyShopButton').click();
  await button(page, 'press MainMenuManager._FreeEnergyButton').click();
  await expect(dialog).toBeVisible();
  await expect(dialog).toContainText('Energy');
  await page.locator('#video-decline').click();
  await expect(dialog).toBeHidden();
  await page.waitForTimeout(200);
  await expect(text(page, 'EnergyText')).toHaveText('80');

  await button(page, 'press MainMenuManager._FreeEnergyButton').click();
  await page.locator('#video-watch').click();
  await expect(text(page, 'EnergyText')).toHaveText('90');
  // The game's message box shows as a notice on the page.
  await expect(page.locator('.notice-alert', { hasText: 'energy+10' })).toBeVisible();
});

test('energy is bought with gold', async ({ page }) => {
  await collectFirstTimeReward(page);
  await button(page, 'press MainMenuManager._EnergyShopButton').click();
  await button(page, 'press MainMenuManager._BuyEnergyButton').click();
  await expect(text(page, 'GoldText')).toHaveText('5');
  await expect(text(page, 'EnergyText')).toHaveText('130');
  await expect.poll(async () => (await storedProfile(page)).ENERGY).toBe(130);
});

test('the spin wheel turns and comes to rest on a prize that is collected', async ({ page }) => {
  await collectFirstTimeReward(page);
  await button(page, 'press MainMenuManager._SpinWheelButton').click();
  await button(page, 'press SpinWheelManager._SpinButton').click();
  const wheel = page.locator('.tile.wheel');
  const angles = [];
  for (let i = 0; i < 4; ++i) {
    angles.push(await wheel.evaluate((w) => w.style.transform));
    await page.waitForTimeout(150);
  }
  expect(new Set(angles).size).toBeGreaterThan(1);
  const collect = button(page, 'press SpinWheelManager._CollectButton');
  await expect(collect).toBeVisible({ timeout: 20_000 });
  await collect.click();
  await expect(collect).toHaveCount(0);
  await expect(text(page, 'GoldText')).not.toHaveText('20');
});

test('every panel of the main menu opens and leads back', async ({ page }) => {
  await collectFirstTimeReward(page);
  const opened = [
    ['press MainMenuManager._WeaponShopButton', 'WeaponShopPanel'],
    ['press MainMenuManager._SpinWheelButton', 'SpinWheelPanel'],
    ['press MainMenuManager._DailyBonusButton', 'DailyRewardPanel'],
    ['press MainMenuManager._SettingButton', 'SettingPanel'],
    ['press MainMenuManager._PlayButton', 'LevelSelectionPanel'],
    ['press MainMenuManager._QuitButton', 'QuitPanel'],
  ];
  for (const [press, panel] of opened) {
    await button(page, press).click();
    await expect(page.locator(`section.card[data-name="${panel}"]`)).toBeVisible();
    await page.locator('button.game-button[data-press*="_BackToMainMenu"]').first().click();
    await expect(button(page, 'press MainMenuManager._PlayButton')).toBeVisible();
  }
  // The currency shops open over the main menu from the bar on top.
  const shops = [
    ['press MainMenuManager._CashShopButton', 'CashShopPanel', 'press MainMenuManager._BackFromCashShopButton'],
    ['press MainMenuManager._GoldShopButton', 'GoldShopPanel', 'press MainMenuManager._BackFromGoldShopButton'],
    ['press MainMenuManager._EnergyShopButton', 'EnergyShopPanel', 'press MainMenuManager._BackFromEnergyShopButton'],
  ];
  for (const [open, panel, back] of shops) {
    await page.locator('#currency').locator(`button[data-press="${open}"]`).click();
    await expect(page.locator(`section.card[data-name="${panel}"]`)).toBeVisible();
    await button(page, back).click();
    await expect(page.locator(`section.card[data-name="${panel}"]`)).toHaveCount(0);
  }
});
