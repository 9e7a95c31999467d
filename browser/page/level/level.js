// The level on the page: the first-person view, the controls, and the feedback over the view
// (crosshair, hit markers, the red flash from the side a shot came from, the slow motion, the
// scope, the clock of a time objective, the dead player's view). main.js calls frame() with the
// game's level and sounds each animation frame it draws in a mission.
import { LevelView, webglAvailable } from './view.js';
import { LevelControls } from './controls.js';
import { sideOf } from './bearings.js';

const $ = (id) => document.getElementById(id);
const WEAPON_RANGE = 50;

function classFor(el, name, on) { if (el.classList.contains(name) !== on) el.classList.toggle(name, on); }

function setText(el, text) { if (el.textContent !== text) el.textContent = text; }

function flash(el, cls, ms) {
  el.classList.remove(cls);
  void el.offsetWidth;   // restarts the fade
  el.classList.add(cls);
  return setTimeout(() => el.classList.remove(cls), ms);
}

export class Level {
  // game: {look(dyaw, dpitch), stick(right, forward), turnTo(id, head), fire()}; sound: the
  // page's LevelSound, which plays the level's clips.
  constructor(game, sound) {
    this.game = game;
    this.sound = sound;
    this.shapes = [];
    this.last = null;      // the level as the previous frame drew it
    this.fov = 60;
    this.isActive = false;
    this.timers = { hurt: 0, marker: 0 };
    const drawing = webglAvailable();
    if (!drawing) $('level').dataset.noWebgl = 'true';
    this.view = new LevelView($('level-canvas'), drawing);
    this.controls = new LevelControls($('level-touch'), $('level-stick'), game, {
      fire: () => game.fire(),
      shapes: () => this.shapes,
      fov: () => this.fov,
      active: () => this.isActive,
    });
  }

  // Whether the player can act now (in a level, not paused or frozen, alive).
  active() { return this.isActive; }

  enemiesOnCanvas() { return this.shapes.map((s) => ({ ...s })); }

  frame(level, audio) {
    const now = performance.now();
    if (!level.inLevel) {
      if (this.isActive) this.game.stick(0, 0);
      this.isActive = false;
      this.last = level;
      this.shapes = [];
      return;
    }
    this.isActive = level.timeScale !== 0 && !!level.player && !level.player.dead;
    if (level.camera) this.fov = level.camera.fov;
    this.shapes = this.view.draw(level, now);
    this.feedback(level, audio, now);
    this.overlays(level);
    this.last = level;
  }

  feedback(level, audio, now) {
    const p = level.player;
    const prev = this.last && this.last.inLevel ? this.last : null;
    const clips = audio ? audio.sounds.map((s) => s.clip) : [];
    if (clips.includes('weapon-fire')) this.view.shot(WEAPON_RANGE, now);
    if (!prev || !p) return;
    const before = new Map(prev.enemies.map((e) => [e.id, e]));
    // A hit: an enemy lost hit points since the last frame drawn.
    if (level.enemies.some((e) => before.has(e.id) && e.hp < before.get(e.id).hp)) {
      const marker = $('level-hitmarker');
      marker.dataset.kind = clips.includes('headshot') ? 'head' : 'body';
      clearTimeout(this.timers.marker);
      this.timers.marker = flash(marker, 'show', 260);
    }
    // Hurt: the hit points fell; the flash comes from the side of the enemy that fired.
    if (prev.player && p.hp < prev.player.hp) {
      const from = level.enemies.filter((e) => before.has(e.id) && e.shots > before.get(e.id).shots).pop();
      const hurt = $('level-hurt');
      hurt.dataset.side = from ? sideOf(p, from) : 'front';
      clearTimeout(this.timers.hurt);
      this.timers.hurt = flash(hurt, 'show', 450);
    }
    // The enemies' shots are the game's count of them; the Sound switch silences them too.
    if (audio && audio.soundOn)
      for (const e of level.enemies) if (e.shots > (before.get(e.id)?.shots ?? e.shots)) this.sound.play('enemy-fire', 0.8);
  }

  overlays(level) {
    const p = level.player;
    const levelEl = $('level');
    classFor(levelEl, 'dead', !!(p && p.dead));
    classFor(levelEl, 'slow', level.timeScale > 0 && level.timeScale < 1);
    classFor(levelEl, 'scoped', !!(p && p.zoomed && p.scoped));
    const clock = $('level-clock');
    if (level.clock) {
      const left = Math.max(0, Math.ceil(level.clock.remaining));
      setText(clock, Math.floor(left / 60) + ':' + String(left % 60).padStart(2, '0'));
      clock.hidden = false;
    } else {
      clock.hidden = true;
    }
  }

  dispose() {
    clearTimeout(this.timers.hurt);
    clearTimeout(this.timers.marker);
    this.controls.dispose();
    this.view.dispose();
    this.shapes = [];
  }
}
