// What the game asks of the page besides its screen: short notices and the question whether to
// watch a video. The game calls these through
// window.campaignPage (platform/web/BrowserCalls.cpp).
import { t } from './i18n.js';

const $ = (id) => document.getElementById(id);

// Notices are one short line each, never in the way of a tap (the style lets taps through);
// a new one of a kind replaces the one before, and at most two show at a time.
const noticeWords = { ad: 'noticeAd', busy: 'noticeBusy', open: 'noticeOpen', share: 'noticeShare' };

export function notice(kind, text) {
  const box = $('notices');
  const line = noticeWords[kind] ? t(noticeWords[kind]) : String(text).split('\n')[0];
  let item = box.querySelector('.notice[data-kind="' + kind + '"]');
  if (!item) {
    item = document.createElement('div');
    item.className = 'notice notice-' + kind;
    item.dataset.kind = kind;
  }
  item.textContent = line;
  box.appendChild(item);
  while (box.children.length > 2) box.removeChild(box.firstChild);
  clearTimeout(item.timer);
  item.timer = setTimeout(() => item.remove(), kind === 'refusal' || kind === 'alert' ? 2600 : 1500);
}

// The video question as a modal dialog; answer(watched) gives the game the player's answer.
export class VideoDialog {
  constructor(answer) {
    this.dialog = $('video-dialog');
    this.answer = answer;
    const close = (watched) => {
      if (this.dialog.open) this.dialog.close();
      this.answer(watched);
    };
    $('video-watch').addEventListener('click', () => close(true));
    $('video-decline').addEventListener('click', () => close(false));
    this.dialog.addEventListener('cancel', (ev) => { ev.preventDefault(); close(false); });
  }

  ask(method, reward) {
    $('video-question').textContent = reward ? t('videoQuestion', { reward: t(reward) }) : t('videoQuestionPlain');
    this.dialog.dataset.method = method;
    if (!this.dialog.open) this.dialog.showModal();
  }
}
