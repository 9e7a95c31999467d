// The page as a player's phone runs it: mission 30's level in first person at 390x844 (touch,
// scale 2), 600 animation frames timed by the browser, once as it runs here and once with the
// CPU slowed 4x through the DevTools protocol (as phone emulation does). Prints one JSON line
// per run: the frame gaps' median, p95 and worst, and the share of late frames (over 1.5 of the
// display's frame). Not a test: scripts/web-frames.sh judges and prints the figures.
//   node frame-gaps.js http://127.0.0.1:PORT/ [FRAMES]
const { chromium } = require('@playwright/test');

const url = process.argv[2];
const frames = Number(process.argv[3] || 600);

// Every mission open, the stars that open the last ten, energy for a start.
function unlocked(profileText) {
  const profile = JSON.parse(profileText);
  for (let n = 1; n <= 30; ++n) {
    profile.entries['LEVEL-' + n] = 1;
    if (n < 30) profile.entries['LEVEL-' + n + 'STAR'] = 3;
  }
  profile.entries.ENERGY = 99;
  return JSON.stringify(profile);
}

const button = (page, press) => page.locator(`button.game-button[data-press=${JSON.stringify(press)}]`);

async function reachMissionThirty(page) {
  await page.goto(url);
  await page.waitForSelector('body[data-ready="true"]', { state: 'attached' });
  await button(page, 'press MainMenuManager._CollectFirstTimeRewardButton').tap({ timeout: 20_000 });
  // The page's storage (browser/page/profile/) holds the profile once its write is durable.
  const stored = await page.evaluate(async () => {
    await window.campaignProfile.settled();
    return (await window.campaignProfile.stored())['campaign.profile'];
  });
  await page.evaluate(async (text) => {
    window.campaignProfile.write('campaign.profile', text);
    await window.campaignProfile.settled();
  }, unlocked(stored));
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]', { state: 'attached' });
  await button(page, 'press MainMenuManager._PlayButton').tap({ timeout: 20_000 });
  const thirty = button(page, 'press LevelSelectionManager._LevelButton 30');
  for (let i = 0; i < 3 && !(await thirty.isVisible()); ++i) await button(page, 'press LevelSelectionManager._NextButton').tap();
  await thirty.tap();
  await button(page, 'press MissionSelectionManager._StartButton').tap();
  await page.waitForFunction(() => window.campaignPage.enemiesOnCanvas().length > 0, null, { timeout: 30_000 });
}

// The gaps between animation frames, timed in the page, while the level runs (the damage prompt
// that freezes it is tapped away as a player would) and the player turns all the way round,
// firing every few frames, so that the whole world and the shots are drawn.
async function gaps(page, count = frames) {
  return page.evaluate((wanted) => new Promise((done) => {
    const times = [];
    let running = 0;
    const step = (now) => {
      times.push(now);
      const level = window.campaignPage.level();
      if (level.inLevel && level.timeScale > 0) ++running;
      const goOn = document.querySelector('button.game-button[data-press="press GameManager.hideTIg"]');
      if (goOn && goOn.offsetParent) goOn.click();
      window.campaignPage.look(360 / wanted, 0);
      const fire = document.querySelector('button.game-button[data-press="press Player._FireButton"]');
      if (times.length % 6 === 0 && fire && fire.offsetParent) fire.click();
      if (times.length <= wanted) requestAnimationFrame(step);
      else done({ gaps: times.slice(1).map((t, i) => t - times[i]), running });
    };
    requestAnimationFrame(step);
  }), count);
}

function figures(measured) {
  const sorted = [...measured.gaps].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  const display = at(0.1);   // the display's frame: the shortest gaps the browser keeps
  return {
    frames: sorted.length,
    medianMs: +at(0.5).toFixed(2), p95Ms: +at(0.95).toFixed(2), worstMs: +sorted[sorted.length - 1].toFixed(2),
    lateShare: +(sorted.filter((g) => g > display * 1.5).length / sorted.length).toFixed(3),
    levelRunningFrames: measured.running,
  };
}

(async () => {
  const browser = await chromium.launch({
    executablePath: process.env.CAMPAIGN_CHROMIUM || '/usr/bin/chromium',
    // WebGL on the CPU, as in the level's tests: the machines that run this have no GPU.
    args: ['--no-sandbox', '--disable-dev-shm-usage', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
  });
  try {
    const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    const page = await context.newPage();
    const errors = [];
    page.on('console', (msg) => { if (msg.type() === 'error') errors.push(msg.text()); });
    page.on('pageerror', (err) => errors.push(String(err)));
    await reachMissionThirty(page);
    const cdp = await context.newCDPSession(page);
    await cdp.send('Performance.enable');
    // The main thread's busy time over the run, from the browser's own counters (seconds).
    const busy = async () => Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
    for (const rate of [1, 4]) {
      await cdp.send('Emulation.setCPUThrottlingRate', { rate });
      await gaps(page, 30);   // settles after the change
      const before = await busy();
      const measured = await gaps(page);
      const after = await busy();
      const perFrame = (name) => +((after[name] - before[name]) * 1000 / frames).toFixed(2);
      console.log(JSON.stringify({ cpuSlowdown: rate, ...figures(measured),
        scriptMsPerFrame: perFrame('ScriptDuration'), taskMsPerFrame: perFrame('TaskDuration') }));
    }
    if (errors.length) throw new Error('errors in the browser console: ' + errors.join('; '));
  } finally {
    await browser.close();
  }
})().catch((err) => {
  console.error(err.message || err);
  process.exit(1);
});
