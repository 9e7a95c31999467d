// The page's reading of the screen model, without a browser: the tree, labels, pictures,
// titles and the structure that decides whether the screen is drawn again.
import test from 'node:test';
import assert from 'node:assert/strict';
import {
  treeOf, labelOf, pictureNameOf, captionOf, titleLineOf, findByRole, structureOf, switchOn, tracksOf,
} from '../../../browser/page/screen-model.js';
import { titleOf } from '../../../browser/page/i18n.js';

const line = (depth, name, more = {}) => ({ depth, path: name, name, text: '', presses: [], ...more });

// The tree as nested names, for comparing shapes.
const shape = (nodes) => nodes.map((n) => (n.children.length ? { [n.name]: shape(n.children) } : n.name));

test('lines become a tree by depth, a shallower line closing the deeper ones', () => {
  const cases = [
    [[], []],
    [[line(1, 'A'), line(1, 'B')], ['A', 'B']],
    [[line(1, 'A'), line(2, 'B'), line(3, 'C'), line(2, 'D'), line(1, 'E')], [{ A: [{ B: ['C'] }, 'D'] }, 'E']],
    // A jump of two depths still hangs under the line before it.
    [[line(1, 'A'), line(3, 'B'), line(2, 'C')], [{ A: ['B', 'C'] }]],
  ];
  for (const [lines, want] of cases) assert.deepEqual(shape(treeOf(lines)), want);
});

test("a button reads its own texts and its plain children's, not its pictures' or inner buttons'", () => {
  const [button] = treeOf([
    line(1, 'Level3Button', { text: 'Mission 3', presses: ['press LevelSelectionManager._LevelButton 3'] }),
    line(2, 'StarFilled-1', { text: '*', picture: 'star_filled', role: 'picture' }),
    line(2, 'Hint', { text: 'new' }),
    line(2, 'Inner', { text: 'Inner', presses: ['press X._Y'] }),
  ]);
  assert.equal(labelOf(button), 'Mission 3 new');
  const [bare] = treeOf([line(1, 'CashShopButton', { presses: ['press MainMenuManager._CashShopButton'] })]);
  assert.equal(labelOf(bare), 'Cash Shop Button');
});

test('a picture goes by its text without brackets, a star as one earned; weapons keep a caption', () => {
  const cases = [
    // picture, text, name, caption
    ['star', '*', '★', ''],
    ['star_filled', '*', '★', ''],
    ['commando', '[Commando in combat gear]', 'Commando in combat gear', ''],
    ['MP5', '[MP5]', 'MP5', 'MP5'],
    ['cash', 'Cash', 'Cash', ''],
    ['lock', '[locked]', 'locked', ''],
    ['promo_banner', '', '', ''],
  ];
  for (const [picture, text, name, caption] of cases) {
    const node = { ...line(1, 'P', { picture, text, role: 'picture' }), children: [] };
    assert.equal(pictureNameOf(node), name, picture);
    assert.equal(captionOf(node), caption, picture);
  }
});

test("a panel's title is its child marked title, else the words of its title key", () => {
  const [panel] = treeOf([
    line(1, 'Shop'),
    line(2, 'ShopName', { text: 'Not a title' }),
    line(2, 'Heading', { text: 'Gold Shop', role: 'title' }),
  ]);
  assert.equal(titleLineOf(panel).text, 'Gold Shop');
  const [page] = treeOf([line(1, 'Level11_20Panel', { titleKey: 'missions 11 20' }), line(2, 'Level11Button', { text: 'Mission 11' })]);
  assert.equal(titleLineOf(page), null);
  assert.equal(titleOf(page.titleKey), 'Missions 11–20');
  assert.equal(titleOf('no-such-key'), '');
  assert.equal(titleOf(undefined), '');
});

test('the currency bar is found by its role wherever it sits', () => {
  const roots = treeOf([line(1, 'Canvas'), line(2, 'Menu'), line(3, 'Wallet', { role: 'currency' }), line(4, 'CashText', { text: '5' })]);
  assert.equal(findByRole(roots, 'currency').name, 'Wallet');
  assert.equal(findByRole(roots, 'wheel'), null);
});

test('the screen is drawn again when what it is made of changes, not when a text or fill does', () => {
  const screen = (lines) => ({ scene: 'MainMenu', lines });
  const base = structureOf(screen([line(1, 'A', { text: '1' }), line(2, 'B', { picture: 'fill_bar', fill: 0.2, role: 'bar' })]));
  assert.equal(structureOf(screen([line(1, 'A', { text: '2' }), line(2, 'B', { picture: 'fill_bar', fill: 0.8, role: 'bar' })])), base);
  const changed = [
    [line(1, 'A', { text: '1' }), line(2, 'B', { picture: 'fill_bar', role: 'picture' })],
    [line(1, 'A', { text: '1' }), line(2, 'B', { picture: 'other', role: 'bar' })],
    [line(1, 'A', { text: '1', presses: ['press X._Y'] }), line(2, 'B', { picture: 'fill_bar', role: 'bar' })],
    [line(1, 'A'), line(2, 'B', { picture: 'fill_bar', role: 'bar' })],
    [line(1, 'A', { text: '1' })],
  ];
  for (const lines of changed) assert.notEqual(structureOf(screen(lines)), base);
  assert.notEqual(structureOf({ scene: 'Game', lines: [] }), structureOf({ scene: 'MainMenu', lines: [] }));
});

test('a switch reads its own text and is off while a line under it shows', () => {
  const sw = (...under) => treeOf([line(1, 'SoundButton', { text: 'Sound', role: 'switch', presses: ['press M._SoundButton'] }), ...under])[0];
  const off = sw(line(2, 'SoundOFFButton'), line(3, 'SoundOffLabel', { text: 'Sound: OFF' }));
  assert.equal(labelOf(off), 'Sound');
  assert.equal(switchOn(off), false);
  assert.equal(switchOn(sw()), true);
});

test("each bar takes the plain text just before it as its label; pictures of a kind share a row", () => {
  const [panel] = treeOf([
    line(1, 'Upgrade'),
    line(2, 'WeaponNameText', { text: 'MP5' }),
    line(2, 'DamageBarLabel', { text: 'Damage' }),
    line(2, 'DamageFillBar', { picture: 'fill_bar', role: 'bar' }),
    line(3, 'Text', { text: '2/5' }),
    line(2, 'BurstBarLabel', { text: 'Burst' }),
    line(2, 'BurstFillBar', { picture: 'fill_bar', role: 'bar' }),
    line(2, 'RangeFillBar', { picture: 'fill_bar', role: 'bar' }),
    line(2, 'Buy', { text: 'Upgrade', presses: ['press W._Buy'] }),
    line(2, 'HealthBar', { picture: 'health-bar', role: 'bar' }),
    line(2, 'Star1', { picture: 'star', role: 'picture', text: '*' }),
    line(2, 'Star2', { picture: 'star', role: 'picture', text: '*' }),
    line(2, 'Star3', { picture: 'star', role: 'picture', text: '*' }),
    line(2, 'Lock', { picture: 'lock', role: 'picture' }),
  ]);
  const laid = tracksOf(panel.children).map((c) => (c.track ? c.label.name + '+' + c.bar.name : c.row ? 'row' : c.name));
  assert.deepEqual(tracksOf(panel.children).find((c) => c.row).row.map((n) => n.name), ['Star1', 'Star2', 'Star3']);
  assert.deepEqual(laid, ['WeaponNameText', 'DamageBarLabel+DamageFillBar', 'BurstBarLabel+BurstFillBar', 'RangeFillBar', 'Buy', 'HealthBar',
    'row', 'Lock']);
});
