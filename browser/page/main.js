// The page of the game: each animation frame runs the frames that are due in the game
// (WebAssembly, campaign.js), then draws the screen model (screen.js) and, in a mission, the
// level in first person under the HUD (level/level.js, loaded with three.js when the first
// level starts). The game reaches the page through window.campaignPage, which also holds the
// hooks the tests read: enemiesOnCanvas(), level(), screen(), soundsStarted(), gameSounds(), world(),
// viewPixels(), look(). The
// profile's storage (profile/profile.js) holds the profile before the game starts on it.
import './profile/profile.js';
import { translatePage } from './i18n.js';
import { ScreenView } from './screen.js';
import { notice, VideoDialog } from './notices.js';
import { Keys } from './keys.js';
import { LevelSound } from './sound.js';
import { Trigger } from './trigger.js';
import { PageSettings } from './page-settings.js';
import { ControlsDialog } from './controls-dialog.js';
import { phoneHabits } from './phone.js';

const $ = (id) => document.getElementById(id);
translatePage();

let game = null;            // the exported functions, once the runtime is up
let lastTime = null;
let screen = { scene: '', paused: false, lines: [] };
let level = { inLevel: false, enemies: [] };
let screenText = '';        // the screen model as last read: parsed again only when it changes
let levelText = '';         // the level likewise
let levelView = null;       // the level's drawing, once loaded
let levelLoading = null;
const levelEl = $('level');
const sound = new LevelSound();
const gameSounds = {};      // the clips the game played and heard, by name, as the page received them

const FIRE = 'Player._FireButton';
const PAUSE = 'GameManager._PauseButton';
const settings = new PageSettings();
let soundOn = false;        // the game's Sound switch, as its last sounds said
const trigger = new Trigger();
const pressesOf = (path) => (screen.lines.find((l) => l.path === path) || { presses: [] }).presses;
const runs = (presses, handler) => presses.some((p) => p === 'press ' + handler || p.startsWith('press ' + handler + ' '));

const screenView = new ScreenView($('screen'), $('currency'), {
  press,
  thumbs: () => screen.scene === 'Game',
  held: (path, down) => { if (runs(pressesOf(path), FIRE)) holdFire(down); },
});

function holdFire(down) {
  if (down) trigger.press(); else trigger.release();
}
const video = new VideoDialog((watched) => { if (game) game.answerVideo(watched ? 1 : 0); });

window.campaignPage = {
  notice,
  askVideo: (method, reward) => video.ask(method, reward),
  // For tests and tools: the enemies where the view draws them, in the canvas's CSS pixels.
  enemiesOnCanvas: () => (levelView ? levelView.enemiesOnCanvas() : []),
  // The sounds the page started and those the game played and heard, by clip.
  soundsStarted: () => ({ total: sound.started, byClip: { ...sound.startedByClip }, running: !!sound.ctx }),
  gameSounds: () => ({ ...gameSounds }),
  // The world the view draws and its own pixels (level/level.js), and a turn of the view.
  world: () => (levelView ? levelView.world() : null),
  viewPixels: (step) => (levelView ? levelView.viewPixels(step) : null),
  look: (yaw, pitch) => (game ? game.look(yaw, pitch) : 0),
  screen: () => screen,
  level: () => level,
};

// quietly: a press of Fire held down, which says nothing when no shot leaves.
function press(path, quietly = false) {
  if (!game) return;
  if (runs(pressesOf(path), FIRE)) clickWhenEmpty();
  const result = JSON.parse(game.press(path) || '{}');
  if (result.refusal && !quietly) notice('refusal', result.refusal);
  render();
}

// A HUD button by its handler: the keys press the same buttons the screen shows.
function pressHandler(handler, quietly = false) {
  const line = screen.lines.find((l) => runs(l.presses, handler));
  if (line) press(line.path, quietly);
}

// Fire on a weapon with nothing left: the trigger clicks.
function clickWhenEmpty() {
  const inHand = level.inLevel && level.player ? level.player.inHand : null;
  if (inHand && soundOn && inHand.ammo < 1 && (!inHand.reloads || inHand.rounds < 1)) sound.play('empty', 1);
}

const keys = new Keys({
  inGame: () => !!game && screen.scene === 'Game',
  press: (handler) => pressHandler(handler),
  held: (handler, down) => { if (handler === FIRE) holdFire(down); },
  canMove: () => !!levelView && levelView.active(),
  walk: (right, forward) => { if (game) game.stick(right, forward); },
  turn: (degrees) => { if (game) game.look(degrees, 0); },
});

// The level's code and three.js come with the first level, not on the menu.
function loadLevel() {
  if (levelLoading) return;
  levelLoading = import('./level/level.js').then(({ Level }) => {
    levelView = new Level({
      look: (yaw, pitch) => game.look(yaw, pitch),
      stick: (right, forward) => game.stick(right, forward),
      turnTo: (id, head) => game.turnTo(id, head ? 1 : 0),
      fire: () => pressHandler(FIRE),
      hold: holdFire,
    }, sound, settings);
  }, (err) => {
    levelLoading = null;
    console.error('the level could not be loaded: ' + err);
  });
}

function render() {
  const text = game.screen();
  if (text !== screenText) {
    screenText = text;
    screen = JSON.parse(text);
    screenView.show(screen);
    if (document.body.dataset.scene !== screen.scene) document.body.dataset.scene = screen.scene;
    document.body.classList.toggle('paused', !!screen.paused);
  }
  // The level is read again only when its text changed (it does not while paused or frozen);
  // the sounds' record is read every frame, since it empties once read.
  const nowLevel = game.level();
  if (nowLevel !== levelText) { levelText = nowLevel; level = JSON.parse(nowLevel); }
  if (levelEl.hidden === level.inLevel) levelEl.hidden = !level.inLevel;
  const sounds = JSON.parse(game.sounds());
  play(sounds, level.inLevel && level.player ? level.player.weapon : 1);
  if (level.inLevel) loadLevel();
  if (levelView) levelView.frame(level, sounds);
}

// The game's clips as its record has them: those heard while the Sound switch is on (the
// sources' mute decides the rest; the player's voice has no switch of its own), and its music.
function play(sounds, weapon) {
  soundOn = !!sounds.soundOn;
  if (sounds.soundOn)
    for (const s of sounds.sounds)
      if (s.heard) {
        gameSounds[s.clip] = (gameSounds[s.clip] || 0) + 1;
        sound.play(s.clip, s.volume, weapon);
      }
  sound.setMusic(sounds.music);
}

function frame(now) {
  if (window.campaignProfile && window.campaignProfile.stopped) return;  // another tab took the game over
  const seconds = lastTime === null ? 0 : (now - lastTime) / 1000;
  lastTime = now;
  game.advance(seconds);
  render();
  if (trigger.due(level, seconds)) pressHandler(FIRE, true);
  requestAnimationFrame(frame);
}

// campaign.js (after this module in the page) reads window.Module as it loads.
window.Module = {
  onRuntimeInitialized() {
    const Module = window.Module;
    game = {
      start: Module.cwrap('campaign_start', 'number', []),
      advance: Module.cwrap('campaign_advance', 'number', ['number']),
      screen: Module.cwrap('campaign_screen', 'string', []),
      press: Module.cwrap('campaign_press', 'string', ['string']),
      level: Module.cwrap('campaign_level', 'string', []),
      answerVideo: Module.cwrap('campaign_answer_video', null, ['number']),
      sounds: Module.cwrap('campaign_sounds', 'string', []),
      look: Module.cwrap('campaign_look', 'number', ['number', 'number']),
      stick: Module.cwrap('campaign_stick', null, ['number', 'number']),
      turnTo: Module.cwrap('campaign_turn_to', 'number', ['number', 'number']),
    };
    // The profile is read (and this tab holds it) before the game starts on it.
    const profile = window.campaignProfile ? window.campaignProfile.ready : Promise.resolve();
    profile.then(() => {
      game.start();
      $('splash').remove();
      document.body.dataset.ready = 'true';
      render();
      requestAnimationFrame(frame);
    });
  },
};

new ControlsDialog(settings, () => screen.scene === 'Game' && !!screen.paused);
phoneHabits({
  // Hidden mid-fight, the level pauses through the game's own Pause button.
  pauseLevel: () => {
    if (game && screen.scene === 'Game' && !screen.paused && levelView && levelView.active()) pressHandler(PAUSE);
    trigger.release();
  },
  sound,
  inLevel: () => screen.scene === 'Game',
});

// Gone with the page: the level's drawing and sounds, the keys.
window.addEventListener('pagehide', (ev) => {
  if (ev.persisted) return;
  keys.dispose();
  if (levelView) levelView.dispose();
  sound.dispose();
  screenView.dispose();
});
