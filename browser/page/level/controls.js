// The player's hands on the level: on a touch screen the left half of the view is a floating
// walking stick (where the left thumb lands; up walks forward) and the right half drags to look,
// a tap on an enemy turns the view onto it; on a desktop a click locks the pointer, the mouse
// then looks and its button fires (the keys are the page's, keys.js). Every control goes through
// the game's own functions (turns and the stick) and the HUD's buttons (fire and the rest).
// Each finger is its own pointer: the stick, a look and the thumb buttons work at once.
import { degreesPerPixel } from '../page-settings.js';
import { assistFactor } from './aim.js';

const STICK_RADIUS = 56;      // CSS px of push for a full walk
const TAP_MOVE = 12;          // CSS px a tap may wander
const TAP_TIME = 350;         // ms a tap may last
const TAP_REACH = 28;         // CSS px around an enemy's head or body that a tap still finds
const MOUSE_DEGREES = 0.12;   // degrees a pixel of locked mouse turns

export class LevelControls {
  // game: {look(dyaw, dpitch), stick(right, forward), turnTo(id, head)}; hooks: {fire(), hold(down):
  // the mouse's button held on Fire, shapes(), lookSpeed(), invertLook(), active()}.
  constructor(surface, stickEl, game, hooks) {
    this.surface = surface;
    this.stickEl = stickEl;
    this.game = game;
    this.hooks = hooks;
    this.stick = null;   // {id, x, y}
    this.looks = new Map();  // pointer id -> {x, y, startX, startY, start}
    this.abort = new AbortController();
    const opts = { signal: this.abort.signal };
    surface.addEventListener('pointerdown', (ev) => this.down(ev), opts);
    surface.addEventListener('pointermove', (ev) => this.move(ev), opts);
    surface.addEventListener('pointerup', (ev) => this.up(ev), opts);
    surface.addEventListener('pointercancel', (ev) => this.up(ev, true), opts);
    surface.addEventListener('contextmenu', (ev) => ev.preventDefault(), opts);
    document.addEventListener('mousemove', (ev) => {
      if (document.pointerLockElement === surface && this.hooks.active())
        this.game.look(ev.movementX * MOUSE_DEGREES, -ev.movementY * MOUSE_DEGREES);
    }, opts);
  }

  dispose() {
    this.abort.abort();
    if (this.stick) this.game.stick(0, 0);
    this.stick = null;
    this.looks.clear();
    this.stickEl.hidden = true;
    if (document.pointerLockElement === this.surface) document.exitPointerLock();
  }

  point(ev) {
    const box = this.surface.getBoundingClientRect();
    return { x: ev.clientX - box.left, y: ev.clientY - box.top, w: box.width, h: box.height };
  }

  // Degrees a drag of one CSS px turns, at the page's look speed, slowed over an enemy.
  dragDegrees(w, h) { return degreesPerPixel(w, this.hooks.lookSpeed()) * assistFactor(this.hooks.shapes(), w, h); }

  down(ev) {
    if (!this.hooks.active()) return;
    const p = this.point(ev);
    if (ev.pointerType === 'mouse') {
      if (document.pointerLockElement === this.surface) {
        if (ev.button === 0) {
          this.hooks.fire();
          this.hooks.hold(true);
        }
        return;
      }
      // A click on an enemy turns onto it and fires; a click on the open view fires and asks
      // for the pointer, so that the mouse looks from then on (Escape gives it back).
      if (ev.button === 0) {
        const target = this.enemyAt(p);
        if (target) this.game.turnTo(target.s.id, target.head);
        this.hooks.fire();
        if (!target && this.surface.requestPointerLock) {
          try {
            const asked = this.surface.requestPointerLock();
            if (asked && asked.catch) asked.catch(() => {});
          } catch (e) { /* a page without the permission keeps the plain click */ }
        }
      }
      return;
    }
    ev.preventDefault();
    this.surface.setPointerCapture?.(ev.pointerId);
    if (p.x < p.w / 2 && !this.stick) {
      this.stick = { id: ev.pointerId, x: p.x, y: p.y, startX: p.x, startY: p.y, start: performance.now() };
      this.showStick(p.x, p.y, 0, 0);
      return;
    }
    this.looks.set(ev.pointerId, { x: p.x, y: p.y, startX: p.x, startY: p.y, start: performance.now(), moved: false });
  }

  move(ev) {
    if (ev.pointerType === 'mouse') return;
    const p = this.point(ev);
    if (this.stick && this.stick.id === ev.pointerId) {
      let dx = p.x - this.stick.x, dy = p.y - this.stick.y;
      const len = Math.hypot(dx, dy);
      if (len > STICK_RADIUS) { dx *= STICK_RADIUS / len; dy *= STICK_RADIUS / len; }
      this.showStick(this.stick.x, this.stick.y, dx, dy);
      if (this.hooks.active()) this.game.stick(dx / STICK_RADIUS, -dy / STICK_RADIUS);
      return;
    }
    const look = this.looks.get(ev.pointerId);
    if (!look) return;
    if (Math.hypot(p.x - look.startX, p.y - look.startY) > TAP_MOVE) look.moved = true;
    const k = this.dragDegrees(p.w, p.h);
    const up = this.hooks.invertLook() ? 1 : -1;
    if (look.moved && this.hooks.active()) this.game.look((p.x - look.x) * k, up * (p.y - look.y) * k);
    look.x = p.x;
    look.y = p.y;
  }

  up(ev, cancelled = false) {
    if (ev.pointerType === 'mouse') {
      if (ev.button === 0) this.hooks.hold(false);
      return;
    }
    const p = this.point(ev);
    if (this.stick && this.stick.id === ev.pointerId) {
      const tap = Math.hypot(p.x - this.stick.startX, p.y - this.stick.startY) <= TAP_MOVE &&
        performance.now() - this.stick.start < TAP_TIME;
      this.stick = null;
      this.stickEl.hidden = true;
      this.game.stick(0, 0);
      if (tap && !cancelled) this.tap(p);
      return;
    }
    const look = this.looks.get(ev.pointerId);
    if (!look) return;
    this.looks.delete(ev.pointerId);
    if (!cancelled && !look.moved && performance.now() - look.start < TAP_TIME) this.tap(p);
  }

  // A tap on an enemy turns the view onto it (its head when the tap is nearer the head).
  tap(p) {
    if (!this.hooks.active()) return;
    const target = this.enemyAt(p, TAP_REACH);
    if (target) this.game.turnTo(target.s.id, target.head);
  }

  enemyAt(p, reach = 4) {
    let best = null;
    for (const s of this.hooks.shapes()) {
      if (s.dead || !s.inView) continue;
      const toHead = Math.hypot(p.x - s.headX, p.y - s.headY) - s.headR;
      const toBody = Math.hypot(p.x - s.x, p.y - s.y) - s.r;
      const gap = Math.min(toHead, toBody);
      if (gap > reach) continue;
      if (!best || gap < best.gap) best = { s, head: toHead <= toBody, gap };
    }
    return best;
  }

  showStick(x, y, dx, dy) {
    this.stickEl.hidden = false;
    this.stickEl.style.transform = `translate(${x}px, ${y}px)`;
    this.stickEl.firstElementChild.style.transform = `translate(${dx}px, ${dy}px)`;
  }
}
