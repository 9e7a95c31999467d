// The page's own settings, kept in the page's storage (not in the game's profile): how fast a
// drag turns the view, whether dragging up looks down, and the hints already shown once. A
// stored value that cannot be read gives the defaults; storage that refuses a write keeps the
// settings for this visit only.
const KEY = 'campaign.page.settings';
export const DEFAULTS = Object.freeze({ lookSpeed: 1, invertLook: false, hintsShown: [] });
export const LOOK_SPEEDS = { min: 0.25, max: 3 };

// The stored text as settings: each value checked, anything else the default.
export function settingsOf(text) {
  let stored = {};
  try {
    const parsed = JSON.parse(text || '{}');
    if (parsed && typeof parsed === 'object' && !Array.isArray(parsed)) stored = parsed;
  } catch (e) {
    stored = {};
  }
  const speed = Number(stored.lookSpeed);
  return {
    lookSpeed: Number.isFinite(speed) ? Math.min(LOOK_SPEEDS.max, Math.max(LOOK_SPEEDS.min, speed)) : DEFAULTS.lookSpeed,
    invertLook: stored.invertLook === true,
    hintsShown: Array.isArray(stored.hintsShown) ? stored.hintsShown.filter((h) => typeof h === 'string').slice(0, 32) : [],
  };
}

export class PageSettings {
  constructor(storage = globalThis.localStorage) {
    this.storage = storage;
    let text = null;
    try { text = storage ? storage.getItem(KEY) : null; } catch (e) { text = null; }
    this.values = settingsOf(text);
  }

  get(name) { return this.values[name]; }

  set(name, value) {
    this.values = settingsOf(JSON.stringify({ ...this.values, [name]: value }));
    try { if (this.storage) this.storage.setItem(KEY, JSON.stringify(this.values)); } catch (e) { /* kept for this visit */ }
  }

  // True the first time it is asked for that hint, never again.
  firstTime(hint) {
    if (this.values.hintsShown.includes(hint)) return false;
    this.set('hintsShown', [...this.values.hintsShown, hint]);
    return true;
  }
}

// Degrees a drag of one CSS px turns: at speed 1 a swipe across the right half of the view (half
// its width) turns half a turn.
export function degreesPerPixel(width, speed) {
  return 360 / Math.max(width, 1) * speed;
}
