// The sky the game chose: its colours from the top down to the horizon behind the view (the
// canvas is drawn transparent where nothing stands, over a gradient that follows the horizon as
// the player looks up and down: a sky drawn by WebGL would cost a whole screen of pixels more per
// frame), a sun, and the fog that melts the far ground into the horizon's colour.
import * as THREE from '../../three/three.module.js';
import { SKIES } from './looks.js';

const RADIUS = 560;

export class Sky {
  constructor(scene, canvas) {
    this.canvas = canvas;
    this.sun = new THREE.Mesh(new THREE.CircleGeometry(18, 16), new THREE.MeshBasicMaterial({ color: 0xffffff, fog: false, depthWrite: false }));
    this.sun.renderOrder = -1;
    this.group = new THREE.Group();
    this.group.add(this.sun);
    scene.add(this.group);
    this.name = null;
    this.colours = '';
    this.horizonAt = null;
  }

  set(name, scene) {
    if (name === this.name) return;
    this.name = name;
    const s = SKIES[name] || SKIES['Default-Skybox'];
    const top = '#' + new THREE.Color(s.top).getHexString(), horizon = '#' + new THREE.Color(s.horizon).getHexString();
    this.colours = [top, horizon];
    this.horizonAt = null;
    this.sun.material.color.set(s.sun);
    const at = new THREE.Vector3(...s.sunAt).normalize().multiplyScalar(RADIUS * 0.9);
    this.sun.position.copy(at);
    this.sun.lookAt(0, 0, 0);
    scene.background = null;
    if (scene.fog) scene.fog.color.set(s.fog);
  }

  // The sun stays round the eye wherever it goes, and the gradient's horizon where the view's is
  // (in CSS pixels from the canvas's top).
  follow(camera, height) {
    this.group.position.copy(camera.position);
    if (!this.canvas || !this.colours) return;
    const dir = camera.getWorldDirection(new THREE.Vector3());
    const pitch = Math.asin(Math.max(-1, Math.min(1, dir.y)));
    const at = Math.round(height / 2 * (1 + Math.tan(pitch) / Math.tan(THREE.MathUtils.degToRad(camera.fov) / 2)));
    if (at === this.horizonAt) return;
    this.horizonAt = at;
    const [top, horizon] = this.colours;
    this.canvas.style.background = `linear-gradient(${top} ${at - height}px, ${horizon} ${at}px)`;
  }

  dispose() {
    if (this.canvas) this.canvas.style.background = '';
    this.sun.geometry.dispose();
    this.sun.material.dispose();
  }
}
