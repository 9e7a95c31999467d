// The grenade's own sounds on the page's synthesizer (LevelSound's burst and tone): a pin's click
// and the whoosh of the throw, and the blast, which waits for the drawn grenade to land. It is
// loaded with the page's sounds, before three.js and the level's code.

// How long the drawn grenade flies (grenade.js).
export const FLIGHT_MS = 450;

// True when the clip is one of the grenade's and was played.
export function playGrenadeClip(sound, clip, volume) {
  if (clip === 'grenade-throw') {
    sound.tone('square', 2400, 1800, 0.03, 0.08 * volume);
    sound.burst(0.28, 900, 0.18 * volume, 0.05);
    return true;
  }
  if (clip === 'grenade-blast') {
    const at = FLIGHT_MS / 1000;
    sound.burst(0.5, 4000, 0.5 * volume, at);
    sound.burst(1.3, 500, 1.0 * volume, at);
    sound.tone('sine', 110, 28, 0.9, 0.9 * volume, at);
    return true;
  }
  return false;
}
