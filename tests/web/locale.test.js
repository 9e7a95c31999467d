const { test, expect, openGame, button, text } = require('./game');

test.describe('a browser set to Chinese', () => {
  test.use({ locale: 'zh-CN' });

  test('shows the game in Chinese', async ({ page }) => {
    await openGame(page);
    const collect = button(page, 'press MainMenuManager._CollectFirstTimeRewardButton');
    await expect(collect).toHaveText('领取', { timeout: 20_000 });
    // The currency's picture goes by its word in Chinese.
    await expect(page.locator('#currency [role="img"][aria-label="钞票"]')).toBeVisible();
    await collect.click();
    await expect(text(page, 'CashText')).toHaveText('200');
    await expect(button(page, 'press MainMenuManager._SettingButton')).toContainText(/[\u4e00-\u9fff]/);
  });
});

test.describe('a browser set to Japanese', () => {
  test.use({ locale: 'ja-JP' });

  test('shows the game in English, as a phone set to Japanese does', async ({ page }) => {
    await openGame(page);
    await expect(button(page, 'press MainMenuManager._CollectFirstTimeRewardButton')).toHaveText('Collect', { timeout: 20_000 });
  });
});
