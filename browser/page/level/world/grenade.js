// A thrown grenade as the page draws it: the game bursts it at once where the player looked (the
// snapshot's grenade: throws counted, the last burst's place and its reach); the page shows it
// flying there from the player's hand in an arc for FLIGHT_MS (onto the ground below when the
// throw met nothing), then a fireball the size of the blast's reach, a cloud of smoke and a
// scorch on the ground. No muzzle flash and no tracer.
import * as THREE from '../../three/three.module.js';
import { FLIGHT_MS } from './grenadeSound.js';
const FIRE_MS = 520, SMOKE_MS = 1800, SCORCH_MS = 6000;

export class Grenades {
  constructor(scene) {
    this.scene = scene;
    this.thrown = null;       // the game's count of throws as last seen
    this.flights = [];        // {from, to, start, apex, mesh}
    this.blasts = [];         // {at, start, radius, fire, smoke, scorch}
    this.stats = { thrown: 0, blasts: 0, highest: 0, path: [] };
    this.ball = new THREE.IcosahedronGeometry(0.09, 0);
    this.ballMaterial = new THREE.MeshLambertMaterial({ color: 0x3c4a2a });
    this.fireGeometry = new THREE.IcosahedronGeometry(1, 1);
    this.scorchGeometry = new THREE.CircleGeometry(1, 12).rotateX(-Math.PI / 2);
  }

  // Starts a flight for each throw the game counted since the last frame.
  update(level, camera, now) {
    const g = level.grenade;
    if (!g) { this.thrown = null; return; }
    if (this.thrown === null) this.thrown = g.thrown;
    if (g.thrown > this.thrown && camera) this.throwOne(g, camera, now);
    this.thrown = g.thrown;
    this.animate(now);
  }

  throwOne(g, camera, now) {
    const from = new THREE.Vector3(0.25, -0.15, -0.4).applyMatrix4(camera.matrixWorld);
    const to = new THREE.Vector3(g.burst[0], g.burst[1], -g.burst[2]);
    // A throw that met nothing bursts in the air at the end of its range in the game; it is
    // drawn landing on the ground below that point, where a grenade would.
    const eye = new THREE.Vector3().setFromMatrixPosition(camera.matrixWorld);
    if (g.range && eye.distanceTo(to) > g.range - 0.05) to.y = this.groundAt ? this.groundAt(to.x, -to.z) : 0;
    const apex = 1 + from.distanceTo(to) * 0.18;
    const mesh = new THREE.Mesh(this.ball, this.ballMaterial);
    mesh.position.copy(from);
    this.scene.add(mesh);
    this.flights.push({ from, to, start: now, apex, radius: g.radius || 5, mesh });
    this.stats.thrown += 1;
    this.stats.path = [];
    this.stats.highest = 0;
  }

  animate(now) {
    for (const f of this.flights) {
      const t = Math.min(1, (now - f.start) / FLIGHT_MS);
      f.mesh.position.lerpVectors(f.from, f.to, t);
      const lift = f.apex * 4 * t * (1 - t);
      f.mesh.position.y += lift;
      f.mesh.rotation.x = t * 12;
      // The flight's height above the straight line, for the tests that it is an arc.
      this.stats.highest = Math.max(this.stats.highest, lift);
      this.stats.path.push([+f.mesh.position.x.toFixed(2), +f.mesh.position.y.toFixed(2), +f.mesh.position.z.toFixed(2)]);
      if (t >= 1) this.burst(f, now);
    }
    this.flights = this.flights.filter((f) => f.mesh.parent);
    for (const b of this.blasts) {
      const age = now - b.start;
      const fire = Math.min(1, age / FIRE_MS);
      b.fire.visible = fire < 1;
      b.fire.scale.setScalar(b.radius * (0.3 + 0.7 * Math.sqrt(fire)));
      b.fire.material.opacity = 0.95 * (1 - fire);
      b.fire.material.color.setRGB(1, 0.85 - 0.5 * fire, 0.4 - 0.35 * fire);
      const smoke = Math.min(1, age / SMOKE_MS);
      b.smoke.scale.setScalar(b.radius * (0.4 + 0.9 * smoke));
      b.smoke.position.y = b.at.y + b.radius * 0.4 + smoke * 3;
      b.smoke.material.opacity = 0.6 * (1 - smoke);
      b.scorch.material.opacity = 0.7 * Math.max(0, 1 - age / SCORCH_MS);
      if (age > SCORCH_MS) this.remove(b);
    }
    this.blasts = this.blasts.filter((b) => b.scorch.parent);
  }

  burst(f, now) {
    this.scene.remove(f.mesh);
    const fire = new THREE.Mesh(this.fireGeometry, new THREE.MeshBasicMaterial({ color: 0xffd060, transparent: true, depthWrite: false, fog: false }));
    const smoke = new THREE.Mesh(this.fireGeometry, new THREE.MeshLambertMaterial({ color: 0x4a4640, transparent: true, depthWrite: false }));
    const scorch = new THREE.Mesh(this.scorchGeometry, new THREE.MeshBasicMaterial({ color: 0x141210, transparent: true, depthWrite: false }));
    fire.position.copy(f.to);
    smoke.position.copy(f.to);
    scorch.position.set(f.to.x, 0.03, f.to.z);
    scorch.scale.setScalar(f.radius * 0.6);
    this.scene.add(scorch, smoke, fire);
    this.blasts.push({ at: f.to.clone(), start: now, radius: f.radius, fire, smoke, scorch });
    this.stats.blasts += 1;
  }

  remove(b) {
    for (const m of [b.fire, b.smoke, b.scorch]) { this.scene.remove(m); m.material.dispose(); }
  }

  // Whether anything of a throw is still in the air or burning.
  get busy() { return this.flights.length > 0 || this.blasts.some((b) => b.fire.visible); }

  dispose() {
    for (const f of this.flights) this.scene.remove(f.mesh);
    for (const b of this.blasts) this.remove(b);
    for (const g of [this.ball, this.fireGeometry, this.scorchGeometry]) g.dispose();
    this.ballMaterial.dispose();
  }
}
