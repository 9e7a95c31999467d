// Finding enemies: which one is under a point, where a drag slows, which get a marker at the edge.
import test from 'node:test';
import assert from 'node:assert/strict';
import { enemyAt, assistFactor, edgeMarkers, horizontalFov, ASSIST_FACTOR } from '../../../../browser/page/level/aim.js';

const shape = (id, x, y, more = {}) => ({ id, x, y, r: 10, headX: x, headY: y - 20, headR: 5, inView: true, dead: false, ...more });

test('the enemy under a point is the nearest living one in view', () => {
  const shapes = [shape(1, 100, 100), shape(2, 112, 100), shape(3, 200, 200, { dead: true }), shape(4, 300, 300, { inView: false })];
  assert.equal(enemyAt(shapes, 110, 100).id, 2);
  assert.equal(enemyAt(shapes, 100, 80).id, 1);    // on the head
  assert.equal(enemyAt(shapes, 200, 200), null);   // dead
  assert.equal(enemyAt(shapes, 300, 300), null);   // not in view
  assert.equal(enemyAt(shapes, 100, 125), null);
  assert.equal(enemyAt(shapes, 100, 125, 20).id, 1);
});

test('a drag slows only with the crosshair on or near an enemy', () => {
  assert.equal(assistFactor([shape(1, 200, 400)], 400, 800), ASSIST_FACTOR);
  assert.equal(assistFactor([shape(1, 222, 400)], 400, 800), ASSIST_FACTOR);
  assert.equal(assistFactor([shape(1, 300, 400)], 400, 800), 1);
  assert.equal(assistFactor([shape(1, 200, 400, { dead: true })], 400, 800), 1);
  assert.equal(assistFactor([], 400, 800), 1);
});

test('enemies beyond half the view get a marker on their side; those in view and the dead none', () => {
  const level = {
    player: { x: 0, z: 0, yaw: 0 },
    enemies: [
      { id: 1, x: 0, z: 50 },            // ahead
      { id: 2, x: 50, z: 10 },           // well to the right
      { id: 3, x: -50, z: 10 },          // well to the left
      { id: 4, x: 0, z: -50 },           // behind
      { id: 5, x: 60, z: 0, dead: true },
    ],
  };
  const markers = edgeMarkers(level, 60);
  assert.deepEqual(markers.map((m) => [m.id, m.side]), [[2, 'right'], [3, 'left'], [4, 'left']]);
  for (const m of markers) assert.ok(m.y >= 0.35 && m.y <= 0.65);
  assert.ok(markers[2].y > markers[0].y, 'farther round sits lower');
  assert.deepEqual(edgeMarkers({ enemies: level.enemies }, 60), []);
});

test('the horizontal field of view widens with the aspect', () => {
  assert.ok(Math.abs(horizontalFov(60, 1) - 60) < 1e-9);
  assert.ok(horizontalFov(60, 844 / 390) > 100);
  assert.ok(horizontalFov(60, 390 / 844) < 30);
});
