// Where an enemy stands against the player's view, from the level's numbers.
import test from 'node:test';
import assert from 'node:assert/strict';
import { bearingOff, sideOf } from '../../../../browser/page/level/bearings.js';

test('an enemy is ahead, to a side or behind against the way the player faces', () => {
  const cases = [
    // player yaw, enemy x, z (player at the origin), bearing, side
    [0, 0, 10, 0, 'front'],
    [0, 10, 0, 90, 'right'],
    [0, -10, 0, -90, 'left'],
    [0, 0, -10, -180, 'back'],
    [90, 10, 0, 0, 'front'],
    [90, 0, 10, -90, 'left'],
    [-170, 0, 10, 170, 'back'],
    [350, 10, 10, 55, 'right'],
    [0, 10, 10, 45, 'front'],
  ];
  for (const [yaw, x, z, bearing, side] of cases) {
    const player = { x: 0, z: 0, yaw }, enemy = { x, z };
    assert.ok(Math.abs(bearingOff(player, enemy) - bearing) < 1e-9, `yaw ${yaw} at ${x},${z}: ${bearingOff(player, enemy)}`);
    assert.equal(sideOf(player, enemy), side, `yaw ${yaw} at ${x},${z}`);
  }
});

test('the bearing is taken from where the player stands', () => {
  assert.equal(sideOf({ x: 100, z: 100, yaw: 0 }, { x: 100, z: 90 }), 'back');
});
