'use strict';
// The page of the game: each animation frame runs the frames that are due in the game
// (WebAssembly, campaign.js), then draws the screen model: the currency bar on top, each shown
// panel as a card under its title, pictures as the page's own drawings (icons.js), fills as bars,
// buttons as real buttons (data-press holds the prompt's press lines of their handlers), and in a
// mission the level in first person under the HUD (level/level.js). The page's own words come
// from i18n.js. The game reaches the page through window.campaignPage.
(function () {
  const $ = (id) => document.getElementById(id);
  const screenEl = $('screen');
  const currencyEl = $('currency');
  const levelEl = $('level');
  const { t, panelTitle } = window.campaignI18n;
  const icons = window.campaignIcons;
  window.campaignI18n.translatePage();

  let game = null;            // the exported functions, once the runtime is up
  let lastTime = null;
  let structure = '';         // what the drawn screen is made of; redrawn whole only when it changes
  let byPath = new Map();     // path -> the elements that show that line's text, picture and fill
  let screen = { scene: '', paused: false, lines: [] };
  let level = { inLevel: false, enemies: [] };
  let screenText = '';        // the screen model as last read: parsed again only when it changes
  let lastLevelText = '';     // the level likewise

  // ---- what the game asks of the page -------------------------------------------------------

  // Notices are one short line each, never in the way of a tap (the style lets taps through);
  // a new one of a kind replaces the one before, and at most two show at a time.
  const noticeWords = { ad: 'noticeAd', busy: 'noticeBusy', open: 'noticeOpen', share: 'noticeShare' };
  function notice(kind, text) {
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

  function askVideo(method, reward) {
    const dialog = $('video-dialog');
    $('video-question').textContent = reward
      ? t('videoQuestion', { reward: t(reward) })
      : t('videoQuestionPlain');
    dialog.dataset.method = method;
    if (!dialog.open) dialog.showModal();
  }

  window.campaignPage = {
    notice, askVideo,
    // For tests and tools: the enemies where the view draws them, in the canvas's CSS pixels.
    enemiesOnCanvas: () => (window.campaignLevel ? window.campaignLevel.enemiesOnCanvas() : []),
    screen: () => screen,
    level: () => level,
  };

  function answerVideo(watched) {
    const dialog = $('video-dialog');
    if (dialog.open) dialog.close();
    if (game) game.answerVideo(watched ? 1 : 0);
  }
  $('video-watch').addEventListener('click', () => answerVideo(true));
  $('video-decline').addEventListener('click', () => answerVideo(false));
  $('video-dialog').addEventListener('cancel', (ev) => { ev.preventDefault(); answerVideo(false); });

  // ---- the screen model as cards, texts, tiles, bars and buttons ----------------------------

  function treeOf(lines) {
    const roots = [];
    const stack = [];
    for (const line of lines) {
      const node = { ...line, children: [] };
      while (stack.length && stack[stack.length - 1].depth >= node.depth) stack.pop();
      if (stack.length) stack[stack.length - 1].children.push(node); else roots.push(node);
      stack.push(node);
    }
    return roots;
  }

  function words(name) {
    return name.replace(/([a-z0-9])([A-Z])/g, '$1 $2').replace(/[_#]+/g, ' ').trim();
  }

  // A text such as "[Commando in combat gear]" stands for a picture the game has not got: the
  // page draws that picture and keeps the words as its name.
  const standIn = (text) => /^\[.*\]$/s.test(text || '');
  const standInName = (text) => text.slice(1, -1);

  // A panel's own title: a text child named ...Title, ...Question or ...Name.
  const isTitle = (node) => !node.presses.length && !node.children.length && node.text && /(Title|Question|Name)$/.test(node.name);

  function shownTexts(node) {
    const out = node.text && !standIn(node.text) ? [node.text] : [];
    for (const c of node.children) if (!c.presses.length) out.push(...shownTexts(c));
    return out;
  }

  function labelOf(node) {
    return shownTexts(node).join(' ') || words(node.name);
  }

  function remember(path, parts) {
    byPath.set(path, Object.assign(byPath.get(path) || {}, parts));
  }

  function pictureName(node) {
    if (standIn(node.text)) return standInName(node.text);
    if (/^star/i.test(node.picture || '')) return node.picture === 'star' ? '☆' : '★';
    return '';
  }

  function tile(node) {
    const t = document.createElement('div');
    t.className = 'tile' + (/^star/i.test(node.picture || '') ? ' star' : '');
    t.dataset.picture = node.picture || node.name;
    const shape = icons.shapeOf(node.picture) || icons.shapeOf(node.name) || (standIn(node.text) && icons.shapeOf(node.text.slice(1, -1)));
    const name = pictureName(node);
    if (shape) t.appendChild(icons.svg(shape, name, /commando/.test(shape) ? 120 : (/rifle|sniper/.test(shape) ? 72 : 32)));
    else if (name) { t.textContent = name; }
    if (node.angle) t.style.transform = 'rotate(' + (-node.angle) + 'deg)';
    remember(node.path, { tile: t });
    return t;
  }

  // The prize wheel: its sectors' texts ("45°: 5 Gold") label the slices; the pointer stands
  // still over the turning wheel.
  function wheel(node) {
    const box = document.createElement('div');
    box.className = 'wheel-box';
    const turning = document.createElement('div');
    turning.className = 'tile wheel';
    turning.dataset.picture = node.picture;
    const labels = node.children.map((c) => (c.text || '').replace(/^[^:]*:\s*/, ''));
    turning.appendChild(icons.wheel(labels, t('wheel')));
    if (node.angle) turning.style.transform = 'rotate(' + (-node.angle) + 'deg)';
    const pointer = document.createElement('div');
    pointer.className = 'wheel-pointer';
    pointer.setAttribute('aria-hidden', 'true');
    box.append(turning, pointer);
    remember(node.path, { tile: turning });
    return box;
  }

  function bar(node) {
    const b = document.createElement('div');
    b.className = 'bar';
    b.dataset.picture = node.picture;
    b.setAttribute('role', 'progressbar');
    b.setAttribute('aria-label', words(node.name));
    const fill = document.createElement('div');
    fill.className = 'bar-fill';
    fill.style.width = Math.round((node.fill ?? 1) * 100) + '%';
    b.appendChild(fill);
    remember(node.path, { fill, barBox: b });
    return b;
  }

  function isBar(node) {
    return node.picture && (node.fill !== 1 || /bar|fill|health/i.test(node.picture));
  }

  function showRefusal(b, refusal) {
    b.classList.toggle('cannot', !!refusal);
    if (refusal) b.dataset.refusal = refusal; else delete b.dataset.refusal;
  }

  function draw(node, depth) {
    if (node.presses.length) {
      const b = document.createElement('button');
      b.type = 'button';
      b.className = 'game-button' + (/^(Play|Start)Button$/.test(node.name) ? ' main-action' : '');
      b.dataset.path = node.path;
      b.dataset.name = node.name;
      b.dataset.press = node.presses.join('\n');
      if (node.picture && !node.text && !node.children.length) b.appendChild(tile(node));
      for (const c of node.children) if (c.picture && !c.presses.length) b.appendChild(tile(c));
      const label = document.createElement('span');
      label.className = 'label';
      label.textContent = labelOf(node);
      b.appendChild(label);
      showRefusal(b, node.refusal);
      remember(node.path, { label, button: b, node });
      b.addEventListener('click', () => press(node.path));
      return b;
    }
    if (node.picture && /wheel/i.test(node.picture)) {
      const card = document.createElement('section');
      card.className = 'card wheel-card';
      card.dataset.path = node.path;
      card.dataset.name = node.name;
      card.appendChild(wheel(node));
      return card;
    }
    if (node.children.length) {
      const card = document.createElement('section');
      card.className = 'card depth-' + Math.min(node.depth, 4);
      card.dataset.path = node.path;
      card.dataset.name = node.name;
      const titleNode = node.children.find(isTitle);
      const titleText = titleNode ? titleNode.text : panelTitle(node.name);
      if (titleText && node.depth > 1) {
        const title = document.createElement('h2');
        title.className = 'card-title';
        title.textContent = titleText;
        if (titleNode) { title.dataset.path = titleNode.path; title.dataset.name = titleNode.name; remember(titleNode.path, { text: title }); }
        card.appendChild(title);
        card.setAttribute('aria-label', titleText);
      }
      if (node.picture) card.appendChild(isBar(node) ? bar(node) : tile(node));
      if (node.text) card.appendChild(text(node));
      const body = document.createElement('div');
      body.className = 'card-body';
      for (const c of node.children) if (c !== titleNode) body.appendChild(draw(c, depth + 1));
      card.appendChild(body);
      return card;
    }
    const item = document.createElement('div');
    item.className = 'item';
    item.dataset.path = node.path;
    item.dataset.name = node.name;
    if (node.picture || standIn(node.text)) item.appendChild(isBar(node) ? bar(node) : tile(node));
    if (node.text) {
      const p = text(node);
      if (standIn(node.text)) { p.classList.add('picture-caption'); p.textContent = weaponCaption(node) || ''; }
      if (p.textContent || !standIn(node.text)) item.appendChild(p);
    }
    return item;
  }

  // A weapon's stand-in ("[MP5]") keeps its name under the drawing.
  function weaponCaption(node) {
    const name = standInName(node.text);
    return /^[A-Z0-9]+$/.test(name) ? name : '';
  }

  function text(node) {
    const p = document.createElement('p');
    p.className = 'text';
    p.dataset.path = node.path;
    p.dataset.name = node.name;
    p.textContent = node.text;
    remember(node.path, { text: p });
    return p;
  }

  function structureOf(s) {
    return s.scene + '|' + s.lines.map((l) => l.path + '=' + l.presses.join(',') + (l.picture ? '@' + l.picture : '') +
      (l.text ? '' : '-')).join('|');
  }

  function findNode(roots, name) {
    for (const r of roots) {
      if (r.name === name) return r;
      const inner = findNode(r.children, name);
      if (inner) return inner;
    }
    return null;
  }

  // One h1 a screen: the title of the panel drawn last (an open shop over the menu, a pause
  // panel over the HUD), or the page's own title when no panel has one.
  function headings() {
    const titles = [...screenEl.querySelectorAll('.card-title')];
    let h1 = screenEl.querySelector('h1.screen-title');
    const top = titles.filter((el) => el.closest('.depth-2')?.querySelector('.card-title') === el).pop();
    for (const el of titles) {
      const level = el === top ? 'H1' : (el.closest('.depth-2')?.querySelector('.card-title') === el ? 'H2' : 'H3');
      if (el.tagName !== level) {
        const h = document.createElement(level);
        for (const a of el.attributes) h.setAttribute(a.name, a.value);
        h.textContent = el.textContent;
        el.replaceWith(h);
        const path = h.dataset.path;
        if (path && byPath.get(path)) byPath.get(path).text = h;
      }
    }
    if (!top) {
      if (!h1) {
        h1 = document.createElement('h1');
        h1.className = 'screen-title visually-hidden';
        screenEl.prepend(h1);
      }
      h1.textContent = screen.scene === 'Game' ? t('hud') : t('pageTitle');
    }
  }

  function rebuild() {
    byPath = new Map();
    const roots = treeOf(screen.lines);
    const bar = findNode(roots, 'CurrencyBar');
    currencyEl.replaceChildren();
    if (bar) {
      for (const c of bar.children) currencyEl.appendChild(draw(c, 1));
      // Each counter behind its currency's picture; on a phone the picture stands for the word.
      for (const label of currencyEl.querySelectorAll('.item[data-name$="Label"]')) {
        const shape = icons.shapeOf(label.dataset.name.replace(/Label$/, ''));
        if (shape) label.prepend(icons.svg(shape, '', 24));
      }
      bar.drawnElsewhere = true;
    }
    const pruned = (nodes) => nodes.filter((n) => !n.drawnElsewhere).map((n) => ({ ...n, children: pruned(n.children) }));
    screenEl.replaceChildren(...pruned(roots).map((n) => draw(n, 1)));
    currencyEl.hidden = !bar;
    headings();
  }

  function refresh() {
    const tree = treeOf(screen.lines);
    const walk = (nodes) => {
      for (const n of nodes) {
        const parts = byPath.get(n.path);
        if (parts) {
          if (parts.text && parts.text.textContent !== n.text && !parts.text.classList.contains('picture-caption')) parts.text.textContent = n.text;
          if (parts.label) {
            const want = labelOf(n);
            if (parts.label.textContent !== want) parts.label.textContent = want;
          }
          if (parts.button) showRefusal(parts.button, n.refusal);
          if (parts.fill) parts.fill.style.width = Math.round((n.fill ?? 1) * 100) + '%';
          if (parts.tile) parts.tile.style.transform = n.angle ? 'rotate(' + (-n.angle) + 'deg)' : '';
        }
        walk(n.children);
      }
    };
    walk(tree);
  }

  function press(path) {
    if (!game) return;
    const result = JSON.parse(game.press(path) || '{}');
    if (result.refusal) notice('refusal', result.refusal);
    render();
  }

  // A HUD button by its handler: the keys press the same buttons the cards show.
  function pressHandler(handler) {
    const line = screen.lines.find((l) => l.presses.some((p) => p === 'press ' + handler || p.startsWith('press ' + handler + ' ')));
    if (line) press(line.path);
  }

  // ---- the level: drawn in first person by level/level.js (a module; it may load after us) --

  let levelAttached = false;
  function attachLevel() {
    if (levelAttached || !game || !window.campaignLevel) return;
    levelAttached = true;
    window.campaignLevel.attach({
      look: (yaw, pitch) => game.look(yaw, pitch),
      stick: (right, forward) => game.stick(right, forward),
      turnTo: (id, head) => game.turnTo(id, head ? 1 : 0),
      fire: () => pressHandler('Player._FireButton'),
    });
  }
  window.addEventListener('campaign-level-ready', attachLevel);

  document.addEventListener('keydown', (ev) => {
    if (!game || ev.target instanceof HTMLInputElement) return;
    const keys = { f: 'Player._FireButton', ' ': 'Player._FireButton', z: 'Player._ZoomButton', g: 'Player._GrenadeButton',
      h: 'GameManager._HealthKitButton', p: 'GameManager._PauseButton', escape: 'GameManager._PauseButton',
      q: 'Player._SwitchWeaponButton' };
    const handler = keys[ev.key.toLowerCase()];
    if (handler && screen.scene === 'Game') { ev.preventDefault(); pressHandler(handler); }
  });

  // ---- the frame loop -------------------------------------------------------------------------

  function render() {
    const text = game.screen();
    if (text !== screenText) {
      screenText = text;
      screen = JSON.parse(text);
      const s = structureOf(screen);
      if (s !== structure) { structure = s; rebuild(); } else { refresh(); }
      if (document.body.dataset.scene !== screen.scene) document.body.dataset.scene = screen.scene;
      document.body.classList.toggle('paused', !!screen.paused);
    }
    // The level is read again only when its text changed (it does not while paused or frozen);
    // the sounds' record is read every frame, since it empties once read.
    const levelText = game.level();
    if (levelText !== lastLevelText) { lastLevelText = levelText; level = JSON.parse(levelText); }
    if (levelEl.hidden === level.inLevel) levelEl.hidden = !level.inLevel;
    attachLevel();
    if (window.campaignLevel) window.campaignLevel.frame(level, JSON.parse(game.sounds()));
  }

  function frame(now) {
    if (window.campaignProfile && window.campaignProfile.stopped) return;  // another tab took the game over
    const seconds = lastTime === null ? 0 : (now - lastTime) / 1000;
    lastTime = now;
    game.advance(seconds);
    render();
    requestAnimationFrame(frame);
  }

  window.Module = {
    onRuntimeInitialized() {
      game = {
        start: Module.cwrap('campaign_start', 'number', []),
        advance: Module.cwrap('campaign_advance', 'number', ['number']),
        screen: Module.cwrap('campaign_screen', 'string', []),
        press: Module.cwrap('campaign_press', 'string', ['string']),
        level: Module.cwrap('campaign_level', 'string', []),
        shoot: Module.cwrap('campaign_shoot', 'number', ['number', 'number']),
        answerVideo: Module.cwrap('campaign_answer_video', null, ['number']),
        sounds: Module.cwrap('campaign_sounds', 'string', []),
        look: Module.cwrap('campaign_look', 'number', ['number', 'number']),
        stick: Module.cwrap('campaign_stick', null, ['number', 'number']),
        turnTo: Module.cwrap('campaign_turn_to', 'number', ['number', 'number']),
      };
      // The profile is read (and this tab holds it) before the game starts on it.
      const profile = window.campaignProfile ? window.campaignProfile.ready : Promise.resolve();
      profile.then(() => {
        game.start();
        $('splash').remove();
        document.body.dataset.ready = 'true';
        render();
        requestAnimationFrame(frame);
      });
    },
  };
})();
