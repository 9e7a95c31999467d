// Opens the benchmark page (bench.html: 600 frames of mission 30's level, timed frame by frame in
// the browser) in Debian's Chromium and prints its figures as one JSON line. Not a test: the
// figures are reported, not judged (scripts/web-bench.sh sets them beside the native ones).
//   node bench.js http://127.0.0.1:PORT/bench.html?frames=600
const { chromium } = require('@playwright/test');

(async () => {
  const url = process.argv[2];
  const browser = await chromium.launch({
    executablePath: process.env.CAMPAIGN_CHROMIUM || '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage'],
  });
  try {
    const page = await browser.newPage();
    const errors = [];
    page.on('console', (msg) => { if (msg.type() === 'error') errors.push(msg.text()); });
    page.on('pageerror', (err) => errors.push(String(err)));
    await page.goto(url);
    await page.waitForFunction(() => window.benchResult !== undefined, null, { timeout: 120_000 });
    const result = await page.evaluate(() => window.benchResult);
    if (errors.length) throw new Error('errors in the browser console: ' + errors.join('; '));
    console.log(JSON.stringify(result));
  } finally {
    await browser.close();
  }
})().catch((err) => {
  console.error(err.message || err);
  process.exit(1);
});
