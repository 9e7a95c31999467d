// Fire held down: an automatic weapon (one that fires again within a quarter of a second, the
// framework's fire interval) goes on shooting at its own rate in game time, as long as a finger
// or the key stays on Fire; any other weapon shoots once per press. The press that lands fires
// the first shot; the trigger says when the next ones are due.

export const AUTOMATIC_INTERVAL = 0.25;   // game seconds between shots at most, for a weapon that fires held

export function isAutomatic(inHand) {
  return !!inHand && inHand.fireInterval > 0 && inHand.fireInterval <= AUTOMATIC_INTERVAL;
}

export class Trigger {
  constructor() {
    this.held = false;
    this.gameSince = 0;   // game seconds since the last shot the trigger asked for
  }

  // Pressed: the press itself fired; the next shot is a fire interval away.
  press() {
    this.held = true;
    this.gameSince = 0;
  }

  release() {
    this.held = false;
  }

  // After `seconds` of real time at the level's time scale: whether a shot is due now.
  due(level, seconds) {
    if (!this.held || !level.inLevel || !level.player || level.player.dead || !(level.timeScale > 0)) return false;
    const inHand = level.player.inHand;
    if (!isAutomatic(inHand)) return false;
    this.gameSince += seconds * level.timeScale;
    if (this.gameSince + 1e-6 < inHand.fireInterval) return false;
    // The part of a frame past the shot carries to the next; a long frame (a tab that hung) does not.
    const left = this.gameSince - inHand.fireInterval;
    this.gameSince = left < inHand.fireInterval ? left : 0;
    return true;
  }
}
