// Where an enemy stands as the player sees it, from the level's numbers alone (the game's axes:
// +z ahead at yaw 0, +x to the right, yaw in degrees clockwise).

// The enemy's bearing off the player's view, in degrees from -180 (behind, turning left) to 180;
// positive to the right.
export function bearingOff(player, enemy) {
  const bearing = Math.atan2(enemy.x - player.x, enemy.z - player.z) * 180 / Math.PI;
  return ((bearing - player.yaw + 540) % 360) - 180;
}

// The side a shot came from: 'front' within 45° of the view, 'back' beyond 135°, else 'left' or 'right'.
export function sideOf(player, enemy) {
  const off = bearingOff(player, enemy);
  if (Math.abs(off) <= 45) return 'front';
  if (Math.abs(off) >= 135) return 'back';
  return off > 0 ? 'right' : 'left';
}
