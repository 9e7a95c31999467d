// The level in first person, drawn with three.js from what the game holds: the camera where the
// level's main camera stands (its field of view narrows when zoomed), the ground, each enemy as
// a figure whose body and head stand where their colliders are, the weapon in hand, and the
// shot's flash and tracer. The game's axes are left-handed (+z ahead, +x to the right); three's
// are right-handed, so a point (x, y, z) is drawn at (x, y, -z).
import * as THREE from '../three/three.module.js';

const SKIES = {
  'Sky0-Clear': [0x8fc4ea, 0x5b7a3c],
  'Sky1-Desert': [0xe9cf9a, 0xb48a55],
  'Sky2-Dusk': [0xd98a6a, 0x4a4a3a],
  'Default-Skybox': [0x9fb8cf, 0x56703f],
};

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
    this.renderer = drawing ? new THREE.WebGLRenderer({ canvas, antialias: false, powerPreference: 'high-performance' }) : null;
    if (this.renderer) this.renderer.setPixelRatio(Math.min(window.devicePixelRatio || 1, 2));
    this.scene = new THREE.Scene();
    this.camera = new THREE.PerspectiveCamera(60, 1, 0.1, 600);
    this.scene.add(this.camera);
    this.scene.add(new THREE.HemisphereLight(0xffffff, 0x444433, 1.6));
    const sun = new THREE.DirectionalLight(0xffffff, 1.4);
    sun.position.set(30, 60, 20);
    this.scene.add(sun);
    this.scene.fog = new THREE.Fog(0x9fb8cf, 60, 320);

    const ground = new THREE.Mesh(new THREE.PlaneGeometry(4000, 4000),
      new THREE.MeshLambertMaterial({ color: 0x56703f }));
    ground.rotation.x = -Math.PI / 2;
    this.scene.add(ground);
    this.groundMaterial = ground.material;
    const grid = new THREE.GridHelper(4000, 400, 0x3d5230, 0x4a6138);
    grid.position.y = 0.01;
    this.scene.add(grid);
    this.sky = '';

    this.figures = new Map();   // enemy id -> {group, body, head, fallStart}
    this.figureParts = {
      body: new THREE.CapsuleGeometry(1, 1, 4, 10),
      head: new THREE.SphereGeometry(1, 14, 10),
      leg: new THREE.BoxGeometry(0.22, 0.9, 0.25),
      alive: new THREE.MeshLambertMaterial({ color: 0x8a3a2a }),
      skin: new THREE.MeshLambertMaterial({ color: 0xd9a27c }),
      dead: new THREE.MeshLambertMaterial({ color: 0x5a4a44 }),
      legs: new THREE.MeshLambertMaterial({ color: 0x3a3a30 }),
    };

    // The weapon in hand, held low to the right of the view.
    this.weapon = new THREE.Group();
    const metal = new THREE.MeshLambertMaterial({ color: 0x2b2b2b });
    const barrel = new THREE.Mesh(new THREE.BoxGeometry(0.06, 0.07, 0.55), metal);
    barrel.position.set(0, 0, -0.25);
    const stock = new THREE.Mesh(new THREE.BoxGeometry(0.08, 0.16, 0.22), new THREE.MeshLambertMaterial({ color: 0x4a3a2a }));
    stock.position.set(0, -0.07, 0.05);
    this.weapon.add(barrel, stock);
    this.weapon.position.set(0.16, -0.17, -0.5);
    this.weapon.scale.setScalar(0.6);
    this.camera.add(this.weapon);
    this.flash = new THREE.Mesh(new THREE.SphereGeometry(0.06, 8, 6),
      new THREE.MeshBasicMaterial({ color: 0xffd24a, transparent: true, opacity: 0.9 }));
    this.flash.position.set(0, 0, -0.56);
    this.flash.visible = false;
    this.weapon.add(this.flash);
    this.tracer = new THREE.Line(new THREE.BufferGeometry().setFromPoints([new THREE.Vector3(), new THREE.Vector3()]),
      new THREE.LineBasicMaterial({ color: 0xfff2a0, transparent: true, opacity: 0.8 }));
    this.tracer.visible = false;
    this.tracer.frustumCulled = false;
    this.scene.add(this.tracer);
    this.flashUntil = 0;

    this.width = 0;
    this.height = 0;
    this.shapes = [];
  }

  // Lets go of what the view holds on the GPU: the figures' and the weapon's geometries and
  // materials, and the renderer's context.
  dispose() {
    for (const f of this.figures.values()) this.scene.remove(f.group);
    this.figures.clear();
    this.scene.traverse((o) => {
      if (o.geometry) o.geometry.dispose();
      if (o.material) o.material.dispose();
    });
    for (const part of Object.values(this.figureParts)) part.dispose();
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

  setSky(name) {
    if (name === this.sky) return;
    this.sky = name;
    const [sky, ground] = SKIES[name] || SKIES['Default-Skybox'];
    this.scene.background = new THREE.Color(sky);
    this.scene.fog.color.set(sky);
    this.groundMaterial.color.set(ground);
  }

  figureFor(enemy) {
    let f = this.figures.get(enemy.id);
    if (f) return f;
    const p = this.figureParts;
    const group = new THREE.Group();
    const body = new THREE.Mesh(p.body, p.alive);
    const head = new THREE.Mesh(p.head, p.skin);
    const legL = new THREE.Mesh(p.leg, p.legs), legR = new THREE.Mesh(p.leg, p.legs);
    group.add(body, head, legL, legR);
    this.scene.add(group);
    f = { group, body, head, legL, legR, fallStart: null };
    this.figures.set(enemy.id, f);
    return f;
  }

  // Places the figures; a dead enemy falls backwards over half a second of page time.
  placeFigures(level, now) {
    const seen = new Set();
    for (const e of level.enemies) {
      seen.add(e.id);
      const f = this.figureFor(e);
      const feet = toThree([e.x, e.y, e.z]);
      f.group.position.copy(feet);
      f.group.rotation.y = -(e.facing || 0);
      if (e.body) {
        const r = e.body[3];
        f.body.scale.set(r * 0.8, r * 0.6, r * 0.6);
        f.body.position.set(0, e.body[1] - e.y + 0.1, 0);
      }
      if (e.head) {
        const r = e.head[3];
        f.head.scale.set(r, r, r);
        f.head.position.set(0, e.head[1] - e.y, 0);
      }
      f.legL.position.set(-0.15, 0.45, 0);
      f.legR.position.set(0.15, 0.45, 0);
      if (e.dead) {
        if (f.fallStart === null) {
          f.fallStart = now;
          f.body.material = this.figureParts.dead;
        }
        const t = Math.min(1, (now - f.fallStart) / 500);
        f.group.rotation.x = -(Math.PI / 2) * t * t;
      } else if (f.fallStart !== null) {
        f.fallStart = null;
        f.group.rotation.x = 0;
        f.body.material = this.figureParts.alive;
      }
    }
    for (const [id, f] of this.figures) {
      if (seen.has(id)) continue;
      this.scene.remove(f.group);
      this.figures.delete(id);
    }
  }

  // A shot left: the flash at the muzzle and a tracer out along the view for `range` units.
  shot(range, now) {
    this.flashUntil = now + 60;
    const from = new THREE.Vector3();
    this.flash.getWorldPosition(from);
    const dir = new THREE.Vector3();
    this.camera.getWorldDirection(dir);
    const to = this.camera.position.clone().addScaledVector(dir, range);
    this.tracer.geometry.setFromPoints([from, to]);
    this.tracer.visible = true;
  }

  // Draws the level; returns the enemies where the view shows them, in the canvas's CSS pixels.
  draw(level, now) {
    this.resize();
    this.setSky(level.sky || '');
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
    this.weapon.visible = !!(level.player && !level.player.dead && !(level.player.zoomed && level.player.scoped));
    this.placeFigures(level, now);
    const flashing = now < this.flashUntil;
    this.flash.visible = flashing;
    this.tracer.visible = flashing;
    if (this.renderer) this.renderer.render(this.scene, this.camera);
    this.shapes = this.project(level);
    return this.shapes;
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
