// The page in Debian's Chromium (no browser of Playwright's own is downloaded), served from the
// web preset's site folder by the project's own server (scripts/site-server.js) on 127.0.0.1.
// Every test runs on a desktop; the screens' tests also as a phone upright and sideways.
const path = require('path');
const { defineConfig } = require('@playwright/test');

const port = Number(process.env.CAMPAIGN_WEB_PORT || 8018);
const site = path.resolve(__dirname, '../../build-web/site');
const server = path.resolve(__dirname, '../../scripts/site-server.js');
const phoneTests = /screens\.test\.js$/;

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
    launchOptions: {
      executablePath: process.env.CAMPAIGN_CHROMIUM || '/usr/bin/chromium',
      // CI runs as root, where Chromium starts only without its sandbox.
      args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage'],
    },
  },
  projects: [
    { name: 'desktop', use: { viewport: { width: 1280, height: 900 } } },
    { name: 'phone', testMatch: phoneTests,
      use: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true } },
    { name: 'phone-sideways', testMatch: phoneTests,
      use: { viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true } },
  ],
  webServer: {
    command: `node ${JSON.stringify(server)} ${JSON.stringify(site)} ${port}`,
    url: `http://127.0.0.1:${port}/index.html`,
    reuseExistingServer: false,
    stderr: 'ignore',
    timeout: 30_000,
  },
});
