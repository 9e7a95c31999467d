// The profile's texts in IndexedDB, where a write the browser reports complete with durability
// 'strict' is on disk and survives the browser being killed (localStorage reaches the disk only
// seconds later). The game reads a copy in memory, at once; every write is handed to IndexedDB in
// its own transaction the moment the game makes it, so a tab closed right after a press keeps it.
//
// Each text is stored under [name, epoch], the epoch being the tab's own, larger than any before
// it: a tab that took the profile over starts a new epoch, and a tab that did not hear of it yet
// writes under its old one, which no reader takes any more. Readers take each name's text of the
// highest epoch.
const DB_NAME = 'campaign';
const STORE = 'texts';
const HOLDER = '\u0000holder';  // a record of the tab's epoch alone; no game key starts so
const MOST_IN_FLIGHT = 4;       // more writes while these are unfinished wait for one to finish
const RETRY_MS = 1000;

const texts = new Map();        // name -> the text the game last wrote
const versions = new Map();     // name -> the number of its last write
const durable = new Map();      // name -> the number of its last write the browser made durable
const moved = new Set();        // localStorage keys read once, removed when durable in IndexedDB
const waiting = [];             // settled() calls waiting for every write to be durable
let db = null;
let epoch = 0;
let failure = '';               // why the latest finished transaction failed, '' if it did not
let refused = '';               // why nothing is handed over any more ('' while the tab holds the profile)
let inFlight = 0;
let more = false;               // writes waited for a transaction to finish
let retryTimer = 0;
let writeCount = 0;

function why(error) {
  if (error && error.name === 'QuotaExceededError') return "the browser's storage is full";
  return "the browser's storage refused the profile (" + (error ? error.name + ': ' + error.message : 'aborted') + ')';
}

function request(r) {
  return new Promise((resolve, reject) => { r.onsuccess = () => resolve(r.result); r.onerror = () => reject(r.error); });
}

function finished(tx) {
  return new Promise((resolve, reject) => {
    tx.oncomplete = () => resolve();
    tx.onabort = () => reject(tx.error);
    tx.onerror = (ev) => ev.preventDefault();  // the abort that follows says it
  });
}

function openDatabase() {
  return new Promise((resolve, reject) => {
    const open = indexedDB.open(DB_NAME, 1);
    open.onupgradeneeded = () => open.result.createObjectStore(STORE);
    open.onsuccess = () => resolve(open.result);
    open.onerror = () => reject(open.error);
    open.onblocked = () => reject(new Error('another tab holds an older database open'));
  });
}

const unsaved = () => [...texts.keys()].filter((name) => (durable.get(name) || 0) < versions.get(name));

function settle() {
  if (inFlight) return;
  const all = !unsaved().length;
  if (!all && !failure && db && !refused) return;
  while (waiting.length) waiting.shift()(all);
}

// One transaction with every text not yet durable: a copy kept aside is written again with the
// profile written over it until both are durable, so neither is ever durable without the other.
function hand(force) {
  if (!db || refused) return;
  const names = unsaved();
  if (!names.length) return;
  if (!force && (inFlight >= MOST_IN_FLIGHT || (failure && inFlight))) { more = true; return; }
  let tx;
  try {
    tx = db.transaction(STORE, 'readwrite', { durability: 'strict' });
    const store = tx.objectStore(STORE);
    for (const name of names) store.put(texts.get(name), [name, epoch]);
    if (tx.commit) tx.commit();  // sent at once, not when this task ends
  } catch (error) {
    failure = why(error);
    retryLater();
    return;
  }
  const held = names.map((name) => [name, versions.get(name)]);
  inFlight += 1;
  finished(tx).then(() => {
    for (const [name, version] of held) if ((durable.get(name) || 0) < version) durable.set(name, version);
    for (const key of moved) {
      if (!unsaved().includes(key)) { try { localStorage.removeItem(key); } catch (e) { /* kept there too */ } moved.delete(key); }
    }
    failure = '';
  }, (error) => {
    failure = why(error);
    retryLater();
  }).finally(() => {
    inFlight -= 1;
    if (more) { more = false; hand(false); }
    settle();
  });
}

function retryLater() {
  if (retryTimer) return;
  retryTimer = setTimeout(() => { retryTimer = 0; hand(false); }, RETRY_MS);
}

function keep(name, text) {
  texts.set(name, text);
  writeCount += 1;
  versions.set(name, writeCount);
}

// Reads what is stored (the texts of the highest epoch, or, the first time, the profile's keys
// of localStorage, moved over), then takes a new epoch: one transaction writes every text under
// it and removes the older ones. Its outcome is the first the game hears: a storage that is
// full says so before the game starts.
export async function openStorage(prefix) {
  try {
    db = await openDatabase();
  } catch (error) {
    failure = "the browser's storage cannot be opened (" + (error.name || '') + ': ' + error.message + ')';
    readLocalStorage(prefix);
    return;
  }
  const tx = db.transaction(STORE, 'readwrite', { durability: 'strict' });
  const store = tx.objectStore(STORE);
  const done = finished(tx);
  try {
    const [keys, values] = await Promise.all([request(store.getAllKeys()), request(store.getAll())]);
    let latest = 0;
    const found = new Map();
    keys.forEach((key, i) => {
      latest = Math.max(latest, key[1]);
      if (key[0] !== HOLDER) found.set(key[0], values[i]);  // keys are sorted: the last epoch wins
    });
    epoch = Math.max(latest + 1, Date.now());
    for (const [name, text] of found) keep(name, text);
    if (!found.has(prefix)) readLocalStorage(prefix);
    store.put(epoch, [HOLDER, epoch]);
    for (const name of [...texts.keys(), HOLDER]) {
      if (name !== HOLDER) store.put(texts.get(name), [name, epoch]);
      store.delete(IDBKeyRange.bound([name, -Infinity], [name, epoch], false, true));
    }
    await done;
    for (const name of texts.keys()) durable.set(name, versions.get(name));
    for (const key of moved) { try { localStorage.removeItem(key); } catch (e) { /* kept there too */ } }
    moved.clear();
  } catch (error) {
    try { tx.abort(); } catch (e) { /* it ended already */ }
    await done.catch(() => {});
    failure = why(error);
    if (!texts.size) readLocalStorage(prefix);
    retryLater();
  }
}

// The profile's keys as an earlier page kept them, each the first time it is not in IndexedDB.
function readLocalStorage(prefix) {
  try {
    for (let i = 0; i < localStorage.length; i++) {
      const key = localStorage.key(i);
      if ((key === prefix || key.startsWith(prefix + '.')) && !texts.has(key)) {
        keep(key, localStorage.getItem(key));
        moved.add(key);
      }
    }
  } catch (e) { /* no localStorage: nothing to move */ }
}

// UTF-8 as the game reads it; a lone surrogate (which a text the game wrote never holds) is
// encoded as its code point anyway (ED A0 80 for U+D800), which no UTF-8 reader takes, instead of
// being replaced by a character that would make another text of it.
const encoder = new TextEncoder();
function bytesOf(text) {
  if (text.isWellFormed ? text.isWellFormed() : !/[\uD800-\uDFFF]/.test(text)) return encoder.encode(text);
  const out = [];
  for (const ch of text) {
    const c = ch.codePointAt(0);
    if (c < 0x80) out.push(c);
    else if (c < 0x800) out.push(0xc0 | (c >> 6), 0x80 | (c & 63));
    else if (c < 0x10000) out.push(0xe0 | (c >> 12), 0x80 | ((c >> 6) & 63), 0x80 | (c & 63));
    else out.push(0xf0 | (c >> 18), 0x80 | ((c >> 12) & 63), 0x80 | ((c >> 6) & 63), 0x80 | (c & 63));
  }
  return Uint8Array.from(out);
}

export const storage = {
  readBytes: (name) => (texts.has(name) ? bytesOf(texts.get(name)) : null),
  write(name, text) {
    if (refused) return false;
    keep(name, text);
    hand(false);
    return true;
  },
  copy(from, to) {
    if (refused || !texts.has(from)) return false;
    keep(to, texts.get(from));
    hand(false);
    return true;
  },
  failure: () => refused || failure,
  // Hands over what waits at once (the tab is being hidden or left).
  flush: () => hand(true),
  // From now on nothing is handed over, for that reason.
  refuse(reason) { refused = reason; },
  // Resolves once everything written so far is durable (true) or its latest try failed (false).
  settled: () => new Promise((resolve) => {
    if (failure && !inFlight) { resolve(false); return; }
    waiting.push(resolve);
    settle();
  }),
  // The texts as IndexedDB holds them now (each name's of the highest epoch), for tests and tools.
  async stored() {
    if (!db) return {};
    const tx = db.transaction(STORE, 'readonly');
    const store = tx.objectStore(STORE);
    const [keys, values] = await Promise.all([request(store.getAllKeys()), request(store.getAll())]);
    const out = {};
    keys.forEach((key, i) => { if (key[0] !== HOLDER) out[key[0]] = values[i]; });
    return out;
  },
  // Whether the storage takes a write now: a small one under the tab's own epoch.
  async probe() {
    if (!db) return false;
    try {
      const tx = db.transaction(STORE, 'readwrite', { durability: 'strict' });
      tx.objectStore(STORE).put(epoch, [HOLDER, epoch]);
      await finished(tx);
      return true;
    } catch (error) {
      failure = why(error);
      return false;
    }
  },
};
