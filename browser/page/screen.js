// The screen model drawn as the page's own elements, each line by its role: the currency bar in
// the header, each panel as a card under its title, pictures as the page's own drawings
// (icons.js), bars as fills, the prize wheel, buttons as real buttons (data-press holds the
// prompt's press lines of their handlers). A screen of the same structure is updated in place,
// and a screen drawn again keeps the buttons it still shows (a finger on one stays on it).
//
// Thumb buttons (those of a level) act when a finger lands, each finger on its own: a second
// finger presses while the first walks or looks, and no tap is lost after a drag. Other buttons
// act on click, so that a menu scrolls under the thumb without pressing what it passes.
import { t, titleOf } from './i18n.js';
import * as icons from './icons.js';
import {
  treeOf, words, labelOf, pictureNameOf, captionOf, titleLineOf, findByRole, structureOf, isPressable, isPicture,
  switchOn, tracksOf,
} from './screen-model.js';

export class ScreenView {
  // hooks: {press(path), thumbs() -> whether buttons act as a finger lands, held(node, down):
  // a finger came down on a button or left it}.
  constructor(screenEl, currencyEl, hooks) {
    this.screenEl = screenEl;
    this.currencyEl = currencyEl;
    this.hooks = hooks;
    this.kept = new Map();     // press lines and path -> the button drawn for them, while drawing again
    this.structure = '';
    this.byPath = new Map();   // path -> the elements that show that line's text, picture and fill
    this.scene = '';
  }

  // Draws the model: whole when its structure changed, else its texts, fills and turns.
  show(screen) {
    this.scene = screen.scene;
    const s = structureOf(screen);
    if (s !== this.structure) {
      this.structure = s;
      this.rebuild(treeOf(screen.lines));
    } else {
      this.refresh(treeOf(screen.lines));
    }
  }

  remember(path, parts) {
    this.byPath.set(path, Object.assign(this.byPath.get(path) || {}, parts));
  }

  tile(node) {
    const el = document.createElement('div');
    el.className = 'tile' + (/^star/i.test(node.picture || '') ? ' star' : '');
    el.dataset.picture = node.picture || node.name;
    const shape = icons.shapeOf(node.picture);
    const name = pictureNameOf(node);
    const size = { commando: 120, splash: 220, rifle: 72, sniper: 72 }[shape] || 32;
    if (shape) el.appendChild(icons.svg(shape, name, size));
    else if (name) el.textContent = name;
    if (node.angle) el.style.transform = 'rotate(' + (-node.angle) + 'deg)';
    el.dataset.path = node.path;
    this.remember(node.path, { tile: el });
    return el;
  }

  // The prize wheel: its sectors' texts ("45°: 5 Gold") label the slices; the pointer stands
  // still over the turning wheel.
  wheel(node) {
    const card = document.createElement('section');
    card.className = 'card wheel-card';
    card.dataset.path = node.path;
    card.dataset.name = node.name;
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
    card.appendChild(box);
    this.remember(node.path, { tile: turning });
    return card;
  }

  bar(node) {
    const b = document.createElement('div');
    b.className = 'bar';
    b.dataset.picture = node.picture;
    b.setAttribute('role', 'progressbar');
    b.setAttribute('aria-label', words(node.name));
    const fill = document.createElement('div');
    fill.className = 'bar-fill';
    fill.style.width = Math.round((node.fill ?? 1) * 100) + '%';
    b.appendChild(fill);
    this.remember(node.path, { fill, barBox: b });
    return b;
  }

  figure(node) {
    return node.role === 'bar' ? this.bar(node) : this.tile(node);
  }

  text(node) {
    const p = document.createElement('p');
    p.className = 'text';
    p.dataset.path = node.path;
    p.dataset.name = node.name;
    p.textContent = node.text;
    this.remember(node.path, { text: p });
    return p;
  }

  button(node) {
    const key = buttonKey(node);
    const old = this.kept.get(key);
    if (old) {
      this.kept.delete(key);
      old.inert = false;
      old.querySelector(':scope > .label').textContent = labelOf(node);
      showRefusal(old, node.refusal);
      this.remember(node.path, { label: old.querySelector(':scope > .label'), button: old, node });
      for (const tile of old.querySelectorAll(':scope > .tile')) if (tile.dataset.path) this.remember(tile.dataset.path, { tile });
      return old;
    }
    const b = document.createElement('button');
    b.type = 'button';
    b.className = 'game-button' + (node.role === 'action' ? ' main-action' : '');
    b.dataset.path = node.path;
    b.dataset.name = node.name;
    b.dataset.press = node.presses.join('\n');
    b.drawnKey = key;
    if (node.picture && !node.text && !node.children.length) b.appendChild(this.tile(node));
    for (const c of node.children) if (c.picture && !isPressable(c)) b.appendChild(this.tile(c));
    const label = document.createElement('span');
    label.className = 'label';
    label.textContent = labelOf(node);
    b.appendChild(label);
    if (node.role === 'switch') {
      const on = switchOn(node);
      b.classList.add('switch');
      b.setAttribute('role', 'switch');
      b.setAttribute('aria-checked', String(on));
      const state = document.createElement('span');
      state.className = 'switch-state';
      state.setAttribute('aria-hidden', 'true');
      state.textContent = t(on ? 'on' : 'off');
      b.appendChild(state);
    }
    showRefusal(b, node.refusal);
    this.remember(node.path, { label, button: b, node });
    this.actions(b, node.path);
    return b;
  }

  actions(b, path) {
    let pressedAt = -Infinity;   // when a landing finger last pressed it
    const fingers = new Set();
    b.addEventListener('pointerdown', (ev) => {
      if (!this.hooks.thumbs() || (ev.pointerType === 'mouse' && ev.button !== 0)) return;
      ev.preventDefault();
      b.setPointerCapture?.(ev.pointerId);
      fingers.add(ev.pointerId);
      pressedAt = performance.now();
      this.hooks.press(path);
      this.hooks.held(path, true);
    });
    const lift = (ev) => {
      if (!fingers.delete(ev.pointerId)) return;
      if (!fingers.size) this.hooks.held(path, false);
    };
    for (const type of ['pointerup', 'pointercancel', 'lostpointercapture']) b.addEventListener(type, lift);
    // Where buttons act as a finger lands, a click from a pointer is that same touch (or lands on
    // what a press just put under it); a click from the keyboard presses.
    b.addEventListener('click', (ev) => {
      if (ev.detail > 0 && (this.hooks.thumbs() || performance.now() - pressedAt < 1500)) return;
      this.hooks.press(path);
    });
  }

  card(node) {
    const card = document.createElement('section');
    card.className = 'card depth-' + Math.min(node.depth, 4) + (node.role === 'overlay' ? ' overlay' : '');
    card.dataset.path = node.path;
    card.dataset.name = node.name;
    const titleLine = titleLineOf(node);
    const titleText = titleLine ? titleLine.text : titleOf(node.titleKey);
    if (titleText && node.depth > 1) {
      const title = document.createElement('h2');
      title.className = 'card-title';
      title.textContent = titleText;
      if (titleLine) {
        title.dataset.path = titleLine.path;
        title.dataset.name = titleLine.name;
        this.remember(titleLine.path, { text: title });
      }
      card.appendChild(title);
      card.setAttribute('aria-label', titleText);
    }
    if (node.picture) card.appendChild(this.figure(node));
    if (node.text && !isPicture(node)) card.appendChild(this.text(node));
    const body = document.createElement('div');
    body.className = 'card-body';
    for (const c of tracksOf(node.children.filter((n) => n !== titleLine))) {
      if (c.track) body.appendChild(this.track(c));
      else if (c.row) body.appendChild(this.row(c.row));
      else body.appendChild(this.draw(c));
    }
    card.appendChild(body);
    return card;
  }

  // A bar on one row with its label before it.
  track({ label, bar }) {
    const row = document.createElement('div');
    row.className = 'track';
    row.dataset.path = bar.path;
    row.append(this.draw(label), this.draw(bar));
    return row;
  }

  // Pictures of one kind side by side.
  row(nodes) {
    const row = document.createElement('div');
    row.className = 'picture-row';
    row.append(...nodes.map((n) => this.draw(n)));
    return row;
  }

  item(node) {
    const item = document.createElement('div');
    item.className = 'item';
    item.dataset.path = node.path;
    item.dataset.name = node.name;
    if (node.role) item.dataset.role = node.role;
    if (node.picture) item.appendChild(this.figure(node));
    if (node.text && !isPicture(node)) item.appendChild(this.text(node));
    const caption = isPicture(node) ? captionOf(node) : '';
    if (caption) {
      const p = document.createElement('p');
      p.className = 'text picture-caption';
      p.textContent = caption;
      item.appendChild(p);
    }
    return item;
  }

  draw(node) {
    if (isPressable(node)) return this.button(node);
    if (node.role === 'wheel') return this.wheel(node);
    if (node.children.length) return this.card(node);
    return this.item(node);
  }

  rebuild(roots) {
    this.kept = new Map();
    for (const parts of this.byPath.values()) if (parts.button) this.kept.set(parts.button.drawnKey, parts.button);
    this.byPath = new Map();
    const bar = findByRole(roots, 'currency');
    this.currencyEl.replaceChildren(...(bar ? bar.children.map((c) => this.draw(c)) : []));
    const pruned = (nodes) => nodes.filter((n) => n !== bar).map((n) => ({ ...n, children: pruned(n.children) }));
    this.screenEl.replaceChildren(...pruned(roots).map((n) => this.draw(n)));
    this.currencyEl.hidden = !bar;
    this.kept = new Map();
    this.overlay();
    this.headings();
  }

  // A panel shown over the screen: a backdrop under it, and what it covers inert until it closes.
  overlay() {
    const over = [...this.screenEl.querySelectorAll('.card.overlay')].pop();
    this.currencyEl.inert = !!over;
    if (!over) return;
    const backdrop = document.createElement('div');
    backdrop.className = 'backdrop';
    backdrop.setAttribute('aria-hidden', 'true');
    this.screenEl.appendChild(backdrop);
    for (let el = over; el && el !== this.screenEl; el = el.parentElement)
      for (const sibling of el.parentElement.children) if (sibling !== el && sibling !== backdrop) sibling.inert = true;
    over.setAttribute('role', 'dialog');
    over.setAttribute('aria-modal', 'true');
  }

  refresh(roots) {
    const walk = (nodes) => {
      for (const n of nodes) {
        const parts = this.byPath.get(n.path);
        if (parts) {
          if (parts.text && parts.text.textContent !== n.text) parts.text.textContent = n.text;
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
    walk(roots);
  }

  // One h1 a screen: the title of the panel drawn last (an open shop over the menu, a pause
  // panel over the HUD), or the page's own title when no panel has one.
  headings() {
    const titles = [...this.screenEl.querySelectorAll('.card-title')];
    let h1 = this.screenEl.querySelector('h1.screen-title');
    const ownTitle = (el) => el.closest('.depth-2')?.querySelector('.card-title') === el;
    const top = titles.filter(ownTitle).pop();
    for (const el of titles) {
      const level = el === top ? 'H1' : (ownTitle(el) ? 'H2' : 'H3');
      if (el.tagName === level) continue;
      const h = document.createElement(level);
      for (const a of el.attributes) h.setAttribute(a.name, a.value);
      h.textContent = el.textContent;
      el.replaceWith(h);
      const path = h.dataset.path;
      if (path && this.byPath.get(path)) this.byPath.get(path).text = h;
    }
    if (!top) {
      if (!h1) {
        h1 = document.createElement('h1');
        h1.className = 'screen-title visually-hidden';
        this.screenEl.prepend(h1);
      }
      h1.textContent = this.scene === 'Game' ? t('hud') : t('pageTitle');
    }
  }

  dispose() {
    this.screenEl.replaceChildren();
    this.currencyEl.replaceChildren();
    this.byPath = new Map();
    this.structure = '';
  }
}

// What a drawn button is made of: a button drawn again for the same key is the same button.
function buttonKey(node) {
  return [node.path, node.presses.join('\n'), node.picture || '', ...node.children.map((c) => c.path + '@' + (c.picture || '') +
    (isPressable(c) ? '!' : ''))].join('|');
}

function showRefusal(b, refusal) {
  b.classList.toggle('cannot', !!refusal);
  if (refusal) b.dataset.refusal = refusal; else delete b.dataset.refusal;
}
