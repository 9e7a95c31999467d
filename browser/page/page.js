'use strict';
// The page of the game: each animation frame runs the frames that are due in the game
// (WebAssembly, campaign.js), then draws the screen model: the currency bar on top, each shown
// panel as a card with its texts, pictures as labelled tiles, fills as bars, buttons as real
// buttons (data-press holds the prompt's press lines of their handlers), and in a mission the
// level in first person under the HUD (level/level.js). The game reaches the page through window.campaignPage.
(function () {
  const $ = (id) => document.getElementById(id);
  const screenEl = $('screen');
  const currencyEl = $('currency');
  const levelEl = $('level');

  let game = null;            // the exported functions, once the runtime is up
  let lastTime = null;
  let structure = '';         // what the drawn screen is made of; redrawn whole only when it changes
  let byPath = new Map();     // path -> the elements that show that line's text, picture and fill
  let screen = { scene: '', paused: false, lines: [] };
  let level = { inLevel: false, enemies: [] };
  let screenText = '';        // the screen model as last read: parsed again only when it changes

  // ---- what the game asks of the page -------------------------------------------------------

  function notice(kind, text) {
    const box = $('notices');
    const item = document.createElement('div');
    item.className = 'notice notice-' + kind;
    item.dataset.kind = kind;
    item.textContent = text;
    box.appendChild(item);
    while (box.children.length > 4) box.removeChild(box.firstChild);
    setTimeout(() => item.remove(), 3500);
  }

  function askVideo(method, reward) {
    const dialog = $('video-dialog');
    $('video-question').textContent = reward
      ? 'Watch a short video to get free ' + reward + '?'
      : 'Watch a short video?';
    dialog.dataset.method = method;
    if (!dialog.open) dialog.showModal();
  }

  function profileMessage(text) {
    const box = $('profile-message');
    box.textContent = text;
    box.hidden = false;
  }

  window.campaignPage = {
    notice, askVideo, profileMessage,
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

  function allTexts(node) {
    const out = node.text ? [node.text] : [];
    for (const c of node.children) out.push(...allTexts(c));
    return out;
  }

  function remember(path, parts) {
    byPath.set(path, Object.assign(byPath.get(path) || {}, parts));
  }

  function tile(node) {
    const t = document.createElement('div');
    const wheel = /wheel/i.test(node.picture);
    t.className = 'tile' + (wheel ? ' wheel' : '') + (/^star/i.test(node.picture) ? ' star' : '');
    t.dataset.picture = node.picture;
    const label = document.createElement('span');
    label.className = 'tile-label';
    label.textContent = /^star/i.test(node.picture) ? '★' : words(node.picture);
    t.appendChild(label);
    if (node.angle) t.style.transform = 'rotate(' + (-node.angle) + 'deg)';
    remember(node.path, { tile: t });
    return t;
  }

  function bar(node) {
    const b = document.createElement('div');
    b.className = 'bar';
    b.dataset.picture = node.picture;
    const fill = document.createElement('div');
    fill.className = 'bar-fill';
    fill.style.width = Math.round((node.fill ?? 1) * 100) + '%';
    b.appendChild(fill);
    remember(node.path, { fill });
    return b;
  }

  function isBar(node) {
    return node.picture && (node.fill !== 1 || /bar|fill|health/i.test(node.picture));
  }

  function draw(node) {
    if (node.presses.length) {
      const b = document.createElement('button');
      b.type = 'button';
      b.className = 'game-button';
      b.dataset.path = node.path;
      b.dataset.name = node.name;
      b.dataset.press = node.presses.join('\n');
      b.title = node.presses.join('\n');
      if (node.picture && !node.text && !node.children.length) b.appendChild(tile(node));
      const label = document.createElement('span');
      label.className = 'label';
      label.textContent = allTexts(node).join(' ') || words(node.name);
      b.appendChild(label);
      remember(node.path, { label, button: b, texts: true, node });
      b.addEventListener('click', () => press(node.path));
      return b;
    }
    if (node.children.length) {
      const card = document.createElement('section');
      card.className = 'card depth-' + Math.min(node.depth, 4);
      card.dataset.path = node.path;
      card.dataset.name = node.name;
      const title = document.createElement('h2');
      title.className = 'card-title';
      title.textContent = words(node.name);
      card.appendChild(title);
      if (node.picture) card.appendChild(isBar(node) ? bar(node) : tile(node));
      if (node.text) card.appendChild(text(node));
      const body = document.createElement('div');
      body.className = 'card-body';
      for (const c of node.children) body.appendChild(draw(c));
      card.appendChild(body);
      return card;
    }
    const item = document.createElement('div');
    item.className = 'item';
    item.dataset.path = node.path;
    item.dataset.name = node.name;
    if (node.picture) item.appendChild(isBar(node) ? bar(node) : tile(node));
    if (node.text) item.appendChild(text(node));
    return item;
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

  function rebuild() {
    byPath = new Map();
    const roots = treeOf(screen.lines);
    const bar = findNode(roots, 'CurrencyBar');
    currencyEl.replaceChildren();
    if (bar) {
      for (const c of bar.children) currencyEl.appendChild(draw(c));
      bar.drawnElsewhere = true;
    }
    const pruned = (nodes) => nodes.filter((n) => !n.drawnElsewhere).map((n) => ({ ...n, children: pruned(n.children) }));
    screenEl.replaceChildren(...pruned(roots).map(draw));
    currencyEl.hidden = !bar;
  }

  function refresh() {
    const tree = treeOf(screen.lines);
    const walk = (nodes) => {
      for (const n of nodes) {
        const parts = byPath.get(n.path);
        if (parts) {
          if (parts.text && parts.text.textContent !== n.text) parts.text.textContent = n.text;
          if (parts.label) {
            const want = allTexts(n).join(' ') || words(n.name);
            if (parts.label.textContent !== want) parts.label.textContent = want;
          }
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
    game.press(path);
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
    level = JSON.parse(game.level());
    if (levelEl.hidden === level.inLevel) levelEl.hidden = !level.inLevel;
    attachLevel();
    if (window.campaignLevel) window.campaignLevel.frame(level, JSON.parse(game.sounds()));
  }

  function frame(now) {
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
        press: Module.cwrap('campaign_press', 'number', ['string']),
        level: Module.cwrap('campaign_level', 'string', []),
        shoot: Module.cwrap('campaign_shoot', 'number', ['number', 'number']),
        answerVideo: Module.cwrap('campaign_answer_video', null, ['number']),
        sounds: Module.cwrap('campaign_sounds', 'string', []),
        look: Module.cwrap('campaign_look', 'number', ['number', 'number']),
        stick: Module.cwrap('campaign_stick', null, ['number', 'number']),
        turnTo: Module.cwrap('campaign_turn_to', 'number', ['number', 'number']),
      };
      // The page speaks the language the game chose from the browser's (Chinese for zh-*).
      document.documentElement.lang = /^zh/i.test(navigator.language || '') ? 'zh' : 'en';
      game.start();
      $('loading').remove();
      document.body.dataset.ready = 'true';
      render();
      requestAnimationFrame(frame);
    },
  };
})();
