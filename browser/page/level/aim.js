// Finding and reaching enemies, from where the view draws them (shapes in CSS px: body x, y, r
// and head headX, headY, headR) and from the level's numbers: the enemy under the crosshair,
// the slow-down of a drag near one, and where an off-screen enemy's marker sits on the edge.
import { bearingOff } from './bearings.js';

const ASSIST_REACH = 14;      // CSS px beyond an enemy's outline where a drag slows
export const ASSIST_FACTOR = 0.45;

function gapTo(s, x, y) {
  return Math.min(Math.hypot(x - s.headX, y - s.headY) - s.headR, Math.hypot(x - s.x, y - s.y) - s.r);
}

// The living enemy in view whose outline holds the point (within `reach` px), the nearest first.
export function enemyAt(shapes, x, y, reach = 0) {
  let best = null;
  for (const s of shapes) {
    if (s.dead || !s.inView) continue;
    const gap = gapTo(s, x, y);
    if (gap <= reach && (!best || gap < best.gap)) best = { s, gap };
  }
  return best ? best.s : null;
}

// How much of a drag turns the view: slowed with the crosshair on or near an enemy.
export function assistFactor(shapes, width, height) {
  return enemyAt(shapes, width / 2, height / 2, ASSIST_REACH) ? ASSIST_FACTOR : 1;
}

// Where an off-screen living enemy's marker sits: {id, side: 'left' | 'right', y} at the
// screen's height fraction y, for each enemy more than half the view's width off its centre
// (hFov: the view's horizontal field of view in degrees); those in view have none.
export function edgeMarkers(level, hFov) {
  const p = level.player;
  if (!p) return [];
  const out = [];
  for (const e of level.enemies) {
    if (e.dead) continue;
    const off = bearingOff(p, e);
    if (Math.abs(off) <= hFov / 2) continue;
    // Farther round, lower down the edge, so that markers of a row do not sit on each other.
    const y = 0.35 + 0.3 * Math.min(1, (Math.abs(off) - hFov / 2) / (180 - hFov / 2));
    out.push({ id: e.id, side: off > 0 ? 'right' : 'left', y, off });
  }
  return out;
}

// The horizontal field of view of a camera of that vertical one, on a view of that aspect.
export function horizontalFov(vFov, aspect) {
  return 2 * Math.atan(Math.tan(vFov * Math.PI / 360) * aspect) * 180 / Math.PI;
}
