// What every browser test of the game shares: a page on which any console error or uncaught
// exception fails the test, and the ways a player reaches the game on it.
const path = require('path');
const { test: base, expect } = require('@playwright/test');

const test = base.extend({
  // The page's console errors and uncaught exceptions; the test fails on any at its end.
  page: async ({ page }, use) => {
    const errors = [];
    page.on('console', (msg) => { if (msg.type() === 'error') errors.push(msg.text()); });
    page.on('pageerror', (err) => errors.push(String(err)));
    await use(page);
    expect(errors, 'errors in the browser console').toEqual([]);
  },
});

const screenshots = path.resolve(__dirname, '../../build-web/screenshots');

// Opens the page and waits for the game to be running.
async function openGame(page) {
  await page.goto('/');
  await expect(page.locator('body[data-ready="true"]')).toBeAttached();
}

// The button on screen that runs exactly these handlers ("press Type.handler ARG" lines).
function button(page, ...presses) {
  return page.locator(`button.game-button[data-press=${JSON.stringify(presses.join('\n'))}]`);
}

function text(page, name) {
  return page.locator(`p.text[data-name=${JSON.stringify(name)}]`);
}

// The texts the page's storage holds durable now (IndexedDB), by key.
async function storedTexts(page) {
  return page.evaluate(() => window.campaignProfile.stored());
}

// The profile as the page's storage holds it: what the last durable commit wrote.
async function storedProfile(page) {
  const stored = (await storedTexts(page))['campaign.profile'];
  return stored ? JSON.parse(stored).entries : null;
}

// Changes the stored profile's entries (edit(entries), here) and reloads the page on it.
async function editStoredProfile(page, edit) {
  const stored = await page.evaluate(async () => {
    await window.campaignProfile.settled();
    return (await window.campaignProfile.stored())['campaign.profile'];
  });
  const profile = JSON.parse(stored);
  edit(profile.entries);
  await page.evaluate(async (changed) => {
    window.campaignProfile.write('campaign.profile', changed);
    await window.campaignProfile.settled();
  }, JSON.stringify(profile));
  await page.reload();
  await expect(page.locator('body[data-ready="true"]')).toBeAttached();
}

// A new player past the boot scene collects the first-time reward.
async function collectFirstTimeReward(page) {
  await openGame(page);
  const collect = button(page, 'press MainMenuManager._CollectFirstTimeRewardButton');
  await collect.click({ timeout: 20_000 });
  await expect(text(page, 'CashText')).toHaveText('200');
}

module.exports = { test, expect, openGame, button, text, storedTexts, storedProfile, editStoredProfile, collectFirstTimeReward, screenshots };
