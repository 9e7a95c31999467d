const AxeBuilder = require('@axe-core/playwright').default;
const { test, expect, openGame, button, text, storedTexts, storedProfile, collectFirstTimeReward } = require('./game');

async function seriousViolations(page) {
  const axe = await new AxeBuilder({ page }).analyze();
  return axe.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
    .map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' ')).join(', '));
}

// The page's storage (IndexedDB) as the browser holds it, compared in the page itself: a text
// holding a lone surrogate would not cross to the test unchanged.
async function storedAs(page, key, expected) {
  return page.evaluate(async ([k, want]) => (await window.campaignProfile.stored())[k] === want, [key, expected]);
}

// The browser's storage quota for the page's origin set at its use: every write is refused as on
// a full disk, until the quota is lifted again.
async function fillStorage(page) {
  const cdp = await page.context().newCDPSession(page);
  const origin = new URL(page.url()).origin;
  await cdp.send('Storage.overrideQuotaForOrigin', { origin, quotaSize: 1 });
  return { lift: () => cdp.send('Storage.overrideQuotaForOrigin', { origin }) };
}

// Texts an earlier page kept in localStorage, set before the game opens.
async function earlierPageKept(page, items) {
  await page.goto('/favicon.svg');
  await page.evaluate((all) => {
    localStorage.clear();
    for (const [k, v] of Object.entries(all)) localStorage.setItem(k, v);
  }, items);
}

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

test("the profile an earlier page kept in localStorage is moved over once, and removed there only when it is kept", async ({ page }) => {
  const profile = JSON.stringify({ format: 'campaign-profile-1', entries: { CASH: 321, FIRSTTIME: 1, GOLD: 4 } });
  await earlierPageKept(page, { 'campaign.profile': profile, 'another.site.key': 'stays' });
  await openGame(page);
  await expect(text(page, 'CashText')).toHaveText('321', { timeout: 20_000 });
  expect(await storedAs(page, 'campaign.profile', profile)).toBe(true);
  expect(await page.evaluate(() => [localStorage.getItem('campaign.profile'), localStorage.getItem('another.site.key')]))
    .toEqual([null, 'stays']);
});

// Stored texts that are no profile of this game: each is kept aside under a key of its own,
// exactly as stored, the page says where, and the game starts on a new profile.
const unreadable = [
  { what: 'a cut-off text', stored: '{"format":"campaign-profile-1","entries":{"CASH":2' },
  { what: 'a value of another kind', stored: '{"format":"campaign-profile-1","entries":{"CASH":[1]}}' },
  { what: 'a number beyond 32 bits', stored: '{"format":"campaign-profile-1","entries":{"CASH":4294967296}}' },
  { what: 'another format', stored: '{"entries":{"CASH":5}}' },
  { what: 'a lone surrogate', stored: '{"format":"campaign-profile-1","entries":{"NAME":"\uD800x"}}' },
  { what: 'a zero character after a profile', stored: '{"format":"campaign-profile-1","entries":{}}\u0000tail' },
];

for (const { what, stored } of unreadable) {
  test(`an unreadable stored profile (${what}) is kept aside exactly and never written over`, async ({ page }) => {
    // An earlier unreadable profile already holds the first key aside: it stays too.
    await earlierPageKept(page, { 'campaign.profile': stored, 'campaign.profile.unreadable': 'an older one' });
    await collectFirstTimeReward(page);
    await expect(page.locator('#profile-message')).toContainText('campaign.profile.unreadable.2');
    await expect.poll(async () => (await storedProfile(page))?.CASH).toBe(200);
    expect(await storedAs(page, 'campaign.profile.unreadable', 'an older one')).toBe(true);
    expect(await storedAs(page, 'campaign.profile.unreadable.2', stored)).toBe(true);
  });
}

test('a profile of a newer format is left as it is, and the game does not play on it', async ({ page }) => {
  const newer = '{"format":"campaign-profile-2","entries":{"CASH":5,"NEW-KIND":{"x":1}}}';
  await earlierPageKept(page, { 'campaign.profile': newer });
  await openGame(page);
  await expect(page.locator('#profile-message')).toContainText('newer version of the game (format 2');
  await expect(page.locator('#profile-message')).toHaveAttribute('role', 'alert');
  await expect(page.locator('button.game-button')).toHaveCount(0);
  await page.evaluate(() => window.campaignProfile.settled());
  expect(Object.keys(await storedTexts(page))).toEqual(['campaign.profile']);
  expect(await storedAs(page, 'campaign.profile', newer)).toBe(true);
});

test('a storage full before the start is said at once, on every reload, until a save succeeds', async ({ page }) => {
  await page.goto('/favicon.svg');
  const storage = await fillStorage(page);
  await openGame(page);
  const saving = page.locator('#saving-message');
  // Said before the player collects anything: a new player's start after a reload is no surprise.
  await expect(saving).toContainText("Saving stopped: the browser's storage is full. No profile is stored");
  await expect(saving).toHaveAttribute('role', 'alert');
  expect(await seriousViolations(page)).toEqual([]);
  await button(page, 'press MainMenuManager._CollectFirstTimeRewardButton').click({ timeout: 20_000 });
  await expect(text(page, 'CashText')).toHaveText('200');
  await expect(saving).toContainText('Saving stopped');
  await page.reload();
  await expect(page.locator('body[data-ready="true"]')).toBeAttached();
  await expect(saving).toContainText("Saving stopped: the browser's storage is full. No profile is stored");
  await button(page, 'press MainMenuManager._CollectFirstTimeRewardButton').click({ timeout: 20_000 });
  await button(page, 'press MainMenuManager._SettingButton').click();
  await button(page, 'press MainMenuManager._SoundButton soundOFFButton').click();
  // Room again: the page's next try saves everything since, and says so.
  await storage.lift();
  await expect(saving).toContainText('Saving resumed', { timeout: 10_000 });
  await expect(saving).toHaveAttribute('role', 'status');
  const kept = await storedProfile(page);
  expect([kept.CASH, kept.SOUND, kept.FIRSTTIME]).toEqual([200, 0, 1]);
});

test('an unreadable profile on a full storage is left alone; "Start afresh" keeps it aside once there is room', async ({ page }) => {
  await earlierPageKept(page, { 'campaign.profile': 'not a profile' });
  const storage = await fillStorage(page);
  await openGame(page);
  const message = page.locator('#profile-message');
  await expect(message).toContainText('nothing of this game will be saved');
  const afresh = message.getByRole('button', { name: 'Start afresh' });
  const box = await afresh.boundingBox();
  expect(box.height).toBeGreaterThanOrEqual(44);
  expect(await seriousViolations(page)).toEqual([]);
  await button(page, 'press MainMenuManager._CollectFirstTimeRewardButton').click({ timeout: 20_000 });
  await afresh.click();
  await expect(message).toContainText('There is still no room to keep a copy aside');
  // Nothing reached IndexedDB, and the earlier page's text is where it was.
  expect(await storedTexts(page)).toEqual({});
  expect(await page.evaluate(() => localStorage.getItem('campaign.profile'))).toBe('not a profile');
  await storage.lift();
  await afresh.click();
  await expect(message).toContainText('It was kept under "campaign.profile.unreadable"', { timeout: 20_000 });
  await button(page, 'press MainMenuManager._CollectFirstTimeRewardButton').click({ timeout: 20_000 });
  await expect.poll(async () => (await storedProfile(page))?.CASH).toBe(200);
  expect(await storedAs(page, 'campaign.profile.unreadable', 'not a profile')).toBe(true);
});

// One tab holds the profile: the second says the game is open elsewhere and waits; taking it
// over stops the first, whose writes never reach the profile again.
test('two tabs never undo each other: the second takes the game over, the first stops and says so', async ({ page, context }) => {
  await collectFirstTimeReward(page);
  const second = await context.newPage();
  await second.goto('/');
  const dialog = second.getByRole('dialog', { name: 'The game is open in another tab' });
  await expect(dialog).toBeVisible();
  await expect(second.locator('body[data-ready="true"]')).toHaveCount(0);
  // The first tab buys energy (gold 20 to 5, energy 80 to 130) while the second waits.
  await button(page, 'press MainMenuManager._EnergyShopButton').click();
  await button(page, 'press MainMenuManager._BuyEnergyButton').click();
  await expect(text(page, 'EnergyText')).toHaveText('130');
  await page.evaluate(() => window.campaignProfile.settled());
  const playHere = dialog.getByRole('button', { name: 'Play here' });
  expect((await playHere.boundingBox()).height).toBeGreaterThanOrEqual(44);
  expect(await seriousViolations(second)).toEqual([]);
  await playHere.click();
  await expect(second.locator('body[data-ready="true"]')).toBeAttached();
  await expect(text(second, 'EnergyText')).toHaveText('130', { timeout: 20_000 });
  await expect(text(second, 'GoldText')).toHaveText('5');
  await expect(page.getByRole('dialog', { name: 'The game was taken over by another tab' })).toBeVisible();
  expect(await seriousViolations(page)).toEqual([]);
  // The first tab's store is refused from now on, whatever it would write.
  expect(await page.evaluate(() => window.campaignProfile.write('campaign.profile', 'stale'))).toBe(false);
  await button(second, 'press MainMenuManager._SettingButton').click();
  await button(second, 'press MainMenuManager._SoundButton soundOFFButton').click();
  await expect.poll(async () => (await storedProfile(second)).SOUND).toBe(0);
  const kept = await storedProfile(second);
  expect([kept.GOLD, kept.ENERGY, kept.SOUND]).toEqual([5, 130, 0]);
  // Closing the holder lets a waiting tab start by itself.
  const third = await context.newPage();
  await third.goto('/');
  await expect(third.getByRole('dialog', { name: 'The game is open in another tab' })).toBeVisible();
  await second.close();
  await expect(third.locator('body[data-ready="true"]')).toBeAttached();
  await expect(text(third, 'EnergyText')).toHaveText('130', { timeout: 20_000 });
});

// A tab taken over that has not heard of it yet still writes: under its own epoch, which no reader
// takes once a newer holder has written. Three copies of the page's storage module on one page
// stand for three tabs.
test('a write of a tab that has not heard of the take-over never reaches a reader', async ({ page }) => {
  await page.goto('/favicon.svg');
  const seen = await page.evaluate(async () => {
    const text = (store) => new TextDecoder().decode(store.readBytes('campaign.profile'));
    const first = await import('/profile/storage.js?first');
    await first.openStorage('campaign.profile');
    first.storage.write('campaign.profile', 'bought in the first tab');
    await first.storage.settled();
    const second = await import('/profile/storage.js?second');
    await second.openStorage('campaign.profile');
    first.storage.write('campaign.profile', 'stale');
    const staleDurable = await first.storage.settled();
    const third = await import('/profile/storage.js?third');
    await third.openStorage('campaign.profile');
    return [text(second.storage), staleDurable, (await second.storage.stored())['campaign.profile'], text(third.storage)];
  });
  expect(seen).toEqual(['bought in the first tab', true, 'bought in the first tab', 'bought in the first tab']);
});

// The press hands its commit over in its own event: the storage read right after it, in the same
// task (no frame, no pagehide in between), finds the purchase; so does a new tab after this one is
// closed.
test('a purchase is kept when the tab is closed before the next animation frame', async ({ page, context }) => {
  await collectFirstTimeReward(page);
  await button(page, 'press MainMenuManager._EnergyShopButton').click();
  await expect(button(page, 'press MainMenuManager._BuyEnergyButton')).toBeVisible();
  const seen = await page.evaluate((press) => {
    document.querySelector(`button.game-button[data-press=${JSON.stringify(press)}]`).click();
    return window.campaignProfile.stored();  // its transaction comes after any handed over before it
  }, 'press MainMenuManager._BuyEnergyButton');
  expect(JSON.parse(seen['campaign.profile']).entries.ENERGY).toBe(130);
  await page.close();
  const again = await context.newPage();
  await openGame(again);
  await expect(text(again, 'EnergyText')).toHaveText('130', { timeout: 20_000 });
  await expect(text(again, 'GoldText')).toHaveText('5');
});
