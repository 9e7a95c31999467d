// The level on the page: the first-person view, the controls, and the feedback over the view
// (crosshair, hit markers, the red flash from the side a shot came from, the slow motion, the
// scope, the clock of a time objective, the dead player's view), the ways to find enemies (the
// markers at the edge for those off-screen, the radar, the crosshair that says an enemy is beyond
// the weapon's reach, with a hint the first time), and the feel of hits (sounds, vibration).
// main.js calls frame() with the game's level and sounds each animation frame it draws in a mission.
import { LevelView, webglAvailable } from './view.js';
import { LevelControls } from './controls.js';
import { sideOf, bearingOff } from './bearings.js';
import { enemyAt, edgeMarkers, horizontalFov } from './aim.js';
import { t } from '../i18n.js';

const $ = (id) => document.getElementById(id);
const WEAPON_RANGE = 50;
const RADAR_REACH = 120;     // units from the player to the radar's rim
const vibrate = (ms) => { try { navigator.vibrate?.(ms); } catch (e) { /* no vibration here */ } };

function classFor(el, name, on) { if (el.classList.contains(name) !== on) el.classList.toggle(name, on); }

function setText(el, text) { if (el.textContent !== text) el.textContent = text; }

function flash(el, cls, ms) {
  el.classList.remove(cls);
  void el.offsetWidth;   // restarts the fade
  el.classList.add(cls);
  return setTimeout(() => el.classList.remove(cls), ms);
}

export class Level {
  // game: {look(dyaw, dpitch), stick(right, forward), turnTo(id, head), fire(), hold(down)};
  // sound: the page's LevelSound, which plays the level's clips; settings: the page's own.
  constructor(game, sound, settings) {
    this.game = game;
    this.sound = sound;
    this.settings = settings;
    this.shapes = [];
    this.last = null;      // the level as the previous frame drew it
    this.fov = 60;
    this.isActive = false;
    this.timers = { hurt: 0, marker: 0, hint: 0 };
    const drawing = webglAvailable();
    if (!drawing) $('level').dataset.noWebgl = 'true';
    this.view = new LevelView($('level-canvas'), drawing);
    this.markers = new Map();   // enemy id -> its marker at the edge
    this.radar = $('level-radar').getContext('2d');
    this.controls = new LevelControls($('level-touch'), $('level-stick'), game, {
      fire: () => game.fire(),
      hold: (down) => game.hold(down),
      shapes: () => this.shapes,
      lookSpeed: () => settings.get('lookSpeed'),
      invertLook: () => settings.get('invertLook'),
      active: () => this.isActive,
    });
  }

  // Whether the player can act now (in a level, not paused or frozen, alive).
  active() { return this.isActive; }

  enemiesOnCanvas() { return this.shapes.map((s) => ({ ...s })); }

  // For tests and tools: what the world shows (world/world.js) and the tracers drawn; the view's
  // own pixels, read back (view.js).
  world() { return { ...this.view.world.stats(), tracers: this.view.tracers }; }
  viewPixels(step) { return this.view.readPixels(step); }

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
    const soundOn = !!(audio && audio.soundOn);
    if (clips.includes('weapon-fire')) this.view.shot(p && p.inHand ? p.inHand.range : WEAPON_RANGE, now);
    if (prev && !prev.outcome && level.outcome && soundOn) this.sound.play(level.outcome === 'won' ? 'win' : 'lose', 1);
    if (!prev || !p) return;
    const before = new Map(prev.enemies.map((e) => [e.id, e]));
    // A hit: an enemy lost hit points since the last frame drawn.
    if (level.enemies.some((e) => before.has(e.id) && e.hp < before.get(e.id).hp)) {
      const marker = $('level-hitmarker');
      const head = clips.includes('headshot');
      marker.dataset.kind = head ? 'head' : 'body';
      clearTimeout(this.timers.marker);
      this.timers.marker = flash(marker, 'show', 260);
      if (!head && soundOn) this.sound.play('hit-body', 1);
      vibrate(head ? 40 : 20);
    }
    // Hurt: the hit points fell; the flash comes from the side of the enemy that fired.
    if (prev.player && p.hp < prev.player.hp) {
      const from = level.enemies.filter((e) => before.has(e.id) && e.shots > before.get(e.id).shots).pop();
      const hurt = $('level-hurt');
      hurt.dataset.side = from ? sideOf(p, from) : 'front';
      clearTimeout(this.timers.hurt);
      this.timers.hurt = flash(hurt, 'show', 450);
      if (soundOn) this.sound.play('hurt', 1);
      vibrate(70);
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
    this.finding(level);
    const clock = $('level-clock');
    if (level.clock) {
      const left = Math.max(0, Math.ceil(level.clock.remaining));
      setText(clock, Math.floor(left / 60) + ':' + String(left % 60).padStart(2, '0'));
      clock.hidden = false;
    } else {
      clock.hidden = true;
    }
  }

  // The enemies a player cannot see yet, and whether the one under the crosshair is in reach.
  finding(level) {
    const p = level.player;
    const alive = !!(p && !p.dead);
    const view = this.view;
    const hFov = horizontalFov(this.fov, view.width / Math.max(view.height, 1));
    const wanted = alive ? edgeMarkers(level, hFov) : [];
    const box = $('level-markers');
    const seen = new Set();
    for (const m of wanted) {
      seen.add(m.id);
      let el = this.markers.get(m.id);
      if (!el) {
        el = document.createElement('div');
        el.className = 'level-marker';
        box.appendChild(el);
        this.markers.set(m.id, el);
      }
      if (el.dataset.side !== m.side) el.dataset.side = m.side;
      const top = Math.round(m.y * 1000) / 10 + '%';
      if (el.style.top !== top) el.style.top = top;
    }
    for (const [id, el] of this.markers) if (!seen.has(id)) { el.remove(); this.markers.delete(id); }

    // The crosshair over an enemy beyond the weapon's reach turns to "too far".
    let far = false;
    if (alive && p.inHand && level.camera) {
      const target = enemyAt(this.shapes, view.width / 2, view.height / 2, 4);
      const enemy = target && level.enemies.find((e) => e.id === target.id);
      if (enemy) {
        const at = level.camera.at;
        far = Math.hypot(enemy.x - at[0], (enemy.body ? enemy.body[1] : enemy.y) - at[1], enemy.z - at[2]) > p.inHand.range;
      }
    }
    classFor($('level-crosshair'), 'far', far);
    if (far && this.settings.firstTime('out-of-range')) {
      const hint = $('level-hint');
      hint.textContent = t('outOfRange');
      hint.hidden = false;
      clearTimeout(this.timers.hint);
      this.timers.hint = setTimeout(() => { hint.hidden = true; }, 4500);
    }
    this.drawRadar(level);
  }

  // The radar: the player at the centre facing up, each living enemy a dot within its reach (those
  // beyond it on the rim).
  drawRadar(level) {
    if (level === this.radarDrawn) return;
    this.radarDrawn = level;
    const g = this.radar;
    const size = g.canvas.width;
    const r = size / 2;
    g.clearRect(0, 0, size, size);
    const p = level.player;
    if (!p || p.dead) return;
    g.fillStyle = 'rgba(10,16,8,.55)';
    g.strokeStyle = 'rgba(255,255,255,.6)';
    g.lineWidth = 1.5;
    g.beginPath(); g.arc(r, r, r - 1, 0, Math.PI * 2); g.fill(); g.stroke();
    g.fillStyle = '#fff';
    g.beginPath(); g.moveTo(r, r - 6); g.lineTo(r - 4, r + 4); g.lineTo(r + 4, r + 4); g.fill();
    g.fillStyle = '#ff4a3a';
    for (const e of level.enemies) {
      if (e.dead) continue;
      const off = bearingOff(p, e) * Math.PI / 180;
      const d = Math.min(1, Math.hypot(e.x - p.x, e.z - p.z) / RADAR_REACH) * (r - 5);
      g.beginPath(); g.arc(r + Math.sin(off) * d, r - Math.cos(off) * d, 3, 0, Math.PI * 2); g.fill();
    }
  }

  dispose() {
    clearTimeout(this.timers.hint);
    for (const el of this.markers.values()) el.remove();
    this.markers.clear();
    clearTimeout(this.timers.hurt);
    clearTimeout(this.timers.marker);
    this.controls.dispose();
    this.view.dispose();
    this.shapes = [];
  }
}
