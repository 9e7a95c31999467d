// The level in first person, drawn with three.js from what the game holds: the camera where the
// level's main camera stands (its field of view narrows when zoomed), the world around it
// (world/: the environment and sky, the enemies as figures whose body and head stand where their
// colliders are, the weapon in hand, the grenades) and the shot's tracer. The game's axes are left-handed (+z ahead, +x to the right); three's
// are right-handed, so a point (x, y, z) is drawn at (x, y, -z).
import * as THREE from '../three/three.module.js';
import { World } from './world/world.js';

function toThree(v) { return new THREE.Vector3(v[0], v[1], -v[2]); }

// Whether this browser can draw WebGL at all; the page keeps a plain canvas when not.
export function webglAvailable() {
  try {
    const c = document.createElement('canvas');
    return !!(c.getContext('webgl2') || c.getContext('webgl'));
  } catch (e) {
    return false;
  }
}

export class LevelView {
  // Without WebGL (drawing = false) the view still places its camera and the enemies, so that
  // taps and the enemies' places on the canvas work; only the picture is missing.
  constructor(canvas, drawing = true) {
    this.canvas = canvas;
    this.renderer = drawing ? new THREE.WebGLRenderer({ canvas, antialias: false, alpha: true, powerPreference: 'high-performance' }) : null;
    if (this.renderer) this.renderer.setPixelRatio(Math.min(window.devicePixelRatio || 1, 2));
    this.scene = new THREE.Scene();
    this.camera = new THREE.PerspectiveCamera(60, 1, 0.1, 600);
    this.scene.add(this.camera);
    this.scene.add(new THREE.HemisphereLight(0xffffff, 0x444433, 1.6));
    const sun = new THREE.DirectionalLight(0xffffff, 1.4);
    sun.position.set(30, 60, 20);
    this.scene.add(sun);
    this.scene.fog = new THREE.Fog(0x9fb8cf, 60, 320);

    // The environment, the sky, the figures, the weapon in hand and the grenades.
    this.world = new World(this.scene, this.camera, canvas);
    this.tracer = new THREE.Line(new THREE.BufferGeometry().setFromPoints([new THREE.Vector3(), new THREE.Vector3()]),
      new THREE.LineBasicMaterial({ color: 0xfff2a0, transparent: true, opacity: 0.8 }));
    this.tracer.visible = false;
    this.tracer.frustumCulled = false;
    this.scene.add(this.tracer);
    this.flashUntil = 0;
    this.tracers = 0;   // tracers drawn, for the tests

    this.width = 0;
    this.height = 0;
    this.shapes = [];
  }

  // Lets go of what the view holds on the GPU: the world's geometries and materials, the
  // tracer's, and the renderer's context.
  dispose() {
    this.world.dispose();
    this.tracer.geometry.dispose();
    this.tracer.material.dispose();
    if (this.renderer) {
      this.renderer.dispose();
      this.renderer.forceContextLoss();
    }
    this.renderer = null;
  }

  resize() {
    const w = this.canvas.clientWidth, h = this.canvas.clientHeight;
    if (!w || !h || (w === this.width && h === this.height)) return;
    this.width = w;
    this.height = h;
    if (this.renderer) this.renderer.setSize(w, h, false);
    this.camera.aspect = w / h;
    this.camera.updateProjectionMatrix();
  }

  // A shot left: the flash at the muzzle and a tracer out along the view for `range` units.
  shot(range, now) {
    this.flashUntil = now + 60;
    const from = this.world.shot(now, new THREE.Vector3());
    const dir = new THREE.Vector3();
    this.camera.getWorldDirection(dir);
    const to = this.camera.position.clone().addScaledVector(dir, range);
    this.tracer.geometry.setFromPoints([from, to]);
    this.tracer.visible = true;
    this.tracers += 1;
  }

  // Draws the level; returns the enemies where the view shows them, in the canvas's CSS pixels.
  draw(level, now) {
    this.resize();
    if (level.camera) {
      const at = toThree(level.camera.at);
      const ahead = at.clone().add(toThree(level.camera.forward));
      this.camera.position.copy(at);
      if (level.player && level.player.dead) {
        // The dead player's view: down on the ground, tipped to the side.
        this.camera.position.y = 0.3;
        this.camera.lookAt(ahead.x, 0.3, ahead.z);
        this.camera.rotateZ(0.5);
      } else {
        this.camera.lookAt(ahead);
      }
      if (this.camera.fov !== level.camera.fov) {
        this.camera.fov = level.camera.fov;
        this.camera.updateProjectionMatrix();
      }
    }
    const weaponShown = !!(level.player && !level.player.dead && !(level.player.zoomed && level.player.scoped));
    this.world.update(level, now, weaponShown, this.height);
    this.tracer.visible = now < this.flashUntil;
    if (this.renderer) this.renderer.render(this.scene, this.camera);
    this.shapes = this.project(level);
    return this.shapes;
  }

  // For tests: the view drawn again and read back at once (the drawing buffer is not kept), every
  // `step`-th pixel of every `step`-th row, top row first: {w, h, px: [r, g, b, a, ...]}.
  readPixels(step = 8) {
    if (!this.renderer) return null;
    this.renderer.render(this.scene, this.camera);
    const gl = this.renderer.getContext();
    const W = gl.drawingBufferWidth, H = gl.drawingBufferHeight;
    const all = new Uint8Array(W * H * 4);
    gl.readPixels(0, 0, W, H, gl.RGBA, gl.UNSIGNED_BYTE, all);
    const w = Math.floor(W / step), h = Math.floor(H / step), px = [];
    for (let y = 0; y < h; ++y) {
      const row = H - 1 - y * step;
      for (let x = 0; x < w; ++x) for (let k = 0; k < 4; ++k) px.push(all[(row * W + x * step) * 4 + k]);
    }
    return { w, h, px };
  }

  project(level) {
    const out = [];
    const v = new THREE.Vector3();
    const toScreen = (p) => {
      v.copy(toThree(p)).project(this.camera);
      return { x: (v.x + 1) / 2 * this.width, y: (1 - v.y) / 2 * this.height, inFront: v.z < 1 };
    };
    const pixelsPerUnit = (p) => {
      const d = toThree(p).distanceTo(this.camera.position);
      return this.height / 2 / Math.tan(THREE.MathUtils.degToRad(this.camera.fov) / 2) / Math.max(d, 0.01);
    };
    for (const e of level.enemies) {
      if (!e.body || !e.head) continue;
      const b = toScreen(e.body), h = toScreen(e.head);
      out.push({
        id: e.id, x: b.x, y: b.y, r: e.body[3] * pixelsPerUnit(e.body),
        headX: h.x, headY: h.y, headR: e.head[3] * pixelsPerUnit(e.head),
        dead: e.dead, inView: b.inFront && b.x >= 0 && b.x <= this.width && b.y >= 0 && b.y <= this.height,
      });
    }
    return out;
  }
}
