// Fire held: shots at the weapon's own rate in game time, only for an automatic weapon, never
// while the game stands still.
import test from 'node:test';
import assert from 'node:assert/strict';
import { Trigger, isAutomatic } from '../../../browser/page/trigger.js';

const level = (fireInterval, timeScale = 1, more = {}) => ({
  inLevel: true, timeScale, player: { dead: false, inHand: { fireInterval } }, ...more,
});

// Shots due over `frames` frames of `step` real seconds.
function shots(trigger, lvl, frames, step) {
  let n = 0;
  for (let i = 0; i < frames; ++i) if (trigger.due(lvl, step)) n += 1;
  return n;
}

test('an automatic weapon held for two seconds fires at its rate; a sniper rifle or a grenade does not repeat', () => {
  const cases = [
    // fire interval, time scale, shots after the first in 2 s at 60 frames a second
    [0.1, 1, 20],
    [0.1, 0.5, 10],     // slow motion: game time runs at half
    [0.25, 1, 8],
    [1.0, 1, 0],
    [0.5, 1, 0],
    [0.1, 0, 0],        // paused or frozen by the damage prompt
  ];
  for (const [interval, scale, want] of cases) {
    const t = new Trigger();
    t.press();
    assert.equal(shots(t, level(interval, scale), 120, 1 / 60), want, `${interval} s at ${scale}`);
  }
});

test('a long frame fires once, not a burst that catches up', () => {
  const t = new Trigger();
  t.press();
  assert.equal(shots(t, level(0.1), 1, 1.0), 1);
  assert.equal(shots(t, level(0.1), 5, 1 / 60), 0);
});

test('nothing fires once released, out of a level or dead', () => {
  const t = new Trigger();
  t.press();
  t.release();
  assert.equal(shots(t, level(0.1), 60, 1 / 60), 0);
  t.press();
  assert.equal(shots(t, level(0.1, 1, { inLevel: false }), 60, 1 / 60), 0);
  assert.equal(shots(t, { inLevel: true, timeScale: 1, player: { dead: true, inHand: { fireInterval: 0.1 } } }, 60, 1 / 60), 0);
  assert.equal(isAutomatic(undefined), false);
});
