// The environment the game switched on, built from its layout (the level snapshot's "world"):
// the ground with its hills, then every building, wall, crate and prop, all merged into one mesh
// with the sun baked into its colours, and a plain far ground round it out past the fog. The game's
// axes are left-handed (+z ahead); a point (x, y, z) is drawn at (x, y, -z) and a turn of t
// degrees clockwise from above is a three yaw of -t.
import * as THREE from '../../three/three.module.js';
import { Merger, lightOf } from './merge.js';
import { LOOKS } from './looks.js';
import { BUILDINGS, WALLS, CRATES, PROPS, plainBox } from './things.js';

const CELL = 15;          // the ground's grid, in units
const REACH = 420;        // how far out from the middle the shaped ground goes
const OUTER = 1260, OUTER_CELL = 140;   // the plain ground beyond it
const CHUNK = 210;        // the side of a piece of the world that is drawn or left out as a whole

// The world in square pieces, each merged into a mesh of its own, so that the renderer leaves
// out those behind the camera.
class Chunks {
  constructor() { this.mergers = new Map(); }
  at(x, z) {
    const key = Math.floor(x / CHUNK) + ',' + Math.floor(z / CHUNK);
    let m = this.mergers.get(key);
    if (!m) { m = new Merger(); this.mergers.set(key, m); }
    return m;
  }
  get triangles() { let n = 0; for (const m of this.mergers.values()) n += m.triangles; return n; }
}

// A repeatable value from 0 to 1 for a place, so that the same layout always looks the same.
function hash(x, z) {
  const s = Math.sin(x * 12.9898 + z * 78.233) * 43758.5453;
  return s - Math.floor(s);
}

// A smooth value from 0 to 1 over patches of about `size` units: the ground's light and dark.
function patches(x, z, size) {
  const i = Math.floor(x / size), j = Math.floor(z / size), u = x / size - i, v = z / size - j;
  const su = u * u * (3 - 2 * u), sv = v * v * (3 - 2 * v);
  const a = hash(i, j), b = hash(i + 1, j), c = hash(i, j + 1), d = hash(i + 1, j + 1);
  return a + (b - a) * su + (c - a) * sv + (a - b - c + d) * su * sv;
}

export function heightAt(terrain, x, z) {
  let y = 0;
  for (const [hx, hz, diameter, top] of terrain) {
    const r = diameter / 2, dx = x - hx, dz = z - hz, d2 = (dx * dx + dz * dz) / (r * r);
    if (d2 < 1) y += top * (1 - d2) * (1 - d2);
  }
  return y;
}

function ground(chunks, world, look) {
  const base = new THREE.Color(look.ground), other = new THREE.Color(look.ground2), hill = new THREE.Color(look.hill);
  const cells = Math.ceil(REACH * 2 / CELL);
  const heights = [];
  for (let i = 0; i <= cells; ++i) {
    heights.push([]);
    for (let j = 0; j <= cells; ++j) heights[i].push(heightAt(world.terrain, -REACH + i * CELL, -REACH + j * CELL));
  }
  const a = new THREE.Vector3(), b = new THREE.Vector3(), c = new THREE.Vector3(), n = new THREE.Vector3(), t = new THREE.Vector3();
  const colour = new THREE.Color();
  let positions = [], colors = [];
  const face = (p, q, r, x, z) => {
    n.subVectors(q, p).cross(t.subVectors(r, p)).normalize();
    const high = Math.min(1, (p.y + q.y + r.y) / 3 / 14);
    colour.copy(base).lerp(other, patches(x, z, 45)).lerp(hill, high).multiplyScalar(lightOf(n) * (0.97 + 0.06 * hash(z, x)));
    positions.push(p.x, p.y, p.z, q.x, q.y, q.z, r.x, r.y, r.z);
    for (let k = 0; k < 3; ++k) colors.push(Math.min(1, colour.r), Math.min(1, colour.g), Math.min(1, colour.b));
  };
  for (let i = 0; i < cells; ++i) {
    for (let j = 0; j < cells; ++j) {
      positions = [];
      colors = [];
      const x0 = -REACH + i * CELL, z0 = -REACH + j * CELL, x1 = x0 + CELL, z1 = z0 + CELL;
      // Game (x, z) to three (x, -z); counter-clockwise seen from above in three.
      a.set(x0, heights[i][j], -z0);
      b.set(x1, heights[i + 1][j], -z0);
      c.set(x1, heights[i + 1][j + 1], -z1);
      face(a.clone(), b.clone(), c.clone(), x0 + CELL * 0.66, z0 + CELL * 0.33);
      face(a.clone(), c.clone(), new THREE.Vector3(x0, heights[i][j + 1], -z1), x0 + CELL * 0.33, z0 + CELL * 0.66);
      chunks.at(x0, z0).addFaces(positions, colors);
    }
  }
  positions = [];
  colors = [];
  // The far ground round it, flat and plain in coarse cells, out past the camera's reach, so that
  // the fog and not an edge ends the world.
  const far = new THREE.Color(look.far);
  for (let x0 = -OUTER; x0 < OUTER; x0 += OUTER_CELL) {
    for (let z0 = -OUTER; z0 < OUTER; z0 += OUTER_CELL) {
      if (x0 >= -REACH && x0 < REACH && z0 >= -REACH && z0 < REACH) continue;
      const x1 = x0 + OUTER_CELL, z1 = z0 + OUTER_CELL;
      positions.push(x0, 0, -z0, x1, 0, -z0, x1, 0, -z1, x0, 0, -z0, x1, 0, -z1, x0, 0, -z1);
      for (let k = 0; k < 6; ++k) colors.push(far.r, far.g, far.b);
    }
  }
  chunks.at(OUTER * 2, 0).addFaces(positions, colors);
}

const frame = new THREE.Matrix4(), local = new THREE.Matrix4(), q = new THREE.Quaternion(), euler = new THREE.Euler();
const pos = new THREE.Vector3(), size = new THREE.Vector3(), yAxis = new THREE.Vector3(0, 1, 0);

function things(chunks, table, groups, look, snowy) {
  for (const [kind, list] of Object.entries(groups || {})) {
    const build = table[kind] || plainBox;
    for (const [x, z, w, d, h, turn] of list) {
      frame.makeRotationAxis(yAxis, -turn * Math.PI / 180).setPosition(x, 0, -z);
      const shade = 0.9 + 0.2 * hash(x, z);
      const merger = chunks.at(x, z);
      const at = (name, color, lx, ly, lz, sx, sy, sz, yaw = 0, pitch = 0, roll = 0) => {
        euler.set(pitch, yaw, roll, 'YXZ');
        local.compose(pos.set(lx, ly, lz), q.setFromEuler(euler), size.set(sx, sy, sz));
        merger.addMatrix(name, new THREE.Color(color).multiplyScalar(shade), local.premultiply(frame));
      };
      build(at, { x, z, w, d, h }, look, snowy);
    }
  }
}

export function buildEnvironment(world) {
  const look = LOOKS[world.look] || LOOKS.woodland;
  const group = new THREE.Group();
  group.name = 'environment-' + world.look;
  const chunks = new Chunks();
  ground(chunks, world, look);
  const snowy = world.look === 'snowfield';
  things(chunks, BUILDINGS, world.buildings, look, snowy);
  things(chunks, WALLS, world.walls, look, snowy);
  things(chunks, CRATES, world.crates, look, snowy);
  things(chunks, PROPS, world.props, look, snowy);
  const material = new THREE.MeshBasicMaterial({ vertexColors: true });
  for (const merger of chunks.mergers.values()) {
    const mesh = merger.mesh(material);
    mesh.matrixAutoUpdate = false;
    group.add(mesh);
  }
  group.userData = { look: world.look, triangles: chunks.triangles, pieces: chunks.mergers.size, fog: look.fog };
  return group;
}
