// The page's own settings: read back whatever storage holds, never thrown by it.
import test from 'node:test';
import assert from 'node:assert/strict';
import { PageSettings, settingsOf, degreesPerPixel, DEFAULTS } from '../../../browser/page/page-settings.js';

test('stored settings are read value by value, anything unreadable giving the default', () => {
  const cases = [
    [null, DEFAULTS.lookSpeed, false],
    ['not json', DEFAULTS.lookSpeed, false],
    ['[1,2]', DEFAULTS.lookSpeed, false],
    ['{"lookSpeed":2,"invertLook":true}', 2, true],
    ['{"lookSpeed":100}', 3, false],
    ['{"lookSpeed":-1}', 0.25, false],
    ['{"lookSpeed":"fast","invertLook":"yes"}', DEFAULTS.lookSpeed, false],
  ];
  for (const [text, speed, invert] of cases) {
    const s = settingsOf(text);
    assert.equal(s.lookSpeed, speed, String(text));
    assert.equal(s.invertLook, invert, String(text));
  }
});

test('settings survive a new visit, and a storage that refuses keeps them for this one', () => {
  const kept = new Map();
  const storage = { getItem: (k) => kept.get(k) ?? null, setItem: (k, v) => kept.set(k, v) };
  const first = new PageSettings(storage);
  first.set('lookSpeed', 1.5);
  first.set('invertLook', true);
  assert.equal(first.firstTime('out-of-range'), true);
  assert.equal(first.firstTime('out-of-range'), false);
  const again = new PageSettings(storage);
  assert.equal(again.get('lookSpeed'), 1.5);
  assert.equal(again.get('invertLook'), true);
  assert.equal(again.firstTime('out-of-range'), false);

  const refusing = { getItem: () => { throw new Error('denied'); }, setItem: () => { throw new Error('full'); } };
  const here = new PageSettings(refusing);
  assert.equal(here.get('lookSpeed'), DEFAULTS.lookSpeed);
  here.set('lookSpeed', 2);
  assert.equal(here.get('lookSpeed'), 2);
});

test('at the default speed a swipe across the right half of the view turns half a turn', () => {
  for (const width of [390, 844, 1280]) assert.ok(Math.abs(degreesPerPixel(width, 1) * width / 2 - 180) < 1e-9, String(width));
  assert.ok(Math.abs(degreesPerPixel(390, 0.5) * 195 - 90) < 1e-9);
});
