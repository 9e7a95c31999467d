// The screens a player reads, as a phone upright, a phone sideways and a desktop (the projects
// of playwright.config.js), in English and Chinese: each screen's picture, its accessibility,
// its one h1 and its uncovered buttons; the reasons of presses that change nothing; the wheel's
// resting sector; the compressed game.
const path = require('path');
const AxeBuilder = require('@axe-core/playwright').default;
const { test, expect, openGame, button, text, collectFirstTimeReward, screenshots } = require('./game');

// Every screen of the game a new player reaches without finishing a mission (the end panels are
// checked where the level's tests finish one, tests/web/level-views.test.js): [name, how to get
// there from the main menu].
const screens = [
  ['main-menu', async () => {}],
  ['weapon-shop', async (page) => button(page, 'press MainMenuManager._WeaponShopButton').click()],
  ['spin-wheel', async (page) => button(page, 'press MainMenuManager._SpinWheelButton').click()],
  ['daily-reward', async (page) => button(page, 'press MainMenuManager._DailyBonusButton').click()],
  ['settings', async (page) => button(page, 'press MainMenuManager._SettingButton').click()],
  ['quit', async (page) => button(page, 'press MainMenuManager._QuitButton').click()],
  ['cash-shop', async (page) => button(page, 'press MainMenuManager._CashShopButton').click()],
  ['gold-shop', async (page) => button(page, 'press MainMenuManager._GoldShopButton').click()],
  ['energy-shop', async (page) => button(page, 'press MainMenuManager._EnergyShopButton').click()],
  ['level-selection', async (page) => button(page, 'press MainMenuManager._PlayButton').click()],
  ['briefing', async (page) => {
    await button(page, 'press MainMenuManager._PlayButton').click();
    await button(page, 'press LevelSelectionManager._LevelButton 1').click();
  }],
  ['level', async (page) => {
    await button(page, 'press MainMenuManager._PlayButton').click();
    await button(page, 'press LevelSelectionManager._LevelButton 1').click();
    await button(page, 'press MissionSelectionManager._StartButton').click();
    await expect(page.locator('body[data-scene="Game"]')).toBeAttached({ timeout: 20_000 });
    await expect(button(page, 'press GameManager._PauseButton')).toBeVisible({ timeout: 20_000 });
  }],
  ['pause', async (page) => {
    await button(page, 'press MainMenuManager._PlayButton').click();
    await button(page, 'press LevelSelectionManager._LevelButton 1').click();
    await button(page, 'press MissionSelectionManager._StartButton').click();
    await button(page, 'press GameManager._PauseButton').click({ timeout: 20_000 });
    await expect(page.locator('section.card[data-name="PausePanel"]')).toBeVisible();
  }],
];

// The buttons on screen whose centre is not the button itself (something lies over it).
function coveredButtons(page) {
  return page.evaluate(() => {
    const covered = [];
    for (const b of document.querySelectorAll('button')) {
      const box = b.getBoundingClientRect();
      // Under a panel shown over the screen, the rest waits inert: out of reach by design.
      if (!box.width || !box.height || b.closest('dialog:not([open])') || b.closest('[inert]')) continue;
      b.scrollIntoView({ block: 'center' });
      const r = b.getBoundingClientRect();
      const at = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
      if (!at || !(at === b || b.contains(at))) covered.push((b.dataset.press || b.id) + ' under ' + (at ? at.outerHTML.slice(0, 60) : 'nothing'));
    }
    return covered;
  });
}

function smallButtons(page) {
  return page.evaluate(() => [...document.querySelectorAll('button')].filter((b) => {
    const r = b.getBoundingClientRect();
    return r.width > 0 && (r.width < 44 || r.height < 44);
  }).map((b) => b.dataset.press || b.id));
}

for (const locale of ['en-US', 'zh-CN']) {
  test.describe(`the screens in ${locale}`, () => {
    test.use({ locale });

    for (const [name, reach] of screens) {
      test(`${name}: read as the game's, accessible, every button large and uncovered`, async ({ page }, info) => {
        await collectFirstTimeReward(page);
        await reach(page);
        await page.waitForTimeout(300);
        await expect(page.locator('h1')).toHaveCount(1);
        await expect(page.locator('h1')).not.toBeEmpty();
        // No object names or placeholder words are shown as titles.
        await expect(page.locator('.card-title', { hasText: /Panel|Slot|View|\[/ })).toHaveCount(0);
        expect(await smallButtons(page)).toEqual([]);
        expect(await coveredButtons(page)).toEqual([]);
        const axe = await new AxeBuilder({ page }).analyze();
        const serious = axe.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
          .map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' ')).join(', '));
        expect(serious).toEqual([]);
        await page.screenshot({ path: path.join(screenshots, `screen-${info.project.name}-${locale}-${name}.png`), fullPage: true });
      });
    }
  });
}

// What follows does not hang on the layout: a desktop and the phone upright check it.
test.describe('beyond the layout', () => {
  test.beforeEach(({}, info) => { test.skip(info.project.name === 'phone-sideways', 'the same as upright'); });

  test.describe('under zh-CN', () => {
    test.use({ locale: 'zh-CN' });

    test('no English prose is visible on the menus, the briefing or the level', async ({ page }) => {
      await openGame(page);
      // Words of three Latin letters or more, but for weapon names, the e-mail address and the page's keys.
      const english = () => page.evaluate(() => (document.body.innerText.match(/[A-Za-z][a-z]{2,}/g) || [])
        .filter((w) => !/^(support|frontline|example|Email)$/.test(w)));
      await expect(page.locator('#splash')).toHaveCount(0);
      expect(await english()).toEqual([]);
      await button(page, 'press MainMenuManager._CollectFirstTimeRewardButton').click({ timeout: 20_000 });
      for (const [, reach] of screens.slice(1)) {
        await page.reload();
        await expect(page.locator('body[data-ready="true"]')).toBeAttached();
        await expect(button(page, 'press MainMenuManager._PlayButton')).toBeVisible({ timeout: 20_000 });
        await reach(page);
        await page.waitForTimeout(200);
        expect(await english()).toEqual([]);
      }
    });
  });

  // A press that changes nothing says why, in the game's words, and its button looks it.
  const refusals = [
    { what: 'a locked mission', reach: (page) => button(page, 'press MainMenuManager._PlayButton').click(),
      press: 'press LevelSelectionManager._LevelButton 2', reason: /^Mission 2 is locked \(finish mission 1\)$/ },
    { what: 'the free spin not due', reach: async (page) => {
      await button(page, 'press MainMenuManager._SpinWheelButton').click();
      await button(page, 'press SpinWheelManager._FreeButton').click();
      await button(page, 'press SpinWheelManager._CollectButton').click({ timeout: 20_000 });
    }, press: 'press SpinWheelManager._FreeButton', reason: /^The free spin was used; the next one comes 12 hours after .+ \(spin for \d+ gold\)$/ },
    { what: "today's reward collected", reach: async (page) => {
      await button(page, 'press MainMenuManager._DailyBonusButton').click();
      await button(page, 'press DailyRewardManager._ReceiveDailyRewardButton').click();
      await expect(text(page, 'CashText')).toHaveText('400');
    }, press: 'press DailyRewardManager._ReceiveDailyRewardButton', reason: /^Today's reward is collected \(come back tomorrow\)$/ },
    { what: 'too little cash for a weapon', reach: (page) => button(page, 'press MainMenuManager._WeaponShopButton').click(),
      press: 'press WeaponShopManager._BuyButton AK47', reason: /^Not enough cash: 200 of 1500 \(the cash shop opens\)$/ },
    { what: '"Yes, quit" in a page that cannot close itself', reach: (page) => button(page, 'press MainMenuManager._QuitButton').click(),
      press: 'press MainMenuManager._YesButton', reason: /^A browser page cannot close itself \(close the tab to leave\)$/ },
  ];

  for (const { what, reach, press, reason } of refusals) {
    test(`${what}: the press says why it changes nothing`, async ({ page }) => {
      await collectFirstTimeReward(page);
      await reach(page);
      const pressed = button(page, press);
      await expect(pressed).toHaveClass(/\bcannot\b/);
      await expect(pressed).toHaveAttribute('data-refusal', reason);
      await pressed.click();
      await expect(page.locator('.notice-refusal')).toHaveText(reason);
    });
  }

  test('a button that can act carries no reason and says none', async ({ page }) => {
    await collectFirstTimeReward(page);
    await button(page, 'press MainMenuManager._PlayButton').click();
    const first = button(page, 'press LevelSelectionManager._LevelButton 1');
    await expect(first).not.toHaveClass(/\bcannot\b/);
    await first.click();
    await expect(page.locator('section.card[data-name="MissionSelectionPanel"]')).toBeVisible();
    await expect(page.locator('.notice-refusal')).toHaveCount(0);
  });

  test('the wheel stops with the pointer on the sector of the prize that is paid', async ({ page }) => {
    await collectFirstTimeReward(page);
    await button(page, 'press MainMenuManager._SpinWheelButton').click();
    const counters = async () => Object.fromEntries(await Promise.all(['CashText', 'GoldText', 'EnergyText'].map(
      async (n) => [n, Number(await text(page, n).textContent())])));
    for (let spin = 0; spin < 2; ++spin) {
      if (spin === 0) await button(page, 'press SpinWheelManager._FreeButton').click();
      else await button(page, 'press SpinWheelManager._SpinButton').click();
      const collect = button(page, 'press SpinWheelManager._CollectButton');
      await expect(collect).toBeVisible({ timeout: 20_000 });
      // The slice just under the pointer's tip, and how far the tip is from the slice's edges.
      const under = await page.evaluate(() => {
        const tip = document.querySelector('.wheel-pointer').getBoundingClientRect();
        const at = document.elementFromPoint(tip.left + tip.width / 2, tip.bottom + 12);
        const g = at && at.closest('[data-sector]');
        return g ? g.querySelector('text').textContent : null;
      });
      expect(under).not.toBeNull();
      const before = await counters();
      await collect.click();
      await expect(collect).toHaveCount(0);
      const after = await counters();
      const amount = Number(/\d+/.exec(under)[0]);
      const goods = /Cash/.test(under) ? 'CashText' : /Gold/.test(under) ? 'GoldText' : /Energy/.test(under) ? 'EnergyText' : null;
      if (goods) expect(after[goods] - before[goods]).toBe(amount);
      else expect(under).toMatch(/Grenade/);
    }
  });

  test('the game arrives compressed and small from the project\'s server', async ({ request }) => {
    for (const encoding of ['br', 'gzip']) {
      const res = await request.get('/campaign.wasm', { headers: { 'Accept-Encoding': encoding } });
      expect(res.status()).toBe(200);
      expect(res.headers()['content-encoding']).toBe(encoding);
      expect(res.headers()['cache-control']).toMatch(/max-age=\d+/);
      expect(Number(res.headers()['content-length'])).toBeLessThanOrEqual(400 * 1024);
    }
    const plain = await request.get('/campaign.wasm', { headers: { 'Accept-Encoding': 'identity' } });
    expect(plain.headers()['content-encoding']).toBeUndefined();
    const outside = await request.get('/%2e%2e/CMakeCache.txt');
    expect(outside.status()).toBe(404);
  });
});
