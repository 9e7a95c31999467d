// The browser killed right after the page says a commit is durable: Chromium runs as a process
// of the test's own on a profile folder of its own, is ended with SIGKILL (no shutdown, nothing
// flushed), and started again on the same folder.
const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { chromium } = require('@playwright/test');
const { test, expect, button, text } = require('./game');

function launch(folder) {
  const args = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage', '--no-first-run',
    '--no-default-browser-check', '--remote-debugging-port=0', `--user-data-dir=${folder}`, 'about:blank'];
  const child = spawn(process.env.CAMPAIGN_CHROMIUM || '/usr/bin/chromium', args,
    { detached: true, stdio: ['ignore', 'ignore', 'pipe'] });
  const exited = new Promise((resolve) => child.once('exit', resolve));
  return new Promise((resolve, reject) => {
    let said = '';
    child.stderr.on('data', (chunk) => {
      said += chunk;
      const found = /DevTools listening on (ws:\S+)/.exec(said);
      if (found) resolve({ child, exited, endpoint: found[1] });
    });
    child.once('exit', () => reject(new Error('chromium ended before it listened: ' + said)));
  });
}

async function openOn(endpoint, url, errors) {
  const browser = await chromium.connectOverCDP(endpoint);
  const page = await browser.contexts()[0].newPage();
  page.on('console', (msg) => { if (msg.type() === 'error') errors.push(msg.text()); });
  page.on('pageerror', (err) => errors.push(String(err)));
  await page.goto(url);
  await expect(page.locator('body[data-ready="true"]')).toBeAttached({ timeout: 30_000 });
  return page;
}

// The whole process group: the browser with its renderers and its storage service.
async function kill(running) {
  process.kill(-running.child.pid, 'SIGKILL');
  await running.exited;
}

test('the browser killed right after a commit keeps the profile', async ({}, testInfo) => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'campaign-chromium-'));
  const url = testInfo.project.use.baseURL + '/';
  const errors = [];
  let running = null;
  try {
    running = await launch(folder);
    let page = await openOn(running.endpoint, url, errors);
    await button(page, 'press MainMenuManager._CollectFirstTimeRewardButton').click({ timeout: 20_000 });
    await button(page, 'press MainMenuManager._EnergyShopButton').click();
    await button(page, 'press MainMenuManager._BuyEnergyButton').click();
    await expect(text(page, 'EnergyText')).toHaveText('130');
    expect(await page.evaluate(() => window.campaignProfile.settled())).toBe(true);
    await kill(running);

    running = await launch(folder);
    page = await openOn(running.endpoint, url, errors);
    await expect(text(page, 'EnergyText')).toHaveText('130', { timeout: 20_000 });
    await expect(text(page, 'GoldText')).toHaveText('5');
    await expect(button(page, 'press MainMenuManager._CollectFirstTimeRewardButton')).toHaveCount(0);
    // Once more on the restarted browser: its own commit, killed again.
    await button(page, 'press MainMenuManager._SettingButton').click();
    await button(page, 'press MainMenuManager._SoundButton soundOFFButton').click();
    expect(await page.evaluate(() => window.campaignProfile.settled())).toBe(true);
    await kill(running);

    running = await launch(folder);
    page = await openOn(running.endpoint, url, errors);
    const stored = JSON.parse((await page.evaluate(() => window.campaignProfile.stored()))['campaign.profile']).entries;
    expect([stored.CASH, stored.GOLD, stored.ENERGY, stored.SOUND]).toEqual([200, 5, 130, 0]);
    expect(errors, 'errors in the browser console').toEqual([]);
  } finally {
    if (running && running.child.exitCode === null && running.child.signalCode === null) await kill(running);
    fs.rmSync(folder, { recursive: true, force: true });
  }
});
