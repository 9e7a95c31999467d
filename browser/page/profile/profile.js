// The page's profile: where the game's store keeps its texts (storage.js), the one tab that
// holds it (holder.js) and what the page says of it (messages.js). The game's binding reaches it
// as window.campaignProfile; main.js starts the game once `ready` resolves and stops its frames
// once `stopped` is true.
import { openStorage, storage } from './storage.js';
import { holdProfile, reloadTakingOver } from './holder.js';
import { messages } from './messages.js';

const PROFILE = 'campaign.profile';
let stopped = false;

const ready = holdProfile({
  offer: (takeOver) => messages.elsewhere(takeOver),
  lost: () => {
    stopped = true;
    storage.refuse('another tab took the game over');
    messages.takenOver(reloadTakingOver);
  },
}).then(() => {
  messages.closeDialog();
  return openStorage(PROFILE);
});

// What the game wrote since its last frame is committed before the tab may go: a hidden tab can
// be closed, or killed by a phone, without another frame.
function flush() {
  if (stopped) return;
  try {
    if (window.Module && window.Module._campaign_flush) window.Module._campaign_flush();
  } finally {
    storage.flush();
  }
}
document.addEventListener('visibilitychange', () => { if (document.visibilityState === 'hidden') flush(); });
window.addEventListener('pagehide', flush);

// "Start afresh" after an unreadable profile that could not be kept aside: once the storage
// takes writes again, the reload keeps the copy aside first and starts a new profile.
async function startAfresh() {
  if (await storage.probe()) location.reload();
  else messages.stillFull(storage.failure());
}

window.campaignProfile = {
  ready,
  get stopped() { return stopped; },
  readBytes: storage.readBytes,
  write: storage.write,
  copy: storage.copy,
  failure: storage.failure,
  notice(kind, detail) { if (!stopped) messages.notice(kind, detail, { startAfresh }); },
  settled: storage.settled,
  stored: storage.stored,
};
