// Every key the page answers, in one place: in a mission the HUD's buttons by their handlers
// (the keys press the same buttons the screen shows), walking (arrows up and down, W A S D) and
// turning (the arrows to the sides). Nothing is taken from a text field.

// The HUD's buttons by key.
export const HUD_KEYS = {
  f: 'Player._FireButton', ' ': 'Player._FireButton', z: 'Player._ZoomButton', g: 'Player._GrenadeButton',
  h: 'GameManager._HealthKitButton', p: 'GameManager._PauseButton', escape: 'GameManager._PauseButton',
  q: 'Player._SwitchWeaponButton',
};
const WALK_KEYS = ['arrowup', 'arrowdown', 'w', 'a', 's', 'd'];
const TURN_KEYS = { arrowleft: -1, arrowright: 1 };
export const KEY_DEGREES = 10;   // degrees a press of an arrow to the side turns

// The walk the held keys ask for: {right, forward}, each -1, 0 or 1.
export function walkOf(held) {
  const has = (...ks) => ks.some((k) => held.has(k));
  return {
    right: (has('d') ? 1 : 0) - (has('a') ? 1 : 0),
    forward: (has('arrowup', 'w') ? 1 : 0) - (has('arrowdown', 's') ? 1 : 0),
  };
}

export class Keys {
  // hooks: {inGame() -> bool, press(handler), held(handler, down), canMove() -> bool, walk(right, forward),
  // turn(degrees)}. A HUD key presses once as it goes down (its repeat presses nothing) and is held
  // until it comes up.
  constructor(hooks) {
    this.hooks = hooks;
    this.held = new Set();
    this.abort = new AbortController();
    const opts = { signal: this.abort.signal };
    document.addEventListener('keydown', (ev) => this.key(ev, true), opts);
    document.addEventListener('keyup', (ev) => this.key(ev, false), opts);
    window.addEventListener('blur', () => this.release(), opts);
  }

  key(ev, down) {
    if (ev.target instanceof HTMLInputElement || !this.hooks.inGame()) return;
    const k = ev.key.toLowerCase();
    if (HUD_KEYS[k]) {
      ev.preventDefault();
      if (down && !ev.repeat) {
        this.hooks.press(HUD_KEYS[k]);
        this.hooks.held(HUD_KEYS[k], true);
      } else if (!down) {
        this.hooks.held(HUD_KEYS[k], false);
      }
      return;
    }
    if (TURN_KEYS[k]) {
      // Held, the key's repeat goes on turning.
      ev.preventDefault();
      if (down && this.hooks.canMove()) this.hooks.turn(TURN_KEYS[k] * KEY_DEGREES);
      return;
    }
    if (!WALK_KEYS.includes(k)) return;
    // Kept while the game stands still, so that a key let go meanwhile stops the walk after it.
    ev.preventDefault();
    if (down) this.held.add(k); else this.held.delete(k);
    const { right, forward } = walkOf(this.held);
    this.hooks.walk(right, forward);
  }

  // A lost focus lets go of every key.
  release() {
    if (!this.held.size) return;
    this.held.clear();
    this.hooks.walk(0, 0);
  }

  dispose() {
    this.abort.abort();
  }
}
