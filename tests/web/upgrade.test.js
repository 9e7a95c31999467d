// The weapon upgrade panel: each track's label stands on its own bar's row, beside it, whatever
// the size of the screen.
const { test, expect, button, collectFirstTimeReward } = require('./game');

for (const viewport of [{ width: 390, height: 844 }, { width: 844, height: 390 }, { width: 1280, height: 800 }]) {
  test(`each upgrade label sits beside its own track at ${viewport.width}x${viewport.height}`, async ({ page }) => {
    await page.setViewportSize(viewport);
    await collectFirstTimeReward(page);
    await button(page, 'press MainMenuManager._PlayButton').click();
    await button(page, 'press LevelSelectionManager._LevelButton 1').click();
    await button(page, 'press MissionSelectionManager._UpgradePrimaryWeaponButton').click();
    await expect(page.locator('section.card[data-name="WeaponUpgradePanel"]')).toBeVisible();
    const rows = await page.evaluate(() => {
      const labels = [...document.querySelectorAll('p.text[data-name$="BarLabel"]')];
      return labels.map((label) => {
        const track = label.dataset.name.replace(/BarLabel$/, '');
        const bar = document.querySelector(`[data-name="${track}FillBar"] .bar`);
        const l = label.getBoundingClientRect(), b = bar.getBoundingClientRect();
        // The bar nearest the label's middle, of all the tracks' bars.
        const nearest = [...document.querySelectorAll('[data-name$="FillBar"] .bar')]
          .map((el) => ({ el, d: Math.abs((el.getBoundingClientRect().top + el.getBoundingClientRect().bottom) / 2 - (l.top + l.bottom) / 2) }))
          .sort((x, y) => x.d - y.d)[0].el;
        return { track, beside: l.right <= b.left + 1, sameRow: l.bottom > b.top && l.top < b.bottom, nearestIsOwn: nearest === bar };
      });
    });
    expect(rows.map((r) => r.track)).toEqual(['Damage', 'Burst', 'Bullets', 'Range']);
    for (const r of rows) expect(r, r.track).toEqual({ track: r.track, beside: true, sameRow: true, nearestIsOwn: true });
  });
}
