'use strict';
// The page of the game: each animation frame runs the frames that are due in the game
// (WebAssembly, campaign.js), then draws the screen model: the currency bar on top, each shown
// panel as a card with its texts, pictures as labelled tiles, fills as bars, buttons as real
// buttons (data-press holds the prompt's press lines of their handlers), and in a mission the
// level from above on a canvas. The game reaches the page through window.campaignPage.
(function () {
  const $ = (id) => document.getElementById(id);
  const screenEl = $('screen');
  const currencyEl = $('currency');
  const levelEl = $('level');
  const canvas = $('level-canvas');
  const ctx = canvas.getContext('2d');

  let game = null;            // the exported functions, once the runtime is up
  let lastTime = null;
  let structure = '';         // what the drawn screen is made of; redrawn whole only when it changes
  let byPath = new Map();     // path -> the elements that show that line's text, picture and fill
  let screen = { scene: '', paused: false, lines: [] };
  let level = { inLevel: false, enemies: [] };
  let mouse = null;           // the pointer over the canvas, for the crosshair
  let shapes = [];            // the enemies as drawn: {id, x, y, r, headX, headY, headR, dead}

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
        press: Module.cwrap('campaign_press', 'number', ['string']),
        level: Module.cwrap('campaign_level', 'string', []),
        shoot: Module.cwrap('campaign_shoot', 'number', ['number', 'number']),
        answerVideo: Module.cwrap('campaign_answer_video', null, ['number']),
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
