'use strict';
// The page of the game: each animation frame runs the frames that are due in the game
// (WebAssembly, campaign.js), then draws the screen model: the currency bar on top, each shown
// panel as a card under its title, pictures as the page's own drawings (icons.js), fills as bars,
// buttons as real buttons (data-press holds the prompt's press lines of their handlers), and in a
// mission the level from above on a canvas. The page's own words come from i18n.js. The game
// reaches the page through window.campaignPage.
(function () {
  const $ = (id) => document.getElementById(id);
  const screenEl = $('screen');
  const currencyEl = $('currency');
  const levelEl = $('level');
  const canvas = $('level-canvas');
  const ctx = canvas.getContext('2d');
  const { t, panelTitle } = window.campaignI18n;
  const icons = window.campaignIcons;
  window.campaignI18n.translatePage();

  let game = null;            // the exported functions, once the runtime is up
  let lastTime = null;
  let structure = '';         // what the drawn screen is made of; redrawn whole only when it changes
  let byPath = new Map();     // path -> the elements that show that line's text, picture and fill
  let screen = { scene: '', paused: false, lines: [] };
  let level = { inLevel: false, enemies: [] };
  let mouse = null;           // the pointer over the canvas, for the crosshair
  let shapes = [];            // the enemies as drawn: {id, x, y, r, headX, headY, headR, dead}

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

  function profileMessage(text) {
    const box = $('profile-message');
    box.textContent = text;
    box.hidden = false;
  }

  window.campaignPage = {
    notice, askVideo, profileMessage,
    // For tests and tools: the enemies where the canvas draws them, in its CSS pixels.
    enemiesOnCanvas: () => shapes.map((s) => ({ ...s })),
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

  // ---- the level from above -----------------------------------------------------------------

  function drawLevel() {
    const w = canvas.clientWidth || canvas.width;
    const h = canvas.clientHeight || canvas.height;
    if (canvas.width !== w || canvas.height !== h) { canvas.width = w; canvas.height = h; }
    ctx.fillStyle = '#3d4a35';
    ctx.fillRect(0, 0, w, h);
    ctx.strokeStyle = 'rgba(255,255,255,0.06)';
    for (let x = 0; x < w; x += 40) { ctx.beginPath(); ctx.moveTo(x, 0); ctx.lineTo(x, h); ctx.stroke(); }
    for (let y = 0; y < h; y += 40) { ctx.beginPath(); ctx.moveTo(0, y); ctx.lineTo(w, y); ctx.stroke(); }
    const points = level.enemies.map((e) => [e.x, e.z]);
    if (level.player) points.push([level.player.x, level.player.z]);
    shapes = [];
    if (!points.length) return;
    let minX = Math.min(...points.map((p) => p[0])), maxX = Math.max(...points.map((p) => p[0]));
    let minZ = Math.min(...points.map((p) => p[1])), maxZ = Math.max(...points.map((p) => p[1]));
    const spanX = Math.max(maxX - minX, 10), spanZ = Math.max(maxZ - minZ, 10);
    const pad = 48;
    const scale = Math.min((w - 2 * pad) / spanX, (h - 2 * pad) / spanZ);
    const cx = (minX + maxX) / 2, cz = (minZ + maxZ) / 2;
    const toX = (x) => w / 2 + (x - cx) * scale;
    const toY = (z) => h / 2 - (z - cz) * scale;   // farther ahead is higher up
    const r = 14;
    for (const e of level.enemies) {
      const x = toX(e.x), y = toY(e.z);
      const shape = { id: e.id, x, y, r, headX: x, headY: y - r - 7, headR: 7, dead: e.dead };
      shapes.push(shape);
      ctx.fillStyle = e.dead ? '#6b6b6b' : '#b8322a';
      ctx.beginPath(); ctx.arc(x, y, r, 0, Math.PI * 2); ctx.fill();
      ctx.fillStyle = e.dead ? '#7d7d7d' : '#e0a17a';
      ctx.beginPath(); ctx.arc(shape.headX, shape.headY, shape.headR, 0, Math.PI * 2); ctx.fill();
      if (!e.dead) {
        ctx.fillStyle = '#222';
        ctx.fillRect(x - r, y + r + 4, 2 * r, 4);
        ctx.fillStyle = '#6fd66f';
        ctx.fillRect(x - r, y + r + 4, 2 * r * Math.max(0, e.hp / e.max), 4);
      } else {
        ctx.strokeStyle = '#222'; ctx.lineWidth = 3;
        ctx.beginPath(); ctx.moveTo(x - 8, y - 8); ctx.lineTo(x + 8, y + 8); ctx.moveTo(x + 8, y - 8); ctx.lineTo(x - 8, y + 8); ctx.stroke();
        ctx.lineWidth = 1;
      }
    }
    if (level.player) {
      const x = toX(level.player.x), y = toY(level.player.z);
      ctx.fillStyle = '#4aa3ff';
      ctx.beginPath(); ctx.moveTo(x, y - 14); ctx.lineTo(x - 11, y + 10); ctx.lineTo(x + 11, y + 10); ctx.closePath(); ctx.fill();
      if (level.player.zoomed) {
        ctx.strokeStyle = '#4aa3ff'; ctx.beginPath(); ctx.arc(x, y, 24, 0, Math.PI * 2); ctx.stroke();
      }
    }
    if (mouse) {
      ctx.strokeStyle = '#f4e04d'; ctx.lineWidth = 2;
      ctx.beginPath(); ctx.arc(mouse.x, mouse.y, 12, 0, Math.PI * 2);
      ctx.moveTo(mouse.x - 20, mouse.y); ctx.lineTo(mouse.x - 5, mouse.y);
      ctx.moveTo(mouse.x + 5, mouse.y); ctx.lineTo(mouse.x + 20, mouse.y);
      ctx.moveTo(mouse.x, mouse.y - 20); ctx.lineTo(mouse.x, mouse.y - 5);
      ctx.moveTo(mouse.x, mouse.y + 5); ctx.lineTo(mouse.x, mouse.y + 20);
      ctx.stroke(); ctx.lineWidth = 1;
    }
  }

  function canvasPoint(ev) {
    const box = canvas.getBoundingClientRect();
    return { x: ev.clientX - box.left, y: ev.clientY - box.top };
  }

  canvas.addEventListener('mousemove', (ev) => { mouse = canvasPoint(ev); });
  canvas.addEventListener('mouseleave', () => { mouse = null; });
  canvas.addEventListener('click', (ev) => {
    if (!game) return;
    const p = canvasPoint(ev);
    let best = null;
    for (const s of shapes) {
      if (s.dead) continue;
      const head = Math.hypot(p.x - s.headX, p.y - s.headY) <= s.headR + 2;
      const body = Math.hypot(p.x - s.x, p.y - s.y) <= s.r + 2;
      if (head || body) { best = { s, head }; if (head) break; }
    }
    if (best) game.shoot(best.s.id, best.head ? 1 : 0);
    else pressHandler('Player._FireButton');
    render();
  });

  document.addEventListener('keydown', (ev) => {
    if (!game || ev.target instanceof HTMLInputElement) return;
    const keys = { f: 'Player._FireButton', ' ': 'Player._FireButton', z: 'Player._ZoomButton', g: 'Player._GrenadeButton',
      h: 'GameManager._HealthKitButton', p: 'GameManager._PauseButton', escape: 'GameManager._PauseButton',
      w: 'Player._SwitchWeaponButton' };
    const handler = keys[ev.key.toLowerCase()];
    if (handler && screen.scene === 'Game') { ev.preventDefault(); pressHandler(handler); }
  });

  // ---- the frame loop -------------------------------------------------------------------------

  function render() {
    screen = JSON.parse(game.screen());
    const s = structureOf(screen);
    if (s !== structure) { structure = s; rebuild(); } else { refresh(); }
    document.body.dataset.scene = screen.scene;
    document.body.classList.toggle('paused', !!screen.paused);
    level = JSON.parse(game.level());
    levelEl.hidden = !level.inLevel;
    if (level.inLevel) drawLevel();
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
        press: Module.cwrap('campaign_press', 'string', ['string']),
        level: Module.cwrap('campaign_level', 'string', []),
        shoot: Module.cwrap('campaign_shoot', 'number', ['number', 'number']),
        answerVideo: Module.cwrap('campaign_answer_video', null, ['number']),
      };
      game.start();
      $('splash').remove();
      document.body.dataset.ready = 'true';
      render();
      requestAnimationFrame(frame);
    },
  };
})();
