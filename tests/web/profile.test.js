const { test, expect, openGame, button, text, storedProfile, collectFirstTimeReward } = require('./game');

test('a reload finds the profile kept: the reward is not offered again and the counters stay', async ({ page }) => {
  await collectFirstTimeReward(page);
  await button(page, 'press MainMenuManager._SettingButton').click();
  await button(page, 'press MainMenuManager._SoundButton soundOFFButton').click();
  await expect.poll(async () => (await storedProfile(page)).SOUND).toBe(0);
  await page.reload();
  await expect(page.locator('body[data-ready="true"]')).toBeAttached();
  await expect(text(page, 'CashText')).toHaveText('200', { timeout: 20_000 });
  await expect(text(page, 'GoldText')).toHaveText('20');
  await expect(text(page, 'EnergyText')).toHaveText('80');
  await expect(button(page, 'press MainMenuManager._PlayButton')).toBeVisible();
  await expect(button(page, 'press MainMenuManager._CollectFirstTimeRewardButton')).toHaveCount(0);
  expect((await storedProfile(page)).SOUND).toBe(0);
});

// Stored texts that are no profile of this game: each is kept aside under a key of its own, the
// page says where, and the game starts on a new profile.
const unreadable = [
  { what: 'a cut-off text', stored: '{"format":"campaign-profile-1","entries":{"CASH":2' },
  { what: 'a value of another kind', stored: '{"format":"campaign-profile-1","entries":{"CASH":[1]}}' },
  { what: 'a number beyond 32 bits', stored: '{"format":"campaign-profile-1","entries":{"CASH":4294967296}}' },
  { what: 'another format', stored: '{"entries":{"CASH":5}}' },
];

for (const { what, stored } of unreadable) {
  test(`an unreadable stored profile (${what}) is kept aside and never written over`, async ({ page }) => {
    await page.goto('/favicon.svg');
    await page.evaluate((s) => {
      localStorage.clear();
      localStorage.setItem('campaign.profile', s);
      // An earlier unreadable profile already holds the first key aside: it stays too.
      localStorage.setItem('campaign.profile.unreadable', 'an older one');
    }, stored);
    await collectFirstTimeReward(page);
    await expect(page.locator('#profile-message')).toContainText('campaign.profile.unreadable.2');
    const kept = await page.evaluate(() => [localStorage.getItem('campaign.profile.unreadable'),
      localStorage.getItem('campaign.profile.unreadable.2')]);
    expect(kept).toEqual(['an older one', stored]);
    await expect.poll(async () => (await storedProfile(page))?.CASH).toBe(200);
  });
}

test('a profile the store cannot keep aside (storage full) is left as it was', async ({ page }) => {
  await page.goto('/favicon.svg');
  await page.evaluate(() => {
    localStorage.clear();
    localStorage.setItem('campaign.profile', 'not a profile');
  });
  // The browser refuses every new key, as a full storage does.
  await page.addInitScript(() => {
    const setItem = Storage.prototype.setItem;
    Storage.prototype.setItem = function (key, value) {
      if (key !== 'campaign.profile') throw new DOMException('full', 'QuotaExceededError');
      return setItem.call(this, key, value);
    };
  });
  await openGame(page);
  await expect(page.locator('#profile-message')).toContainText('nothing of this game will be saved');
  await button(page, 'press MainMenuManager._CollectFirstTimeRewardButton').click({ timeout: 20_000 });
  await expect(text(page, 'CashText')).toHaveText('200');
  await page.waitForTimeout(300);
  expect(await page.evaluate(() => localStorage.getItem('campaign.profile'))).toBe('not a profile');
});
