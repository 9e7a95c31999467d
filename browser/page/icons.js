// The game's pictures, drawn by the page as small SVGs of its own (nothing is downloaded): the
// currencies, stars, locks, the prizes, the weapons by class, the commando, and the prize wheel.
const NS = 'http://www.w3.org/2000/svg';
const shapes = {
  cash: '<rect x="3" y="9" width="34" height="22" rx="3" fill="#3f8f46" stroke="#d7f0c2" stroke-width="2"/>' +
    '<circle cx="20" cy="20" r="6" fill="none" stroke="#d7f0c2" stroke-width="2"/><text x="20" y="24" font-size="10" text-anchor="middle" fill="#d7f0c2" font-weight="700">$</text>',
  gold: '<ellipse cx="20" cy="27" rx="15" ry="6" fill="#b8860b"/><ellipse cx="20" cy="22" rx="15" ry="6" fill="#e8c440" stroke="#7a5a00" stroke-width="1.5"/>' +
    '<ellipse cx="20" cy="15" rx="11" ry="4.5" fill="#f5d96b" stroke="#7a5a00" stroke-width="1.5"/>',
  energy: '<path d="M23 3 L8 23 H18 L15 37 L32 15 H22 Z" fill="#f2c230" stroke="#6b4e00" stroke-width="1.5" stroke-linejoin="round"/>',
  grenade: '<ellipse cx="19" cy="24" rx="11" ry="12" fill="#55703a" stroke="#1d2419" stroke-width="2"/>' +
    '<rect x="15" y="8" width="9" height="6" fill="#888"/><path d="M24 10 q8 -4 8 6" fill="none" stroke="#bbb" stroke-width="2"/>' +
    '<path d="M10 24 H28 M19 13 V35" stroke="#1d2419" stroke-width="1.5"/>',
  health: '<rect x="5" y="9" width="30" height="24" rx="4" fill="#eeeeee" stroke="#7a1f1f" stroke-width="2"/><path d="M20 13 V29 M12 21 H28" stroke="#c0262b" stroke-width="5"/>',
  star: '<path d="M20 3 L25 15 L38 15 L27.5 23 L31.5 36 L20 28 L8.5 36 L12.5 23 L2 15 L15 15 Z" fill="#f2c230" stroke="#6b4e00" stroke-width="1.5" stroke-linejoin="round"/>',
  starEmpty: '<path d="M20 3 L25 15 L38 15 L27.5 23 L31.5 36 L20 28 L8.5 36 L12.5 23 L2 15 L15 15 Z" fill="none" stroke="#c9b76a" stroke-width="2" stroke-linejoin="round"/>',
  lock: '<path d="M12 18 V12 a8 8 0 0 1 16 0 V18" fill="none" stroke="#d9d9d9" stroke-width="4"/><rect x="8" y="18" width="24" height="18" rx="3" fill="#c9a227" stroke="#5b4500" stroke-width="1.5"/><circle cx="20" cy="26" r="3" fill="#3a2d00"/>',
  tick: '<circle cx="20" cy="20" r="16" fill="#3f8f46"/><path d="M11 20 L18 27 L30 13" fill="none" stroke="#fff" stroke-width="4" stroke-linecap="round"/>',
  rifle: '<path d="M2 17 H28 L30 14 H37 V19 H30 L28 22 H20 L18 30 H13 L15 22 H9 L6 27 H2 Z" fill="#2c2f28" stroke="#b7c2a2" stroke-width="1.2" stroke-linejoin="round"/>',
  sniper: '<path d="M1 20 H30 V18 H39 V21 H30 L28 23 H17 L15 29 H11 L12 23 H6 L3 27 H1 Z" fill="#2c2f28" stroke="#b7c2a2" stroke-width="1.2"/><rect x="14" y="13" width="12" height="4" rx="2" fill="#2c2f28" stroke="#b7c2a2" stroke-width="1.2"/>',
  crosshair: '<circle cx="20" cy="20" r="11" fill="none" stroke="#f4e04d" stroke-width="2"/><path d="M20 2 V12 M20 28 V38 M2 20 H12 M28 20 H38" stroke="#f4e04d" stroke-width="2"/>',
  commando: '<circle cx="20" cy="9" r="6" fill="#d9a27c"/><path d="M12 8 a8 7 0 0 1 16 0 Z" fill="#4b5a2a"/>' +
    '<path d="M9 38 L11 18 Q20 14 29 18 L31 38 Z" fill="#5d6b35" stroke="#2b3119" stroke-width="1"/><path d="M14 20 L26 30" stroke="#2b3119" stroke-width="3"/>' +
    '<path d="M4 28 H30 L32 25 H36 V29 H24 L22 33 H18" fill="#222" />',
  // The game's splash: a soldier's silhouette against a dusk sky over a line of hills.
  splash: '<defs><linearGradient id="splash-sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#2c3a1f"/><stop offset="1" stop-color="#d98a4a"/></linearGradient></defs>' +
    '<rect x="0" y="0" width="40" height="40" rx="3" fill="url(#splash-sky)"/><circle cx="29" cy="22" r="5" fill="#f5d96b" opacity=".85"/>' +
    '<path d="M0 32 Q8 27 16 30 T32 29 T40 30 V40 H0 Z" fill="#1d2419"/>' +
    '<circle cx="14" cy="17" r="2.6" fill="#11160e"/><path d="M10.5 35 L11.5 21.5 Q14 20 16.5 21.5 L17.5 35 Z" fill="#11160e"/>' +
    '<path d="M12 23 L25 19 L25.6 20.4 L13 25 Z" fill="#11160e"/>',
  promo: '<rect x="2" y="6" width="36" height="28" rx="4" fill="#7a2f1f"/><path d="M8 28 L16 16 L22 24 L26 19 L33 28 Z" fill="#e8d36a"/><circle cx="29" cy="12" r="3" fill="#e8d36a"/>',
};

// The picture names of the game's images, and the names of objects the page draws a picture for.
const weapons = { MP5: 'rifle', AK47: 'rifle', M4: 'rifle', C46: 'rifle', MK16: 'rifle',
  AS50: 'sniper', M24: 'sniper', AWP: 'sniper', L96: 'sniper', DSR1: 'sniper', BARRETT: 'sniper' };
export function shapeOf(picture) {
  const p = (picture || '').toLowerCase();
  // A star shows only once earned (the end panel's and the level list's alike): drawn filled.
  if (/^star/.test(p)) return 'star';
  if (/cash/.test(p)) return 'cash';
  if (/gold/.test(p)) return 'gold';
  if (/energy/.test(p)) return 'energy';
  if (/grenade/.test(p)) return 'grenade';
  if (/health/.test(p)) return 'health';
  if (/lock/.test(p)) return 'lock';
  if (/tick|received/.test(p)) return 'tick';
  if (/crosshair/.test(p)) return 'crosshair';
  if (/commando|character/.test(p)) return 'commando';
  if (/promo/.test(p)) return 'promo';
  if (/splash|loading_artwork/.test(p)) return 'splash';
  const weapon = /^(?:primary-|secondary-)?([a-z0-9]+?)(?:_model)?$/.exec(p);
  if (weapon) {
    const w = weapon[1].toUpperCase();
    if (weapons[w]) return weapons[w];
    if (/^(primary|secondary)-/.test(p)) return p.startsWith('primary') ? 'rifle' : 'sniper';
  }
  return null;
}

// An <svg> of that shape; a name makes it an image with that accessible name, none hides it.
export function svg(shape, name, size) {
  const el = document.createElementNS(NS, 'svg');
  el.setAttribute('viewBox', '0 0 40 40');
  el.setAttribute('width', size || 32);
  el.setAttribute('height', size || 32);
  el.setAttribute('class', 'icon icon-' + shape);
  el.innerHTML = shapes[shape];
  if (name) { el.setAttribute('role', 'img'); el.setAttribute('aria-label', name); } else el.setAttribute('aria-hidden', 'true');
  return el;
}

// The wheel's sectors as slices, sector i centred i × 45° clockwise from the top: turned by
// the game's own angle (counter-clockwise), the sector the game rests on sits under the pointer.
const sectorColours = ['#8c2a22', '#6b5a10', '#24507f', '#3e5a24'];
export function wheel(labels, name) {
  const el = document.createElementNS(NS, 'svg');
  el.setAttribute('viewBox', '-100 -100 200 200');
  el.setAttribute('class', 'wheel');
  el.setAttribute('role', 'img');
  el.setAttribute('aria-label', name);
  const n = labels.length || 1;
  const step = 360 / n;
  let inner = '';
  labels.forEach((label, i) => {
    const a0 = (i * step - step / 2) * Math.PI / 180, a1 = (i * step + step / 2) * Math.PI / 180;
    const p = (a, r) => (r * Math.sin(a)).toFixed(2) + ' ' + (-r * Math.cos(a)).toFixed(2);
    inner += '<g data-sector="' + i + '"><path d="M0 0 L' + p(a0, 96) + ' A96 96 0 0 1 ' + p(a1, 96) + ' Z" fill="' +
      sectorColours[i % sectorColours.length] + '" stroke="#11160e" stroke-width="2"/>' +
      '<text transform="rotate(' + i * step + ') translate(0 -70)" text-anchor="middle" font-size="14" font-weight="700" fill="#ffffff">' +
      lines(label) + '</text></g>';
  });
  inner += '<circle r="14" fill="#e8d36a" stroke="#11160e" stroke-width="3"/>';
  el.innerHTML = inner;
  return el;
}

// "200 Cash" on two lines, the amount outside, so that it fits its slice.
function lines(label) {
  const words = String(label).split(' ');
  const first = words.shift();
  return '<tspan x="0" dy="0">' + escape(first) + '</tspan>' +
    (words.length ? '<tspan x="0" dy="16">' + escape(words.join(' ')) + '</tspan>' : '');
}

function escape(s) {
  return String(s).replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' }[c]));
}

