// The held keys as a walk: opposite keys cancel, arrows and letters are one.
import test from 'node:test';
import assert from 'node:assert/strict';
import { walkOf } from '../../../browser/page/keys.js';

test('held keys walk forward, back and aside, opposites cancelling', () => {
  const cases = [
    [[], 0, 0],
    [['w'], 0, 1],
    [['arrowup'], 0, 1],
    [['w', 'arrowup'], 0, 1],
    [['s'], 0, -1],
    [['w', 's'], 0, 0],
    [['a'], -1, 0],
    [['d', 'w'], 1, 1],
    [['a', 'd', 'arrowdown'], 0, -1],
  ];
  for (const [held, right, forward] of cases) assert.deepEqual(walkOf(new Set(held)), { right, forward }, held.join('+'));
});
