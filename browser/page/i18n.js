// The page's own words in the game's two languages (the game's texts come translated from the
// game): the page's title, the splash, dialogs, notices, help, and the titles of panels that
// carry no title text of their own (their scene names the key). Chinese under a zh-* browser, as
// the game chooses.
export const chinese = /^zh/i.test(globalThis.navigator?.language || '');

const words = {
  pageTitle: ['Frontline Campaign', '前线战役'],
  loading: ['Loading the game…', '游戏加载中…'],
  videoQuestion: ['Watch a short video to get free {reward}?', '观看一段短视频，免费获得{reward}？'],
  videoQuestionPlain: ['Watch a short video?', '观看一段短视频？'],
  videoWatch: ['Watch the video', '观看视频'],
  videoDecline: ['No thanks', '不用了'],
  noticeAd: ['Advertisement', '广告'],
  noticeBusy: ['Working…', '请稍候…'],
  noticeOpen: ['Opening a link', '正在打开链接'],
  noticeShare: ['Shared', '已分享'],
  help: ['Drag or move the mouse to look · tap or click an enemy to turn to it · left thumb, arrows or W A S D walk · ' +
    'F fire · Z zoom · G grenade · H health kit · Q switch weapon · P pause',
    '拖动或移动鼠标环顾 · 点击敌人转向它 · 左手拇指、方向键或 W A S D 行走 · ' +
    'F 开火 · Z 瞄准镜 · G 手雷 · H 医疗包 · Q 切换武器 · P 暂停'],
  levelView: ['The level in first person', '第一人称关卡视图'],
  levelTouch: ['Left half: walk. Right half: drag to look, tap an enemy to turn to it',
    '左半边：行走。右半边：拖动环顾，点击敌人转向它'],
  slowMotion: ['Slow motion', '慢动作'],
  outOfRange: ['Too far for this weapon: walk closer with the left thumb', '超出武器射程：用左手拇指走近些'],
  controls: ['Controls', '操作'],
  lookSpeed: ['Look speed', '视角灵敏度'],
  invertLook: ['Invert looking up and down', '上下视角反转'],
  done: ['Done', '完成'],
  on: ['On', '开'],
  off: ['Off', '关'],
  radar: ['Radar: enemies around you', '雷达：周围的敌人'],
  currencies: ['Currencies', '货币'],
  mission: ['Mission', '任务'],
  wheel: ['The prize wheel', '奖品转盘'],
  missions: ['Missions {1}–{2}', '第{1}–{2}关'],
  assault: ['Assault Rifles', '突击步枪'],
  sniper: ['Sniper Rifles', '狙击步枪'],
  packages: ['Packages', '礼包'],
  about: ['About', '关于'],
  primary: ['Primary weapon', '主武器'],
  secondary: ['Secondary weapon', '副武器'],
  hud: ['In combat', '战斗中'],
  reward: ['Your prize', '你的奖品'],
  Cash: ['Cash', '钞票'], Gold: ['Gold', '黄金'], Energy: ['Energy', '能量'], Grenade: ['Grenade', '手雷'],
};

// A word in the page's language, its blanks ({name}) filled from values.
export function t(key, values) {
  const pair = words[key];
  let s = pair ? pair[chinese ? 1 : 0] : key;
  for (const [k, v] of Object.entries(values || {})) s = s.replace('{' + k + '}', v);
  return s;
}

// A panel's title from the key its scene gave it: the key, then the words for its blanks {1},
// {2}... ("missions 1 10"); '' for no key or one the page has no words for.
export function titleOf(titleKey) {
  const [key, ...values] = String(titleKey || '').split(' ').filter(Boolean);
  if (!key || !words[key]) return '';
  return t(key, Object.fromEntries(values.map((v, i) => [String(i + 1), v])));
}

// Shows the static texts of the page (those marked data-i18n) in the page's language.
export function translatePage(root = document) {
  document.documentElement.lang = chinese ? 'zh-CN' : 'en';
  document.title = t('pageTitle');
  for (const el of root.querySelectorAll('[data-i18n]')) el.textContent = t(el.dataset.i18n);
  for (const el of root.querySelectorAll('[data-i18n-label]')) el.setAttribute('aria-label', t(el.dataset.i18nLabel));
  for (const el of root.querySelectorAll('[data-i18n-slow]')) el.dataset.slow = t(el.dataset.i18nSlow);
}
