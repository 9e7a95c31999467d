// A phone's habits: a page hidden mid-fight pauses the level (through the game's own pause) and
// its sounds; the first touch in a level asks for full screen where the browser allows it; the
// service worker keeps the site for playing offline.

export function phoneHabits({ pauseLevel, sound, inLevel }) {
  document.addEventListener('visibilitychange', () => {
    if (document.hidden) {
      pauseLevel();
      sound.suspend();
    } else {
      sound.resume();
    }
  });

  let askedFullScreen = false;
  window.addEventListener('pointerdown', (ev) => {
    if (askedFullScreen || ev.pointerType === 'mouse' || !inLevel()) return;
    askedFullScreen = true;
    const root = document.documentElement;
    if (!document.fullscreenElement && root.requestFullscreen) root.requestFullscreen({ navigationUI: 'hide' }).catch(() => {});
  }, { capture: true });

  if ('serviceWorker' in navigator && location.protocol !== 'file:')
    navigator.serviceWorker.register('sw.js').catch((err) => console.warn('offline play is not available: ' + err));
}
