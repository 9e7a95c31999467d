// The page in Debian's Chromium (no browser of Playwright's own is downloaded), served from the
// web preset's site folder by python3's static server on 127.0.0.1.
const path = require('path');
const { defineConfig } = require('@playwright/test');

const port = Number(process.env.CAMPAIGN_WEB_PORT || 8018);
const site = path.resolve(__dirname, '../../build-web/site');

module.exports = defineConfig({
  testDir: __dirname,
  testMatch: '**/*.test.js',
  timeout: 120_000,
  expect: { timeout: 15_000 },
  fullyParallel: true,
  workers: Number(process.env.CAMPAIGN_WEB_WORKERS || 2),
  reporter: [['list']],
  outputDir: path.resolve(__dirname, '../../build-web/test-results'),
  use: {
    baseURL: `http://127.0.0.1:${port}`,
    viewport: { width: 1280, height: 900 },
    launchOptions: {
      executablePath: process.env.CAMPAIGN_CHROMIUM || '/usr/bin/chromium',
      // CI runs as root, where Chromium starts only without its sandbox.
      args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage'],
    },
  },
  webServer: {
    command: `python3 -m http.server ${port} --bind 127.0.0.1 --directory ${JSON.stringify(site)}`,
    url: `http://127.0.0.1:${port}/index.html`,
    reuseExistingServer: false,
    stderr: 'ignore',
    timeout: 30_000,
  },
});
