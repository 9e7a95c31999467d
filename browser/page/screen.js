// The screen model drawn as the page's own elements, each line by its role: the currency bar in
// the header, each panel as a card under its title, pictures as the page's own drawings
// (icons.js), bars as fills, the prize wheel, buttons as real buttons (data-press holds the
// prompt's press lines of their handlers). A screen of the same structure is updated in place.
import { t, titleOf } from './i18n.js';
import * as icons from './icons.js';
import {
  treeOf, words, labelOf, pictureNameOf, captionOf, titleLineOf, findByRole, structureOf, isPressable, isPicture,
} from './screen-model.js';

export class ScreenView {
  // press(path): the page presses the button shown at that path.
  constructor(screenEl, currencyEl, press) {
    this.screenEl = screenEl;
    this.currencyEl = currencyEl;
    this.press = press;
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
    if (shape) el.appendChild(icons.svg(shape, name, /commando/.test(shape) ? 120 : (/rifle|sniper/.test(shape) ? 72 : 32)));
    else if (name) el.textContent = name;
    if (node.angle) el.style.transform = 'rotate(' + (-node.angle) + 'deg)';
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
    const b = document.createElement('button');
    b.type = 'button';
    b.className = 'game-button' + (node.role === 'action' ? ' main-action' : '');
    b.dataset.path = node.path;
    b.dataset.name = node.name;
    b.dataset.press = node.presses.join('\n');
    if (node.picture && !node.text && !node.children.length) b.appendChild(this.tile(node));
    for (const c of node.children) if (c.picture && !isPressable(c)) b.appendChild(this.tile(c));
    const label = document.createElement('span');
    label.className = 'label';
    label.textContent = labelOf(node);
    b.appendChild(label);
    showRefusal(b, node.refusal);
    this.remember(node.path, { label, button: b, node });
    b.addEventListener('click', () => this.press(node.path));
    return b;
  }

  card(node) {
    const card = document.createElement('section');
    card.className = 'card depth-' + Math.min(node.depth, 4);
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
    for (const c of node.children) if (c !== titleLine) body.appendChild(this.draw(c));
    card.appendChild(body);
    return card;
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
    this.byPath = new Map();
    const bar = findByRole(roots, 'currency');
    this.currencyEl.replaceChildren(...(bar ? bar.children.map((c) => this.draw(c)) : []));
    const pruned = (nodes) => nodes.filter((n) => n !== bar).map((n) => ({ ...n, children: pruned(n.children) }));
    this.screenEl.replaceChildren(...pruned(roots).map((n) => this.draw(n)));
    this.currencyEl.hidden = !bar;
    this.headings();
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

function showRefusal(b, refusal) {
  b.classList.toggle('cannot', !!refusal);
  if (refusal) b.dataset.refusal = refusal; else delete b.dataset.refusal;
}
