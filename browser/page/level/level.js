// The level on the page: the first-person view, the controls, the sounds and the feedback over
// the view (crosshair, hit markers, the red flash from the side a shot came from, the slow
// motion, the scope, the clock of a time objective, the dead player's view). page.js calls
// window.campaignLevel.frame() with the game's level and sounds each animation frame it draws.
import { LevelView, webglAvailable } from './view.js';
import { LevelControls } from './controls.js';
import { LevelSound } from './sound.js';

const $ = (id) => document.getElementById(id);
const SCOPED_WEAPON = 6;
const WEAPON_RANGE = 50;

let game = null;     // {look, stick, turnTo, fire}
let view = null;
let sound = null;
let shapes = [];
let last = null;     // the level as the previous frame drew it
let fov = 60;
let active = false;
let hurtTimer = 0, markerTimer = 0;
const gameSounds = {};   // the clips the game played and heard, by name, as the page received them

function classFor(el, name, on) { if (el.classList.contains(name) !== on) el.classList.toggle(name, on); }

function setText(el, text) { if (el.textContent !== text) el.textContent = text; }

// The side a shot came from, as seen by the player: the enemy's bearing against the view's yaw.
function sideOf(player, enemy) {
  const bearing = Math.atan2(enemy.x - player.x, enemy.z - player.z) * 180 / Math.PI;
  const off = ((bearing - player.yaw + 540) % 360) - 180;
  if (Math.abs(off) <= 45) return 'front';
  if (Math.abs(off) >= 135) return 'back';
  return off > 0 ? 'right' : 'left';
}

function flash(el, cls, ms) {
  el.classList.remove(cls);
  void el.offsetWidth;   // restarts the fade
  el.classList.add(cls);
  return setTimeout(() => el.classList.remove(cls), ms);
}

function feedback(level, audio, now) {
  const p = level.player;
  const prev = last && last.inLevel ? last : null;
  const clips = audio ? audio.sounds.map((s) => s.clip) : [];
  if (view && clips.includes('weapon-fire')) view.shot(WEAPON_RANGE, now);
  if (prev && p) {
    // A hit: an enemy lost hit points since the last frame drawn.
    const before = new Map(prev.enemies.map((e) => [e.id, e]));
    let hit = false;
    for (const e of level.enemies) {
      const was = before.get(e.id);
      if (was && e.hp < was.hp) hit = true;
    }
    if (hit) {
      const marker = $('level-hitmarker');
      const head = clips.includes('headshot');
      marker.dataset.kind = head ? 'head' : 'body';
      clearTimeout(markerTimer);
      markerTimer = flash(marker, 'show', 260);
    }
    // Hurt: the hit points fell; the flash comes from the side of the enemy that fired.
    if (prev.player && p.hp < prev.player.hp) {
      let from = null;
      for (const e of level.enemies) {
        const was = before.get(e.id);
        if (was && e.shots > was.shots) from = e;
      }
      const hurt = $('level-hurt');
      hurt.dataset.side = from ? sideOf(p, from) : 'front';
      clearTimeout(hurtTimer);
      hurtTimer = flash(hurt, 'show', 450);
    }
  }
  if (sound && audio) {
    // The effects follow the Sound switch as well as their sources' mute (the player's voice has no
    // switch of its own).
    if (audio.soundOn) for (const s of audio.sounds) if (s.heard) sound.play(s.clip, s.volume, p ? p.weapon : 1);
    // The enemies' shots are the game's count of them; the Sound switch silences them too.
    if (prev && audio.soundOn) {
      const before = new Map(prev.enemies.map((e) => [e.id, e.shots]));
      for (const e of level.enemies) if (e.shots > (before.get(e.id) ?? e.shots)) sound.play('enemy-fire', 0.8);
    }
    sound.setMusic(audio.music);
  }
}

function overlays(level) {
  const p = level.player;
  const levelEl = $('level');
  classFor(levelEl, 'dead', !!(p && p.dead));
  classFor(levelEl, 'slow', level.timeScale > 0 && level.timeScale < 1);
  classFor(levelEl, 'scoped', !!(p && p.zoomed && p.weapon >= SCOPED_WEAPON));
  const clock = $('level-clock');
  if (level.clock) {
    const left = Math.max(0, Math.ceil(level.clock.remaining));
    setText(clock, Math.floor(left / 60) + ':' + String(left % 60).padStart(2, '0'));
    clock.hidden = false;
  } else {
    clock.hidden = true;
  }
}

function frame(level, audio) {
  const now = performance.now();
  if (audio && audio.soundOn) for (const s of audio.sounds) if (s.heard) gameSounds[s.clip] = (gameSounds[s.clip] || 0) + 1;
  if (!level.inLevel) {
    active = false;
    last = level;
    shapes = [];
    if (sound && audio) {
      if (audio.soundOn) for (const s of audio.sounds) if (s.heard) sound.play(s.clip, s.volume, 1);
      sound.setMusic(audio.music);
    }
    if (game) game.stick(0, 0);
    return;
  }
  active = level.timeScale !== 0 && !!level.player && !level.player.dead;
  if (level.camera) fov = level.camera.fov;
  if (view) shapes = view.draw(level, now);
  feedback(level, audio, now);
  overlays(level);
  last = level;
}

function attach(functions) {
  game = functions;
  sound = new LevelSound();
  const canvas = $('level-canvas');
  const drawing = webglAvailable();
  if (!drawing) $('level').dataset.noWebgl = 'true';
  view = new LevelView(canvas, drawing);
  new LevelControls($('level-touch'), $('level-stick'), game, {
    fire: () => game.fire(),
    shapes: () => shapes,
    fov: () => fov,
    active: () => active,
  });
}

window.campaignLevel = {
  attach, frame,
  enemiesOnCanvas: () => shapes.map((s) => ({ ...s })),
  gameSounds: () => ({ ...gameSounds }),
  world: () => (view ? { ...view.world.stats(), tracers: view.tracers } : null),
  viewPixels: (step) => (view ? view.readPixels(step) : null),
  lookBy: (yaw, pitch) => (game ? game.look(yaw, pitch) : 0),
  soundsStarted: () => (sound ? { total: sound.started, byClip: { ...sound.startedByClip }, running: !!sound.ctx } : null),
};
window.dispatchEvent(new Event('campaign-level-ready'));
