// One tab holds the profile, as one process holds a profile file: the holder keeps a Web Lock
// for as long as it lives. A tab that finds it held asks the player, and either waits (it starts
// by itself once the other tab is gone) or takes the profile over (steal); the tab it was taken
// from hears it and stops. The epochs of storage.js keep a tab that has not heard it yet from
// writing over the new holder.
const LOCK = 'campaign.profile';
const TAKE_OVER = 'campaign.profile.takeOver';  // sessionStorage: this tab asked to take it over

// Resolves once this tab holds the profile. `offer(takeOver)` is called when another tab holds it,
// with a function that takes it over; `lost()` when another tab takes it from this one later.
export function holdProfile({ offer, lost }) {
  if (!navigator.locks) return Promise.resolve();
  let asked = false;
  try { asked = sessionStorage.getItem(TAKE_OVER) === '1'; sessionStorage.removeItem(TAKE_OVER); } catch (e) { /* none */ }
  return new Promise((resolve) => {
    let holding = false;
    const hold = (lock) => {
      if (!lock) return undefined;
      holding = true;
      resolve();
      return new Promise(() => {});  // held until the page goes, or it is taken over
    };
    const ask = (options) => navigator.locks.request(LOCK, options, hold).catch(() => {
      if (holding) { holding = false; lost(); }
    });
    if (asked) { ask({ steal: true }); return; }
    navigator.locks.request(LOCK, { ifAvailable: true }, (lock) => {
      if (lock) return hold(lock);
      const waiting = new AbortController();
      ask({ signal: waiting.signal });
      offer(() => {
        waiting.abort();
        ask({ steal: true });
      });
      return undefined;
    }).catch(() => { if (holding) { holding = false; lost(); } });
  });
}

// Reloads the page to take the profile over at once (this tab's game is stale).
export function reloadTakingOver() {
  try { sessionStorage.setItem(TAKE_OVER, '1'); } catch (e) { /* the reload then asks again */ }
  location.reload();
}
