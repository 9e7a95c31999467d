// The screen model as the game sends it (a list of lines, each with its depth, path, name, text,
// presses, picture and role) read as the page draws it: a tree, each line's label, the picture a
// line shows, and what the drawn screen is made of. Pure functions of the model, nothing drawn.

// The lines as a tree: each line under the nearest line before it of a smaller depth.
export function treeOf(lines) {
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

// An object's name as words ("CashShopButton" -> "Cash Shop Button"), for a line with no text.
export function words(name) {
  return name.replace(/([a-z0-9])([A-Z])/g, '$1 $2').replace(/[_#]+/g, ' ').trim();
}

export const isPressable = (node) => node.presses.length > 0;
export const isPicture = (node) => node.role === 'picture';

// The texts a node shows, its own first, then those of the lines under it that are neither
// buttons of their own nor pictures (whose texts name the picture).
export function shownTexts(node) {
  const out = node.text && !isPicture(node) ? [node.text] : [];
  for (const c of node.children) if (!isPressable(c)) out.push(...shownTexts(c));
  return out;
}

// What a button reads: its texts, else its name as words; a switch its own text alone (the lines
// under it say it is off, which the page shows as the switch's state).
export function labelOf(node) {
  if (node.role === 'switch') return node.text || words(node.name);
  return shownTexts(node).join(' ') || words(node.name);
}

// A switch is on unless a line under it shows.
export function switchOn(node) {
  return !node.children.length;
}

// The lines of a panel as the page lays them out: a bar with the plain text just before it (its
// label) make one track, so that each label stands on its own bar's row; pictures of one kind
// side by side (a mission's stars) make one row.
export function tracksOf(children) {
  const out = [];
  for (const c of children) {
    const before = out[out.length - 1];
    const plainText = before && !before.track && !before.row && !before.presses.length && !before.children.length && !before.role &&
      before.text;
    const sameKind = (n) => n && !n.track && !n.row && !n.children.length && !n.presses.length && isPicture(n) && n.picture === c.picture;
    if (c.role === 'bar' && plainText) out[out.length - 1] = { track: true, label: before, bar: c };
    else if (isPicture(c) && !c.children.length && before && before.row && sameKind(before.row[0])) before.row.push(c);
    else if (isPicture(c) && !c.children.length && sameKind(before)) out[out.length - 1] = { row: [before, c] };
    else out.push(c);
  }
  return out;
}

// The name a picture goes by for a reader: a star (shown once earned) is a filled star; a picture
// with a text ("[Commando in combat gear]", "Cash") goes by that text, its brackets left out.
export function pictureNameOf(node) {
  const picture = node.picture || '';
  if (/^star/i.test(picture)) return '★';
  const text = node.text || '';
  const bracketed = /^\[(.*)\]$/s.exec(text);
  return bracketed ? bracketed[1] : text;
}

// A picture keeps its name under the drawing when that name is the picture's own (a weapon's
// "[MP5]" standing for the picture "MP5").
export function captionOf(node) {
  const name = pictureNameOf(node);
  return name && name === node.picture ? name : '';
}

// The line that titles a panel: a child marked as the title, with a text.
export function titleLineOf(node) {
  return node.children.find((c) => c.role === 'title' && c.text && !isPressable(c)) || null;
}

// The first node of that role, depth first.
export function findByRole(roots, role) {
  for (const r of roots) {
    if (r.role === role) return r;
    const inner = findByRole(r.children, role);
    if (inner) return inner;
  }
  return null;
}

// What the drawn screen is made of: two models of one structure differ only in texts, fills and
// turns, which the page updates in place; any other change draws the screen again.
export function structureOf(screen) {
  return screen.scene + '|' + screen.lines.map((l) => l.path + '=' + l.presses.join(',') + (l.picture ? '@' + l.picture : '') +
    (l.role ? ':' + l.role : '') + (l.text ? '' : '-')).join('|');
}
