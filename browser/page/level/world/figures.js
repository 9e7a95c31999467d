// The enemies as soldiers: legs, body, arms, head under a helmet and a rifle, each part one
// instanced mesh for all of them (a handful of draw calls for a row of thirty). From what the
// game says each frame a figure stands at ease, turns and raises its rifle at a player it sees,
// shows a flash at its muzzle for each shot the game counts, flinches when its hit points drop
// and falls backwards when it dies. The body and head stand where the game's colliders are.
import * as THREE from '../../three/three.module.js';

const FLASH_MS = 70, FLINCH_MS = 220, FALL_MS = 600;
const HIP = 0.85, SHOULDER = 1.5;
const root = new THREE.Matrix4(), tmp = new THREE.Matrix4(), local = new THREE.Matrix4(), placed = new THREE.Matrix4();
const euler = new THREE.Euler(), feet = new THREE.Vector3(), tint = new THREE.Color();

function part(geometry, material, capacity, tinted = false) {
  const mesh = new THREE.InstancedMesh(geometry, material, capacity);
  mesh.frustumCulled = false;
  mesh.count = 0;
  if (tinted) mesh.setColorAt(0, new THREE.Color(1, 1, 1));
  return mesh;
}

// Pieces shaped about their joints: legs hang from the hip, arms from the shoulder, the body
// stands on the hip, the rifle lies along -z (the way a figure faces).
function shapes() {
  const leg = new THREE.BoxGeometry(0.2, HIP, 0.24).translate(0, -HIP / 2, 0);
  const body = new THREE.BoxGeometry(0.62, SHOULDER - HIP + 0.08, 0.34).translate(0, (SHOULDER - HIP + 0.08) / 2, 0);
  const arm = new THREE.BoxGeometry(0.15, 0.6, 0.17).translate(0, -0.3, 0);
  const head = new THREE.IcosahedronGeometry(0.2, 1);
  const helmet = new THREE.SphereGeometry(0.25, 8, 4, 0, Math.PI * 2, 0, Math.PI / 2);
  const rifle = new THREE.BoxGeometry(0.07, 0.12, 0.8).translate(0, 0, -0.3);
  const flash = new THREE.OctahedronGeometry(0.16, 0);
  return { leg, body, arm, head, helmet, rifle, flash };
}

export class Figures {
  constructor(scene) {
    this.scene = scene;
    this.geometry = shapes();
    this.materials = {
      cloth: new THREE.MeshLambertMaterial({ color: 0x6b6a45 }),
      trousers: new THREE.MeshLambertMaterial({ color: 0x4a4632 }),
      skin: new THREE.MeshLambertMaterial({ color: 0xc9956e }),
      helmet: new THREE.MeshLambertMaterial({ color: 0x3f4630 }),
      rifle: new THREE.MeshLambertMaterial({ color: 0x1f1f1f }),
      flash: new THREE.MeshBasicMaterial({ color: 0xffd24a, transparent: true, opacity: 0.95, fog: false }),
    };
    this.capacity = 0;
    this.meshes = null;
    this.state = new Map();  // enemy id -> {yaw, hp, shots, flashUntil, flinchAt, fallAt}
    this.stats = { flashes: 0, flinches: 0, falls: 0 };
    this.grow(32);
  }

  grow(enemies) {
    if (this.meshes) for (const m of Object.values(this.meshes)) { this.scene.remove(m); m.dispose(); }
    this.capacity = enemies;
    const g = this.geometry, mt = this.materials;
    this.meshes = {
      legs: part(g.leg, mt.trousers, enemies * 2), body: part(g.body, mt.cloth, enemies, true),
      arms: part(g.arm, mt.cloth, enemies * 2), head: part(g.head, mt.skin, enemies),
      helmet: part(g.helmet, mt.helmet, enemies), rifle: part(g.rifle, mt.rifle, enemies),
      flash: part(g.flash, mt.flash, enemies),
    };
    for (const m of Object.values(this.meshes)) this.scene.add(m);
  }

  // Places every figure for this frame; `eye` is the player's camera in three's axes.
  update(level, eye, now) {
    const enemies = level.enemies || [];
    if (enemies.length > this.capacity) this.grow(Math.max(enemies.length, this.capacity * 2));
    const M = this.meshes;
    const counts = { legs: 0, body: 0, arms: 0, head: 0, helmet: 0, rifle: 0, flash: 0 };
    const seen = new Set();
    for (const e of enemies) {
      seen.add(e.id);
      let s = this.state.get(e.id);
      if (!s) {
        s = { yaw: -(e.facing || 0), hp: e.hp, shots: e.shots || 0, flashUntil: 0, flinchAt: -1e9, fallAt: null };
        this.state.set(e.id, s);
      }
      if ((e.shots || 0) > s.shots) { s.flashUntil = now + FLASH_MS; this.stats.flashes += 1; }
      if (e.hp < s.hp && !e.dead) { s.flinchAt = now; this.stats.flinches += 1; }
      if (e.dead && s.fallAt === null) { s.fallAt = now; this.stats.falls += 1; }
      if (!e.dead && s.fallAt !== null) s.fallAt = null;
      s.shots = e.shots || 0;
      s.hp = e.hp;
      feet.set(e.x, e.y, -e.z);
      // A figure that sees the player turns to it; otherwise it keeps the way it was placed.
      const aiming = !!e.sees && !e.dead && eye;
      const want = aiming ? Math.atan2(-(eye.x - feet.x), -(eye.z - feet.z)) : -(e.facing || 0);
      const turn = ((want - s.yaw + Math.PI * 3) % (Math.PI * 2)) - Math.PI;
      s.yaw += turn * 0.2;
      const flinch = Math.max(0, 1 - (now - s.flinchAt) / FLINCH_MS);
      const fall = s.fallAt === null ? 0 : Math.min(1, (now - s.fallAt) / FALL_MS);
      const sway = Math.sin(now / 700 + e.x) * 0.03;
      root.makeTranslation(feet.x, feet.y, feet.z)
        .multiply(tmp.makeRotationY(s.yaw))
        .multiply(tmp.makeRotationX(fall * fall * 1.5 + flinch * 0.28 + sway * (aiming ? 0.3 : 1)));
      const put = (name, x, y, z, rx = 0, ry = 0) => {
        local.makeRotationFromEuler(euler.set(rx, ry, 0, 'YXZ')).setPosition(x, y, z);
        M[name].setMatrixAt(counts[name]++, placed.multiplyMatrices(root, local));
      };
      put('legs', -0.13, HIP, 0, fall * -0.6);
      put('legs', 0.13, HIP, 0, fall * 0.3);
      put('body', 0, HIP, 0);
      const raise = aiming ? Math.PI / 2 : 0.5;
      put('arms', -0.38, SHOULDER, 0, raise, aiming ? -0.35 : 0);
      put('arms', 0.38, SHOULDER, 0, raise, aiming ? 0.1 : 0);
      const headY = e.head ? e.head[1] - e.y : 1.8;
      put('head', 0, headY, 0);
      put('helmet', 0, headY + 0.04, 0);
      if (aiming) put('rifle', 0.12, SHOULDER - 0.08, -0.25);
      else put('rifle', 0.1, 1.1, -0.25, -0.9, 0.5);
      if (now < s.flashUntil && !e.dead) put('flash', 0.12, SHOULDER - 0.08, -1.15);
      M.body.setColorAt(counts.body - 1, tint.setRGB(1, 1 - 0.45 * flinch, 1 - 0.45 * flinch));
    }
    for (const id of this.state.keys()) if (!seen.has(id)) this.state.delete(id);
    for (const [name, m] of Object.entries(M)) {
      m.count = counts[name];
      m.instanceMatrix.needsUpdate = true;
      if (m.instanceColor) m.instanceColor.needsUpdate = true;
    }
  }

  dispose() {
    for (const m of Object.values(this.meshes)) { this.scene.remove(m); m.dispose(); }
    for (const g of Object.values(this.geometry)) g.dispose();
    for (const m of Object.values(this.materials)) m.dispose();
  }
}
