// The game's sounds through Web Audio, synthesized here (nothing is downloaded): the page plays
// what the game's sound record says was played and heard (the sound-effect player and the
// sources' mute decide, so the Sound switch silences them), the enemies' shots the game counts
// while the Sound switch is on, and the looping clip the game plays (the menu music, which the
// Music switch mutes). The context starts at the first user gesture, as browsers require.

import { playGrenadeClip } from './level/world/grenadeSound.js';

// The shot of each weapon number: [noise length s, low-pass Hz, gain, thump Hz].
const SHOTS = {
  1: [0.12, 3200, 0.55, 120], 2: [0.14, 2600, 0.6, 110], 3: [0.16, 2200, 0.7, 95], 4: [0.15, 2400, 0.65, 100],
  5: [0.25, 1500, 0.85, 70], 6: [0.3, 1800, 0.9, 60], 7: [0.32, 1600, 0.9, 55], 8: [0.35, 1400, 0.95, 50],
  9: [0.35, 1300, 0.95, 48], 10: [0.4, 1200, 1.0, 45],
};

export class LevelSound {
  constructor() {
    this.ctx = null;
    this.started = 0;          // sounds started, for tests against the game's record
    this.startedByClip = {};
    this.music = null;         // {clip, nodes}
    this.noise = null;
    this.abort = new AbortController();
    const unlock = () => this.unlock();
    for (const ev of ['pointerdown', 'keydown', 'touchstart'])
      window.addEventListener(ev, unlock, { capture: true, signal: this.abort.signal });
  }

  dispose() {
    this.abort.abort();
    this.setMusic('');
    if (this.ctx) this.ctx.close();
    this.ctx = null;
  }

  unlock() {
    if (this.ctx) {
      if (this.ctx.state === 'suspended') this.ctx.resume();
      return;
    }
    const Ctx = window.AudioContext || window.webkitAudioContext;
    if (!Ctx) return;
    this.ctx = new Ctx();
    const n = Math.floor(this.ctx.sampleRate * 0.5);
    this.noise = this.ctx.createBuffer(1, n, this.ctx.sampleRate);
    const data = this.noise.getChannelData(0);
    let seed = 12345;
    for (let i = 0; i < n; ++i) {
      seed = (seed * 1103515245 + 12345) & 0x7fffffff;
      data[i] = seed / 0x3fffffff - 1;
    }
  }

  // A hidden page keeps silent; the context goes on where it stopped.
  suspend() {
    if (this.ctx && this.ctx.state === 'running') this.ctx.suspend();
  }

  resume() {
    if (this.ctx && this.ctx.state === 'suspended') this.ctx.resume();
  }

  count(clip) {
    this.started += 1;
    this.startedByClip[clip] = (this.startedByClip[clip] || 0) + 1;
  }

  burst(length, cutoff, gain, when = 0) {
    const c = this.ctx;
    const src = c.createBufferSource();
    src.buffer = this.noise;
    const filter = c.createBiquadFilter();
    filter.type = 'lowpass';
    filter.frequency.value = cutoff;
    const g = c.createGain();
    const t = c.currentTime + when;
    g.gain.setValueAtTime(gain, t);
    g.gain.exponentialRampToValueAtTime(0.001, t + length);
    src.connect(filter).connect(g).connect(c.destination);
    src.start(t);
    src.stop(t + length + 0.02);
  }

  tone(type, from, to, length, gain, when = 0) {
    const c = this.ctx;
    const o = c.createOscillator();
    o.type = type;
    const t = c.currentTime + when;
    o.frequency.setValueAtTime(from, t);
    o.frequency.exponentialRampToValueAtTime(Math.max(to, 1), t + length);
    const g = c.createGain();
    g.gain.setValueAtTime(gain, t);
    g.gain.exponentialRampToValueAtTime(0.001, t + length);
    o.connect(g).connect(c.destination);
    o.start(t);
    o.stop(t + length + 0.02);
  }

  // One of the game's clips; the weapon in hand shapes a shot.
  play(clip, volume, weapon) {
    if (!this.ctx) return false;
    const v = Math.max(0, Math.min(1, volume ?? 1));
    switch (clip) {
      case 'weapon-fire': case 'bullet-fire': {
        const [len, cut, gain, thump] = SHOTS[weapon] || SHOTS[1];
        this.burst(len, cut, gain * v);
        this.tone('sine', thump * 2, thump, len, 0.5 * v);
        break;
      }
      case 'bullet-hit': this.burst(0.06, 5000, 0.3 * v); this.tone('square', 900, 500, 0.05, 0.08 * v); break;
      case 'headshot': this.tone('triangle', 1400, 2200, 0.18, 0.25 * v); this.tone('triangle', 2200, 2800, 0.12, 0.2 * v, 0.09); break;
      case 'enemy-fire': this.burst(0.22, 900, 0.35 * v); break;
      case 'weapon-reload': this.tone('square', 300, 200, 0.04, 0.1 * v); this.tone('square', 500, 420, 0.05, 0.1 * v, 0.25); break;
      case 'button': this.tone('sine', 880, 660, 0.06, 0.2 * v); break;
      case 'bonus': case 'powerup':
        [523, 659, 784].forEach((f, i) => this.tone('triangle', f, f, 0.12, 0.2 * v, i * 0.08));
        break;
      case 'player-death': this.tone('sawtooth', 300, 60, 0.9, 0.3 * v); break;
      case 'grenade-throw': case 'grenade-blast': playGrenadeClip(this, clip, v); break;
      // The page's own clips for the game's events: a hit on a body, being hurt, a press on an
      // empty weapon, the mission won or lost.
      case 'hit-body': this.burst(0.05, 1800, 0.35 * v); this.tone('sine', 220, 140, 0.07, 0.25 * v); break;
      case 'hurt': this.tone('sawtooth', 180, 90, 0.22, 0.22 * v); this.burst(0.12, 700, 0.3 * v); break;
      case 'empty': this.tone('square', 1800, 1500, 0.025, 0.12 * v); break;
      case 'win': [523, 659, 784, 1047].forEach((f, i) => this.tone('triangle', f, f, 0.22, 0.22 * v, i * 0.12)); break;
      case 'lose': [392, 330, 262].forEach((f, i) => this.tone('sine', f, f * 0.97, 0.35, 0.22 * v, i * 0.22)); break;
      default: this.tone('sine', 440, 330, 0.1, 0.15 * v); break;
    }
    this.count(clip);
    return true;
  }

  // The looping clip the game plays now ('' for none): a soft chord progression for music.
  setMusic(clip) {
    const want = clip || '';
    const now = this.music ? this.music.clip : '';
    if (want === now || (!this.ctx && want)) return;
    if (this.music) {
      for (const n of this.music.nodes) { try { n.stop(); } catch (e) { /* already stopped */ } }
      this.music = null;
    }
    if (!want) return;
    const c = this.ctx;
    const master = c.createGain();
    master.gain.value = 0.05;
    master.connect(c.destination);
    const nodes = [];
    // A slow tremolo over a minor chord: music without a file.
    for (const f of [110, 130.81, 164.81]) {
      const o = c.createOscillator();
      o.type = 'triangle';
      o.frequency.value = f;
      o.connect(master);
      o.start();
      nodes.push(o);
    }
    const lfo = c.createOscillator();
    lfo.frequency.value = 0.25;
    const depth = c.createGain();
    depth.gain.value = 0.03;
    lfo.connect(depth).connect(master.gain);
    lfo.start();
    nodes.push(lfo);
    this.music = { clip: want, nodes };
    this.count(want);
  }
}
