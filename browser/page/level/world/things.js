// How each kind of the game's layout is built from low-poly pieces. A builder gets the merger, the
// shape's own frame (`at`: pieces placed in it, x along its width, z along its depth, y up from
// the ground), its size and the look's colours. Unknown kinds are drawn as a plain box, so a kind
// the game adds still stands where the game says.
import * as THREE from '../../three/three.module.js';

const c = (hex, k = 1) => new THREE.Color(hex).multiplyScalar(k);

// A few windows along a wall's face: dark panes at one height.
function windows(at, look, w, d, y, size = 0.9) {
  const n = Math.max(1, Math.floor(w / 3));
  for (let i = 0; i < n; ++i) {
    const x = -w / 2 + (i + 0.5) * (w / n);
    at('box', look.trim, x, y, d / 2 + 0.02, size, size, 0.08);
    at('box', look.trim, x, y, -d / 2 - 0.02, size, size, 0.08);
  }
}

function pitched(at, look, w, d, h, roof) {
  at('box', look.wall, 0, 0, 0, w, h, d);
  at('prism', roof, 0, h, 0, w + 0.6, Math.min(w, d) * 0.4, d + 0.6);
  at('box', look.trim, 0, 0, d / 2 + 0.03, 1.1, 2.1, 0.1);
  windows(at, look, w, d, h * 0.55);
}

function tower(at, look, w, h) {
  const leg = 0.25, top = h - 2;
  for (const [x, z] of [[-1, -1], [1, -1], [-1, 1], [1, 1]]) at('box', look.trunk, x * w / 2.4, 0, z * w / 2.4, leg, top, leg);
  at('box', look.wall, 0, top, 0, w, 0.3, w);
  at('box', look.wall, 0, top + 0.3, w / 2 - 0.05, w, 1, 0.1);
  at('box', look.wall, 0, top + 0.3, -w / 2 + 0.05, w, 1, 0.1);
  at('cone', look.roof, 0, top + 1.7, 0, w * 1.5, 1.4, w * 1.5);
  for (let y = 1.5; y < top; y += 2.5) at('box', look.trunk, 0, y, w / 2.4, w * 0.8, 0.15, 0.15);
}

export const BUILDINGS = {
  cabin: (at, s, look) => pitched(at, look, s.w, s.d, s.h, look.roof),
  farmhouse: (at, s, look) => pitched(at, look, s.w, s.d, s.h, look.roof),
  hut: (at, s, look) => pitched(at, look, s.w, s.d, s.h, look.roof),
  barn: (at, s, look) => {
    at('box', c(0x8e3a2a), 0, 0, 0, s.w, s.h, s.d);
    at('prism', look.trim, 0, s.h, 0, s.w + 0.8, s.w * 0.5, s.d + 0.8);
    at('box', c(0xe8e0cc), 0, 0, s.d / 2 + 0.03, s.w * 0.4, s.h * 0.7, 0.1);
  },
  barracks: (at, s, look) => {
    at('box', look.wall, 0, 0, 0, s.w, s.h, s.d);
    at('prism', look.roof, 0, s.h, 0, s.w + 0.4, 1.2, s.d + 0.4);
    windows(at, look, s.w, s.d, s.h * 0.55, 0.7);
  },
  adobe: (at, s, look) => {
    at('box', look.wall, 0, 0, 0, s.w, s.h, s.d);
    at('box', look.roof, 0, s.h, s.d / 2 - 0.2, s.w, 0.5, 0.4);
    at('box', look.roof, 0, s.h, -s.d / 2 + 0.2, s.w, 0.5, 0.4);
    at('box', look.roof, s.w / 2 - 0.2, s.h, 0, 0.4, 0.5, s.d);
    at('box', look.roof, -s.w / 2 + 0.2, s.h, 0, 0.4, 0.5, s.d);
    at('box', look.trim, 0, 0, s.d / 2 + 0.03, 1.2, 2.2, 0.1);
    windows(at, look, s.w, s.d, s.h * 0.6, 0.8);
    for (let x = -s.w / 2 + 1; x < s.w / 2; x += 2.5) at('cylinder', look.trunk, x, s.h - 0.6, s.d / 2 + 0.3, 0.15, 0.15, 0.8, 0, Math.PI / 2);
  },
  ruin: (at, s, look) => {
    const low = s.h * 0.35;
    at('box', look.wall, 0, 0, 0, s.w, low, s.d);
    // Broken storeys: the corners stand higher than the middle of the walls.
    const corners = [[-1, -1, 1], [1, -1, 0.7], [-1, 1, 0.55], [1, 1, 0.9]];
    for (const [x, z, k] of corners) at('box', look.wall, x * (s.w / 2 - 1), low, z * (s.d / 2 - 1), 2, (s.h - low) * k, 2);
    at('box', look.stone, s.w * 0.1, low, s.d / 2 - 0.3, s.w * 0.5, (s.h - low) * 0.4, 0.6);
    at('box', look.roof, -s.w * 0.15, low + (s.h - low) * 0.45, 0, s.w * 0.6, 0.4, s.d * 0.7, 0, 0.12, 0.08);
    windows(at, look, s.w, s.d, low * 0.5, 1.2);
  },
  block: (at, s, look) => {
    at('box', look.stone, 0, 0, 0, s.w, s.h, s.d);
    for (let y = 2; y < s.h - 1; y += 3) windows(at, look, s.w, s.d, y, 1.1);
    at('box', look.roof, 0, s.h, 0, s.w * 0.4, 1.5, s.d * 0.4);
  },
  hangar: (at, s, look) => {
    at('box', look.wall, 0, 0, 0, s.w, s.h * 0.4, s.d);
    at('arch', look.roof, 0, s.h * 0.4, 0, s.w, s.h * 1.2, s.d);
    at('box', look.trim, 0, 0, s.d / 2 + 0.05, s.w * 0.7, s.h * 0.75, 0.1);
  },
  tower: (at, s, look) => tower(at, look, s.w, s.h),
  warehouse: (at, s, look) => {
    at('box', look.wall, 0, 0, 0, s.w, s.h, s.d);
    at('prism', look.roof, 0, s.h, 0, s.w + 0.4, 1.4, s.d + 0.4);
    at('box', look.roof, 0, 0, s.d / 2 + 0.04, s.w * 0.5, s.h * 0.7, 0.1);
    windows(at, look, s.w, s.d, s.h * 0.8, 0.8);
  },
  crane: (at, s, look) => {
    at('box', look.metal, 0, 0, 0, 1.6, s.h, 1.6);
    at('box', look.metal, s.h * 0.3, s.h, 0, s.h * 0.9, 1, 1);
    at('box', look.trim, -s.h * 0.12, s.h - 2, 0, 2.5, 2.5, 2.5);
    at('box', look.trim, s.h * 0.65, s.h - 8, 0, 0.1, 8, 0.1);
  },
  silo: (at, s, look) => {
    at('cylinder', look.stone, 0, 0, 0, s.w, s.h, s.w);
    at('cone', look.roof, 0, s.h, 0, s.w * 1.05, s.w * 0.35, s.w * 1.05);
  },
  bunker: (at, s, look) => {
    at('box', look.stone, 0, 0, 0, s.w, s.h, s.d);
    at('box', look.trim, 0, s.h * 0.55, s.d / 2 + 0.03, s.w * 0.6, 0.35, 0.1);
    at('box', look.roof, 0, s.h, 0, s.w * 0.9, 0.4, s.d * 0.9);
  },
};

export const WALLS = {
  fence: (at, s, look) => {
    for (let x = -s.w / 2; x <= s.w / 2 + 0.01; x += 2) at('box', look.trunk, x, 0, 0, 0.15, s.h, 0.15);
    at('box', look.wall, 0, s.h * 0.4, 0, s.w, 0.12, 0.08);
    at('box', look.wall, 0, s.h * 0.8, 0, s.w, 0.12, 0.08);
  },
  stonewall: (at, s, look) => {
    at('box', look.stone, 0, 0, 0, s.w, s.h, s.d);
    at('box', c(look.stone, 0.85), 0, s.h, 0, s.w, 0.15, s.d * 1.15);
  },
  mudwall: (at, s, look) => at('box', look.wall, 0, 0, 0, s.w, s.h, s.d),
  brokenwall: (at, s, look) => {
    const n = Math.max(2, Math.round(s.w / 2.5));
    for (let i = 0; i < n; ++i) {
      const k = 0.45 + 0.55 * Math.abs(Math.sin(i * 2.3 + s.x));
      at('box', look.wall, -s.w / 2 + (i + 0.5) * (s.w / n), 0, 0, s.w / n, s.h * k, s.d);
    }
  },
  concretewall: (at, s, look) => {
    at('box', look.stone, 0, 0, 0, s.w, s.h, s.d);
    at('box', c(look.stone, 0.8), 0, 0, 0, s.w + 0.05, 0.3, s.d + 0.3);
  },
  sandbags: (at, s) => {
    const bag = c(0xa8946a);
    for (let row = 0; row < 3; ++row) {
      const n = Math.max(2, Math.round(s.w / 0.9)) - (row % 2);
      for (let i = 0; i < n; ++i) at('box', row % 2 ? c(0x9a875f) : bag, -s.w / 2 + (i + 0.5 + (row % 2) * 0.5) * (s.w / (n + (row % 2))), row * s.h / 3, 0, s.w / n * 0.95, s.h / 3, s.d);
    }
  },
};

export const CRATES = {
  crate: (at, s, look) => {
    at('box', look.crate, 0, 0, 0, s.w, s.h, s.d);
    at('box', c(look.crate, 0.7), 0, s.h * 0.45, 0, s.w + 0.04, s.h * 0.1, s.d + 0.04);
  },
  container: (at, s, look) => {
    at('box', look.crate, 0, 0, 0, s.w, s.h, s.d);
    for (let z = -s.d / 2 + 0.5; z < s.d / 2; z += 1) at('box', c(look.crate, 0.8), s.w / 2 + 0.02, 0.1, z, 0.05, s.h - 0.2, 0.2);
  },
  barrel: (at, s) => {
    at('cylinder', c(0x7a3a2a), 0, 0, 0, s.w, s.h, s.w);
    at('cylinder', c(0x5a2a1e), 0, s.h * 0.3, 0, s.w * 1.04, 0.06, s.w * 1.04);
  },
  logs: (at, s, look) => {
    for (const [x, y] of [[-0.45, 0], [0.45, 0], [0, 0.75]]) at('cylinder', look.trunk, s.w / 2, y + 0.4, x * s.d, 0.8, s.w, 0.8, 0, 0, Math.PI / 2);
  },
  wreck: (at, s) => {
    const paint = c(0x5a4a3e);
    at('box', paint, 0, 0.3, 0, s.w, s.h * 0.45, s.d);
    at('box', c(0x3a3430), 0, 0.3 + s.h * 0.45, -s.d * 0.05, s.w * 0.9, s.h * 0.4, s.d * 0.5);
    for (const [x, z] of [[-1, -1], [1, -1], [-1, 1], [1, 1]]) at('cylinder', c(0x1e1e1e), x * s.w / 2 + 0.15, 0.35, z * s.d * 0.32, 0.7, 0.3, 0.7, 0, 0, Math.PI / 2);
  },
  haybale: (at, s) => at('cylinder', c(0xd8b860), s.w / 2, s.h / 2, 0, s.h, s.w, s.h, 0, 0, Math.PI / 2),
};

export const PROPS = {
  pine: (at, s, look, snowy) => {
    at('cylinder', look.trunk, 0, 0, 0, s.w * 0.12, s.h * 0.3, s.w * 0.12);
    for (let i = 0; i < 3; ++i) {
      const y = s.h * (0.22 + i * 0.22), k = 1 - i * 0.25;
      at('cone', i === 2 && snowy ? look.leaf2 : look.leaf, 0, y, 0, s.w * k, s.h * 0.4, s.w * k);
    }
  },
  tree: (at, s, look) => {
    at('cylinder', look.trunk, 0, 0, 0, s.w * 0.12, s.h * 0.55, s.w * 0.12);
    at('ball', look.leaf2, 0, s.h * 0.65, 0, s.w, s.h * 0.55, s.w);
    at('ball', look.leaf, s.w * 0.2, s.h * 0.5, s.w * 0.15, s.w * 0.7, s.h * 0.4, s.w * 0.7);
  },
  bush: (at, s, look) => at('ball', look.leaf, 0, s.h * 0.4, 0, s.w, s.h, s.w),
  rock: (at, s, look) => at('rock', look.rock, 0, s.h * 0.35, 0, s.w, s.h, s.w * 0.8),
  cactus: (at, s) => {
    const g = c(0x4f7a3a);
    at('cylinder', g, 0, 0, 0, s.w * 0.5, s.h, s.w * 0.5);
    at('cylinder', g, s.w * 0.45, s.h * 0.45, 0, s.w * 0.3, s.h * 0.3, s.w * 0.3);
    at('cylinder', g, -s.w * 0.45, s.h * 0.3, 0, s.w * 0.3, s.h * 0.35, s.w * 0.3);
  },
  palm: (at, s, look) => {
    at('cylinder', look.trunk, 0, 0, 0, 0.4, s.h, 0.4, 0, 0.08, 0);
    for (let i = 0; i < 5; ++i) at('box', look.leaf2, 0, s.h, 0, 0.6, 0.08, s.w * 1.2, i * 1.256, 0.35, 0);
  },
  deadtree: (at, s, look) => {
    at('cylinder', look.trunk, 0, 0, 0, 0.35, s.h, 0.35);
    at('cylinder', look.trunk, 0.5, s.h * 0.55, 0, 0.2, s.h * 0.4, 0.2, 0, 0, -0.8);
    at('cylinder', look.trunk, -0.4, s.h * 0.7, 0, 0.15, s.h * 0.3, 0.15, 0, 0, 0.9);
  },
  rubble: (at, s, look) => {
    at('rock', look.stone, 0, s.h * 0.3, 0, s.w, s.h, s.w * 0.7);
    at('box', look.wall, s.w * 0.3, 0, 0.2, s.w * 0.4, s.h * 0.5, s.w * 0.3, 0.4, 0.2, 0.1);
  },
  lamp: (at, s, look) => {
    at('cylinder', look.metal, 0, 0, 0, 0.18, s.h, 0.18);
    at('box', look.metal, 0.6, s.h, 0, 1.4, 0.15, 0.2);
    at('box', c(0xfff2c0), 1.2, s.h - 0.25, 0, 0.4, 0.2, 0.3);
  },
  haystack: (at, s) => {
    at('cylinder', c(0xcfa94f), 0, 0, 0, s.w, s.h * 0.5, s.w);
    at('cone', c(0xd8b45a), 0, s.h * 0.5, 0, s.w * 1.05, s.h * 0.5, s.w * 1.05);
  },
  fueltank: (at, s, look) => {
    at('cylinder', c(0xb8b8ae), s.h, s.w * 0.5, 0, s.w, s.h * 2, s.w, 0, 0, Math.PI / 2);
    at('box', look.metal, 0, 0, 0, s.w * 0.8, s.w * 0.2, s.h);
  },
  bollard: (at, s) => at('cylinder', c(0x2a2a2a), 0, 0, 0, s.w, s.h, s.w),
};

export function plainBox(at, s, look) { at('box', look.wall, 0, 0, 0, s.w, s.h, s.d); }
