// What the page says about the profile, in the game's two languages: the store's notices (a
// profile kept aside, saving stopped and resumed, a newer game's profile left alone) and the
// dialogs of a profile held by another tab. Alerts for what the player must know, a status for
// good news; every button 44 CSS pixels or more.
const chinese = window.campaignI18n ? window.campaignI18n.chinese : /^zh/i.test(navigator.language || '');
const words = {
  'kept-aside': ['The saved profile could not be read. It was kept under "{detail}" and a new profile was started.',
    '无法读取已保存的存档。它已另存为“{detail}”，并开始了新的存档。'],
  'not-saved': ["The saved profile could not be read, and the browser's storage could not keep a copy ({detail}). " +
    'It is left as it was, and nothing of this game will be saved.',
  '无法读取已保存的存档，浏览器的存储也无法保留副本（{detail}）。存档保持原样，本局游戏的任何内容都不会被保存。'],
  newer: ['This profile was saved by a newer version of the game (format {detail}; this page knows format 1). ' +
    'It is left as it is: play it on the newer page.',
  '此存档由更新版本的游戏保存（格式 {detail}；本页面只认识格式 1）。存档保持原样：请在新版页面上继续游戏。'],
  'saving-stopped': ['Saving stopped: {detail}. The game plays on and saves everything since once a save succeeds again.',
    '保存已停止：{detail}。游戏继续进行，一旦保存再次成功，此后的一切都会被保存。'],
  'nothing-stored-yet': ['Saving stopped: {detail}. No profile is stored in this browser, so the game starts as new; ' +
    'it saves everything once a save succeeds.',
  '保存已停止：{detail}。此浏览器中没有保存的存档，因此游戏从头开始；一旦保存成功，一切都会被保存。'],
  'saving-resumed': ['Saving resumed: what was played since it stopped is saved.', '已恢复保存：停止以来的进度都已保存。'],
  startAfresh: ['Start afresh', '重新开始'],
  stillFull: ["There is still no room to keep a copy aside ({detail}). Make room in the browser's storage for this site, then try again.",
    '仍然没有空间另存副本（{detail}）。请在浏览器中为本网站腾出存储空间，然后重试。'],
  elsewhereTitle: ['The game is open in another tab', '游戏已在另一个标签页中打开'],
  elsewhereText: ['One tab at a time plays the profile, so that neither undoes the other. This tab starts by itself ' +
    'once the other is closed, or it takes the game over here: the other tab then stops.',
  '同一时间只有一个标签页使用存档，以免互相覆盖。另一个标签页关闭后，本标签页会自动开始；也可以在这里接管游戏：另一个标签页随即停止。'],
  playHere: ['Play here', '在此游戏'],
  takenOverTitle: ['The game was taken over by another tab', '游戏已被另一个标签页接管'],
  takenOverText: ['This tab stopped and saves nothing more: the profile is played in the other tab.',
    '本标签页已停止，不再保存任何内容：存档在另一个标签页中继续。'],
};
const reasons = { "the browser's storage is full": '浏览器的存储空间已满' };

function say(key, detail) {
  const pair = words[key];
  const text = pair ? pair[chinese ? 1 : 0] : key;
  return text.replace('{detail}', chinese && reasons[detail] ? reasons[detail] : detail);
}

function button(label, onPress) {
  const b = document.createElement('button');
  b.type = 'button';
  b.className = 'profile-button';
  b.textContent = label;
  b.addEventListener('click', onPress);
  return b;
}

// The lasting message (kept aside, not saved, newer) stays where the page has it.
function lasting(text, action) {
  const box = document.getElementById('profile-message');
  const p = document.createElement('p');
  p.textContent = text;
  box.replaceChildren(p);
  if (action) box.appendChild(action);
  box.hidden = false;
}

// Saving stopped shows until saving resumes; the news that it resumed goes after a while.
let savingBox = null;
let resumedTimer = 0;
function saving(text, stopped) {
  if (!savingBox) {
    savingBox = document.createElement('div');
    savingBox.id = 'saving-message';
    document.getElementById('profile-message').after(savingBox);
  }
  clearTimeout(resumedTimer);
  savingBox.setAttribute('role', stopped ? 'alert' : 'status');
  savingBox.classList.toggle('resumed', !stopped);
  savingBox.textContent = text;
  savingBox.hidden = false;
  if (!stopped) resumedTimer = setTimeout(() => { savingBox.hidden = true; }, 5000);
}

let dialog = null;
function showDialog(id, title, text, action) {
  if (!dialog) {
    dialog = document.createElement('dialog');
    dialog.className = 'profile-dialog';
    dialog.setAttribute('aria-labelledby', 'profile-dialog-title');
    dialog.setAttribute('aria-describedby', 'profile-dialog-text');
    // Only its button ends it: Escape would leave a tab that plays nothing.
    dialog.addEventListener('cancel', (ev) => ev.preventDefault());
    document.body.appendChild(dialog);
  }
  dialog.dataset.state = id;
  const h = document.createElement('h2');
  h.id = 'profile-dialog-title';
  h.textContent = title;
  const p = document.createElement('p');
  p.id = 'profile-dialog-text';
  p.textContent = text;
  dialog.replaceChildren(h, p, action);
  if (!dialog.open) dialog.showModal();
  action.focus();
}

export const messages = {
  notice(kind, detail, { startAfresh }) {
    if (kind === 'saving-stopped' || kind === 'nothing-stored-yet') saving(say(kind, detail), true);
    else if (kind === 'saving-resumed') saving(say(kind, detail), false);
    else if (kind === 'not-saved') lasting(say(kind, detail), button(say('startAfresh'), startAfresh));
    else lasting(say(kind, detail));
  },
  stillFull(detail) {
    const box = document.getElementById('profile-message');
    let p = box.querySelector('.still-full');
    if (!p) { p = document.createElement('p'); p.className = 'still-full'; box.appendChild(p); }
    p.textContent = say('stillFull', detail);
  },
  elsewhere(takeOver) {
    showDialog('elsewhere', say('elsewhereTitle'), say('elsewhereText'), button(say('playHere'), takeOver));
  },
  takenOver(playHere) {
    if (savingBox) savingBox.hidden = true;
    showDialog('taken-over', say('takenOverTitle'), say('takenOverText'), button(say('playHere'), playHere));
  },
  closeDialog() {
    if (dialog && dialog.open) dialog.close();
  },
};
