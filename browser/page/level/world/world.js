// Everything of the level's world the view draws around the HUD: the environment and the sky the
// game switched on, the enemies as figures, the weapon in the player's hands and the grenades.
// The view hands it each frame's level snapshot; nothing here changes the game.
import * as THREE from '../../three/three.module.js';
import { buildEnvironment, heightAt } from './environment.js';
import { Sky } from './sky.js';
import { Figures } from './figures.js';
import { HeldWeapon } from './weapon.js';
import { Grenades } from './grenade.js';

export class World {
  // The canvas shows the sky behind what is drawn.
  constructor(scene, camera, canvas) {
    this.scene = scene;
    this.camera = camera;
    this.sky = new Sky(scene, canvas);
    this.figures = new Figures(scene);
    this.weapon = new HeldWeapon(camera);
    this.grenades = new Grenades(scene);
    this.environment = null;
    this.environmentIndex = null;
    this.eye = new THREE.Vector3();
    this.flashUntil = 0;
  }

  setEnvironment(world) {
    const index = world ? world.environment : null;
    if (index === this.environmentIndex) return;
    if (this.environment) {
      this.scene.remove(this.environment);
      this.environment.traverse((o) => { if (o.geometry) o.geometry.dispose(); if (o.material) o.material.dispose(); });
    }
    this.environment = world ? buildEnvironment(world) : null;
    this.environmentIndex = index;
    this.grenades.groundAt = world ? (x, z) => heightAt(world.terrain, x, z) : null;
    if (this.environment) {
      this.scene.add(this.environment);
      const [near, far] = this.environment.userData.fog;
      this.scene.fog.near = near;
      this.scene.fog.far = far;
    }
  }

  // Draws this frame's world; `weaponShown` is the view's word on whether the hands show.
  update(level, now, weaponShown, height) {
    this.setEnvironment(level.world || null);
    this.sky.set(level.sky || '', this.scene);
    this.sky.follow(this.camera, height);
    this.camera.updateMatrixWorld();
    this.eye.setFromMatrixPosition(this.camera.matrixWorld);
    this.figures.update(level, level.camera ? this.eye : null, now);
    if (level.player) this.weapon.show(level.player.weapon || 1);
    const before = this.grenades.stats.thrown;
    this.grenades.update(level, level.camera ? this.camera : null, now);
    if (this.grenades.stats.thrown > before) this.weapon.dip(now);
    this.weapon.update(weaponShown, now < this.flashUntil, now);
  }

  // A shot left: the weapon kicks and flashes; returns the muzzle's place for the tracer.
  shot(now, out) {
    this.weapon.kick(now);
    this.flashUntil = now + 60;
    return this.weapon.muzzle(out);
  }

  // For tests and tools: what the world shows now.
  stats() {
    return {
      environment: this.environmentIndex,
      look: this.environment ? this.environment.userData.look : null,
      triangles: this.environment ? this.environment.userData.triangles : 0,
      sky: this.sky.name,
      weapon: this.weapon.number,
      figures: { ...this.figures.stats },
      grenades: { ...this.grenades.stats, flying: this.grenades.flights.length, burning: this.grenades.blasts.length },
    };
  }

  dispose() {
    this.setEnvironment(null);
    this.sky.dispose();
    this.figures.dispose();
    this.weapon.dispose();
    this.grenades.dispose();
  }
}
