// Many low-poly pieces drawn as one mesh: each piece is a small three geometry placed by a matrix
// and painted one colour, its faces lit once here by a fixed sun, so that a whole environment is a
// handful of draw calls with the cheapest material (no lights to compute per pixel).
import * as THREE from '../../three/three.module.js';

const SUN = new THREE.Vector3(0.45, 0.8, -0.35).normalize();
const templates = new Map();

// The pieces, each with its base on y = 0 (a box of 1 x 1 x 1 stands from 0 to 1).
function template(name) {
  let g = templates.get(name);
  if (g) return g;
  switch (name) {
    case 'box': g = new THREE.BoxGeometry(1, 1, 1); break;
    case 'cylinder': g = new THREE.CylinderGeometry(0.5, 0.5, 1, 7); break;
    case 'cone': g = new THREE.ConeGeometry(0.5, 1, 7); break;
    case 'rock': g = new THREE.IcosahedronGeometry(0.5, 0); break;
    case 'ball': g = new THREE.DodecahedronGeometry(0.5, 0); break;
    case 'prism':
      // A roof: its ridge along x at height 1, its eaves at 0, a whole unit deep.
      g = new THREE.CylinderGeometry(0.5, 0.5, 1, 3).rotateZ(Math.PI / 2).rotateX(-Math.PI / 2);
      g.translate(0, 0.25, 0).scale(1, 4 / 3, 1 / Math.sqrt(0.75));
      break;
    case 'arch': g = new THREE.CylinderGeometry(0.5, 0.5, 1, 8, 1, false, 0, Math.PI).rotateZ(Math.PI / 2); break;
    default: throw new Error('no piece ' + name);
  }
  g = g.index ? g.toNonIndexed() : g;
  g.translate(0, name === 'rock' || name === 'ball' || name === 'prism' || name === 'arch' ? 0 : 0.5, 0);
  templates.set(name, g);
  return g;
}

const m = new THREE.Matrix4(), q = new THREE.Quaternion(), e = new THREE.Euler();
const va = new THREE.Vector3(), vb = new THREE.Vector3(), vc = new THREE.Vector3(), n = new THREE.Vector3();
const t = new THREE.Vector3();

export class Merger {
  constructor() {
    this.positions = [];
    this.colors = [];
  }

  // A piece at (x, y, z) of that size, turned by yaw (radians, three's sense) and tipped by
  // pitch and roll, painted `color` (a THREE.Color or hex).
  add(name, color, x, y, z, sx, sy, sz, yaw = 0, pitch = 0, roll = 0) {
    e.set(pitch, yaw, roll, 'YXZ');
    q.setFromEuler(e);
    m.compose(va.set(x, y, z), q, vb.set(sx, sy, sz));
    this.addMatrix(name, color, m);
  }

  addMatrix(name, color, matrix) {
    const c = color instanceof THREE.Color ? color : new THREE.Color(color);
    const p = template(name).attributes.position;
    for (let i = 0; i < p.count; i += 3) {
      va.fromBufferAttribute(p, i).applyMatrix4(matrix);
      vb.fromBufferAttribute(p, i + 1).applyMatrix4(matrix);
      vc.fromBufferAttribute(p, i + 2).applyMatrix4(matrix);
      n.subVectors(vb, va).cross(t.subVectors(vc, va));
      if (n.lengthSq() === 0) continue;
      const light = lightOf(n.normalize());
      this.positions.push(va.x, va.y, va.z, vb.x, vb.y, vb.z, vc.x, vc.y, vc.z);
      const r = Math.min(1, c.r * light), g = Math.min(1, c.g * light), b = Math.min(1, c.b * light);
      this.colors.push(r, g, b, r, g, b, r, g, b);
    }
  }

  // Faces already made (the ground): positions and one colour per vertex.
  addFaces(positions, colors) {
    for (const v of positions) this.positions.push(v);
    for (const v of colors) this.colors.push(v);
  }

  get triangles() { return this.positions.length / 9; }

  mesh(material) {
    const g = new THREE.BufferGeometry();
    g.setAttribute('position', new THREE.Float32BufferAttribute(this.positions, 3));
    g.setAttribute('color', new THREE.Float32BufferAttribute(this.colors, 3));
    g.computeBoundingSphere();
    return new THREE.Mesh(g, material);
  }
}

// Sun and sky on a face of that unit normal: a face never goes black, and the ones facing up
// catch a little more of the sky.
export function lightOf(normal) {
  return 0.5 + 0.55 * Math.max(0, normal.dot(SUN)) + 0.12 * Math.max(0, normal.y);
}
