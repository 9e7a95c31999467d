// Whether the weapon in the player's hand has a scope: the level's snapshot says so; one from
// before it did is read by the weapon's number (the sniper rifles are numbered from 6).
export function scopedInHand(player) {
  return player.scoped ?? player.weapon >= 6;
}
