// The weapon in the player's hands, drawn by its class from the catalogue's number: the primary
// slot's assault rifles (1 to 5, from the compact MP5 to the heavy MK16) and the secondary slot's
// sniper rifles (6 to 10, each with its scope). Each model is built once, merged into one mesh,
// and held low to the right of the view; a shot kicks it back, a throw dips it.
import * as THREE from '../../three/three.module.js';
import { Merger } from './merge.js';

// [body, furniture, barrel length, magazine: 'curved' | 'straight' | 'box', stock: 'wood' |
// 'fixed' | 'folding' | 'thumbhole', top: 'rail' | 'handle' | 'scope']
const MODELS = {
  1: [0x4a4c4e, 0x3a3a3c, 0.16, 'curved', 'folding', 'rail'],
  2: [0x505050, 0x9a5f32, 0.3, 'curved', 'wood', 'rail'],
  3: [0x454545, 0x454545, 0.28, 'straight', 'fixed', 'handle'],
  4: [0x7d6f52, 0x4a443a, 0.24, 'straight', 'folding', 'rail'],
  5: [0xa08e66, 0x404040, 0.32, 'straight', 'fixed', 'rail'],
  6: [0x404244, 0x3a3a3a, 0.62, 'box', 'fixed', 'scope'],
  7: [0x4f6048, 0x3a4036, 0.58, 'box', 'thumbhole', 'scope'],
  8: [0x5e5e4a, 0x7a6040, 0.6, 'box', 'wood', 'scope'],
  9: [0x464646, 0x9a6238, 0.66, 'curved', 'thumbhole', 'scope'],
  10: [0xaa9a76, 0x4a4a4a, 0.7, 'box', 'fixed', 'scope'],
};

// Held this far ahead of the eye, and across and down by these shares of the view's half-width
// and half-height there, so that it sits low to the right on a phone upright and on a desktop.
const AHEAD = 0.36, ACROSS = 0.55, DOWN = 0.55;
const SCALE = 0.42;
const AIM_IN = 0.07;   // the muzzle turned a little in, towards the crosshair

function build(number) {
  const [body, furniture, barrel, mag, stock, top] = MODELS[number] || MODELS[1];
  const sniper = top === 'scope';
  const g = new Merger();
  const len = sniper ? 0.5 : 0.36;                  // the receiver and handguard
  // The receiver from z = 0 (its back) to -len, the barrel beyond it; y = 0 is the bore.
  g.add('box', body, 0, -0.045, -len / 2, 0.05, 0.08, len);
  g.add('box', furniture, 0, -0.055, -len + 0.08, 0.058, 0.06, 0.18);
  g.add('cylinder', 0x2e2e2e, 0, 0, -len, 0.022, barrel, 0.022, 0, -Math.PI / 2);
  const muzzle = new THREE.Vector3(0, 0, -len - barrel - 0.02);
  g.add('cylinder', 0x262626, 0, 0, -len - barrel + 0.05, 0.034, 0.07, 0.034, 0, -Math.PI / 2);
  g.add('box', 0x333333, 0, -0.1, -0.08, 0.04, 0.08, 0.04, 0, 0.3);            // the grip
  if (mag === 'curved') g.add('box', body, 0, -0.16, -0.17, 0.035, 0.13, 0.06, 0, -0.35);
  else if (mag === 'straight') g.add('box', body, 0, -0.15, -0.15, 0.035, 0.12, 0.055);
  else g.add('box', body, 0, -0.11, -0.2, 0.04, 0.05, 0.08);
  if (stock === 'wood') g.add('box', furniture, 0, -0.07, 0.1, 0.045, 0.09, 0.22, 0, 0.12);
  else if (stock === 'fixed') g.add('box', furniture, 0, -0.06, 0.09, 0.045, 0.08, 0.2);
  else if (stock === 'folding') { g.add('box', furniture, 0, -0.04, 0.08, 0.015, 0.02, 0.18); g.add('box', furniture, 0, -0.08, 0.16, 0.03, 0.07, 0.02); }
  else { g.add('box', furniture, 0, -0.07, 0.1, 0.045, 0.1, 0.22); g.add('box', 0x0c0c0c, 0, -0.06, 0.06, 0.05, 0.03, 0.06); }
  if (top === 'rail') g.add('box', 0x111111, 0, 0, -len / 2, 0.03, 0.015, len * 0.8);
  else if (top === 'handle') { g.add('box', body, 0, 0.0, -0.14, 0.02, 0.04, 0.16); g.add('box', body, 0, 0.0, -len + 0.02, 0.015, 0.05, 0.015); }
  else {
    // The scope: a tube on two rings, its lenses catching the light.
    g.add('cylinder', 0x0e0e0e, 0, 0.06, 0.03, 0.05, 0.3, 0.05, 0, -Math.PI / 2);
    g.add('cylinder', 0x0e0e0e, 0, 0.06, -0.22, 0.062, 0.07, 0.062, 0, -Math.PI / 2);
    g.add('box', 0x0e0e0e, 0, 0.005, -0.08, 0.02, 0.05, 0.02);
    g.add('box', 0x0e0e0e, 0, 0.005, -0.2, 0.02, 0.05, 0.02);
    g.add('cylinder', 0x4a7fb0, 0, 0.06, -0.295, 0.052, 0.005, 0.052, 0, -Math.PI / 2);
  }
  if (sniper && number !== 9) {
    // A folded bipod under the handguard.
    g.add('box', 0x151515, 0.015, -0.08, -len + 0.02, 0.01, 0.01, 0.16, 0, 0, 0.2);
    g.add('box', 0x151515, -0.015, -0.08, -len + 0.02, 0.01, 0.01, 0.16, 0, 0, -0.2);
  }
  // A hand on the grip and one under the handguard.
  g.add('box', 0xb98a64, 0.0, -0.12, -0.06, 0.07, 0.06, 0.09);
  g.add('box', 0xb98a64, 0.0, -0.09, -len + 0.06, 0.07, 0.05, 0.09);
  const mesh = g.mesh(new THREE.MeshBasicMaterial({ vertexColors: true, fog: false }));
  return { mesh, muzzle };
}

export class HeldWeapon {
  constructor(camera) {
    this.holder = new THREE.Group();
    this.camera = camera;
    this.held = new THREE.Vector3();
    this.holder.scale.setScalar(SCALE);
    camera.add(this.holder);
    this.models = new Map();
    this.number = 0;
    this.kickAt = -1e9;
    this.dipAt = -1e9;
    this.flash = new THREE.Mesh(new THREE.OctahedronGeometry(0.045, 0),
      new THREE.MeshBasicMaterial({ color: 0xffd24a, transparent: true, opacity: 0.95, fog: false }));
    this.flash.visible = false;
    this.holder.add(this.flash);
  }

  show(number) {
    if (number === this.number) return;
    if (this.models.has(this.number)) this.models.get(this.number).mesh.visible = false;
    this.number = number;
    if (!this.models.has(number)) {
      const model = build(number);
      this.models.set(number, model);
      this.holder.add(model.mesh);
    }
    const model = this.models.get(number);
    model.mesh.visible = true;
    this.flash.position.copy(model.muzzle);
  }

  kick(now) { this.kickAt = now; }
  dip(now) { this.dipAt = now; }

  // Where the muzzle is in the world, for the tracer.
  muzzle(out) { return this.flash.getWorldPosition(out); }

  update(visible, flashing, now) {
    this.holder.visible = visible;
    this.flash.visible = visible && flashing;
    const kick = Math.max(0, 1 - (now - this.kickAt) / 120);
    const dip = Math.max(0, 1 - (now - this.dipAt) / 400);
    const bob = Math.sin(now / 480) * 0.003;
    const up = Math.tan(THREE.MathUtils.degToRad(this.camera.fov) / 2) * AHEAD;
    this.held.set(up * this.camera.aspect * ACROSS, -up * DOWN, -AHEAD);
    this.holder.position.set(this.held.x, this.held.y - 0.12 * Math.sin(dip * Math.PI) + bob, this.held.z + 0.035 * kick);
    this.holder.rotation.x = 0.07 * kick - 0.5 * Math.sin(dip * Math.PI);
    this.holder.rotation.y = AIM_IN;
  }

  dispose() {
    for (const m of this.models.values()) { m.mesh.geometry.dispose(); m.mesh.material.dispose(); }
    this.flash.geometry.dispose();
    this.flash.material.dispose();
  }
}
