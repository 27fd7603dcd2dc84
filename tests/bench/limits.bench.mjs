// Documents at the limits of a page and a card, opened through each workspace's "Ouvrir" in the
// built page, in Chromium and in WebKitGTK (MiniBrowser): the time from the chosen file to the
// first frame after its status, then an undo to its frame and the export to its status, against
// the same steps on a small file (the anchor); and how soon a file beyond the limits is refused.
// Prints each figure with its ratio; never fails on timing.
// Run under a display: scripts/with-display.sh node tests/bench/limits.bench.mjs
import { execSync } from 'node:child_process';
import { deflateSync } from 'node:zlib';
import { startModuleServer } from './module-server.mjs';
import { median } from './figures.mjs';

const vite = await startModuleServer({ listen: false });
const { WebDriverSession } = await vite.load('/tests/support/webdriver.ts');
const { launchChromium } = await vite.load('/tests/support/chromium.ts');
const { serveFolders } = await vite.load('/tests/support/static-server.ts');
const { PAGE_DIR, ART_DIR } = await vite.load('/tests/support/paths.ts');
const { limits } = await vite.load('/ui/editing/limits.ts');

function flatPng(w, h) {
  const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  const crc = (b) => {
    let c = 0xffffffff;
    for (const x of b) c = crcTable[(c ^ x) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  };
  const chunk = (type, data) => {
    const head = Buffer.alloc(8);
    head.writeUInt32BE(data.length, 0);
    head.write(type, 4, 'latin1');
    const tail = Buffer.alloc(4);
    tail.writeUInt32BE(crc(Buffer.concat([head.subarray(4), data])), 0);
    return Buffer.concat([head, data, tail]);
  };
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(w, 0);
  ihdr.writeUInt32BE(h, 4);
  ihdr.set([8, 2, 0, 0, 0], 8);
  const row = Buffer.alloc(1 + 3 * w, 0x9a);
  row[0] = 0;
  const raw = Buffer.concat(Array.from({ length: h }, () => row));
  return Buffer.concat([Buffer.from('89504e470d0a1a0a', 'hex'), chunk('IHDR', ihdr), chunk('IDAT', deflateSync(raw, { level: 1 })), chunk('IEND', Buffer.alloc(0))]);
}
const photo = `data:image/png;base64,${flatPng(6000, 4000).toString('base64')}`;
const words = 'Nous avons la joie de vous annoncer notre mariage à Antananarivo ';
const textOf = (length) => words.repeat(Math.ceil(length / words.length)).slice(0, length);

const line = (i, length) => ({ id: `t${i}`, kind: 'text', text: textOf(length), x: 100, y: 20 + (i % 60) * 22, w: 800, h: 40, rotation: 0, opacity: 1, fontSize: 24, font: 'Georgia, serif', color: '#3a2f2f', bold: false, align: 'center' });
const card = (items, extra = {}) => JSON.stringify({
  version: 1, paper: 'A5', orientation: 'portrait', background: '#fffaf4', backgroundImage: null, backgroundOpacity: 0.35, backgroundBrightness: 100,
  texture: 'aucune', border: 'ravinala', customBorder: null, borderScale: 1, borderOpacity: 1, borderThickness: 1, solidColor: '#a35e81', solidBorderMm: 3, items, ...extra,
});
const decoText = (i, length) => ({ id: `t${i}`, kind: 'text', text: textOf(length), x: 100, y: 20 + (i % 60) * 22, w: 800, h: 40, rotation: 0, opacity: 1, color: '#292335', font: 'Georgia, serif', size: 20 });
const decoPhoto = (i) => ({ id: `p${i}`, kind: 'image', role: 'photo', sourceRatio: 1.5, fitMode: 'manual', src: photo, x: 50 + i, y: 50 + i, w: 300, h: 200, rotation: 0, opacity: 1 });
const page = (items, layers) => JSON.stringify({
  version: 1, page: { width: 210, height: 297, label: 'A4' }, orientation: 'portrait', frame: null, frameThickness: 1, frameColor: '#a65d7e', frameStrokeMm: 3,
  background: '#ffffff', items, frameLayers: Array.from({ length: layers }, (_, i) => ({ id: `l${i}`, asset: i % 3 ? 'solid' : 'roses-01', thickness: 1, color: '#a65d7e', strokeMm: 3 })),
});

const workspaces = [
  {
    name: 'wedding', button: 'Faire-part mariage', root: '.wedding-app', input: 'input[data-target=projet]', opened: 'Projet de mariage ouvert.',
    undo: '.wedding-undo button', exportButton: 'button.wedding-export', exported: 'Faire-part exporté',
    anchor: ['the template card (9 lines)', card(Array.from({ length: 9 }, (_, i) => line(i, 30)))],
    files: [
      [`${limits.items} lines of 60 characters`, card(Array.from({ length: limits.items }, (_, i) => line(i, 60)))],
      [`${limits.items} lines, ${limits.totalTextLength} characters in all`, card(Array.from({ length: limits.items }, (_, i) => line(i, limits.totalTextLength / limits.items)))],
      [`20 lines of ${limits.textLength} characters`, card(Array.from({ length: 20 }, (_, i) => line(i, limits.textLength)))],
    ],
    beyond: ['100,000 lines (refused)', card(Array.from({ length: 100_000 }, (_, i) => line(i, 60)))],
  },
  {
    name: 'decoration', button: null, root: '.app', input: 'input[data-picker=project]', opened: 'Projet ouvert.',
    undo: '.toolbar button[title="Annuler (Ctrl+Z)"]', exportButton: '.topbar button.export', exported: 'Export PNG prêt',
    anchor: ['one photo, one layer', page([decoPhoto(0)], 1)],
    files: [
      [`${limits.items} items (20 photos of 24 MP, one picture), one layer`, page([...Array.from({ length: 20 }, (_, i) => decoPhoto(i)), ...Array.from({ length: limits.items - 20 }, (_, i) => decoText(i, 60))], 1)],
      [`${limits.items} texts, ${limits.frameLayers} layers`, page(Array.from({ length: limits.items }, (_, i) => decoText(i, 60)), limits.frameLayers)],
      [`${limits.items} texts, ${limits.totalTextLength} characters in all`, page(Array.from({ length: limits.items }, (_, i) => decoText(i, limits.totalTextLength / limits.items)), 1)],
    ],
    beyond: ['100,000 texts (refused)', page(Array.from({ length: 100_000 }, (_, i) => decoText(i, 60)), 1)],
  },
];

const helpers = String.raw`(() => {
  const h = { alerts: [] };
  window.alert = (m) => h.alerts.push(String(m));
  window.confirm = () => true;
  HTMLAnchorElement.prototype.click = function () {};
  const idle = () => new Promise((ok) => setTimeout(ok, 20));
  const frame = () => new Promise((ok) => requestAnimationFrame(() => ok()));
  h.open = async (button, root) => {
    for (let i = 0; i < 500 && !document.querySelector('.app'); i++) await idle();
    if (button) [...document.querySelectorAll('button')].find((b) => b.textContent.includes(button))?.click();
    for (let i = 0; i < 100 && !document.querySelector(root); i++) await idle();
    await new Promise((ok) => setTimeout(ok, 500));
  };
  const until = async (root, text, since) => {
    for (;;) {
      if (h.alerts.length) return { ms: performance.now() - since, alert: h.alerts.splice(0)[0] };
      if (document.querySelector(root).innerText.includes(text)) { await frame(); return { ms: performance.now() - since }; }
      await idle();
    }
  };
  h.choose = async (input, root, opened, text) => {
    const el = document.querySelector(input);
    const dt = new DataTransfer();
    dt.items.add(new File([text], 'mesure.json', { type: 'application/json' }));
    el.files = dt.files;
    const since = performance.now();
    el.dispatchEvent(new Event('change', { bubbles: true }));
    return until(root, opened, since);
  };
  h.click = async (selector) => {
    const since = performance.now();
    document.querySelector(selector).click();
    await frame();
    await frame();
    return { ms: performance.now() - since };
  };
  h.exportNow = async (button, root, exported) => {
    const before = document.querySelector(root).innerText.split(exported).length;
    const since = performance.now();
    document.querySelector(button).click();
    for (;;) {
      if (h.alerts.length) return { ms: performance.now() - since, alert: h.alerts.splice(0)[0] };
      if (document.querySelector(root).innerText.split(exported).length > before) return { ms: performance.now() - since };
      await idle();
    }
  };
  window.__limits = h;
})()`;

async function chromium(url) {
  const browser = await launchChromium();
  const p = await browser.newPage({ viewport: { width: 1440, height: 900 } });
  return {
    run: (e) => p.evaluate(e),
    load: async () => { await p.goto(url); await p.evaluate(helpers); },
    close: () => browser.close(),
  };
}
async function webkitgtk(url) {
  const session = await WebDriverSession.miniBrowser();
  await session.command('POST', '/timeouts', { script: 600_000 });
  return {
    run: (e) => session.executeAsync(`return await (${e});`),
    load: async () => { await session.navigate(url); await session.execute(helpers); },
    close: () => session.close(),
  };
}

const q = JSON.stringify;
const ms = (v) => `${v.toFixed(0)} ms`;
const ratio = (v, anchor) => (anchor > 0 ? `  ratio ${(v / anchor).toFixed(1)}x` : '');
const load = () => execSync('uptime').toString().trim().replace(/.*load average: /, 'load ');
const RUNS = Number(process.env.LIMITS_RUNS ?? 3);
// LIMITS_ONLY=decoration or wedding, LIMITS_ENGINE=chromium or webkitgtk: one part of the run.
const only = (value, wanted) => !wanted || value === wanted;

let status = 0;
const server = await serveFolders([PAGE_DIR, ART_DIR]);
try {
  for (const [engineName, open] of [['chromium', chromium], ['webkitgtk', webkitgtk]]) {
    if (!only(engineName, process.env.LIMITS_ENGINE)) continue;
    const d = await open(server.url);
    try {
      for (const ws of workspaces) {
        if (!only(ws.name, process.env.LIMITS_ONLY)) continue;
        const measure = async (text) => {
          const runs = [];
          for (let i = 0; i < RUNS; i++) {
            await d.load();
            await d.run(`window.__limits.open(${q(ws.button)}, ${q(ws.root)})`);
            const opened = await d.run(`window.__limits.choose(${q(ws.input)}, ${q(ws.root)}, ${q(ws.opened)}, ${q(text)})`);
            if (opened.alert) return { alert: opened.alert, open: opened.ms };
            const undo = await d.run(`window.__limits.click(${q(ws.undo)})`);
            // The undone opening is redone by opening again: the export is of the file's document.
            await d.load();
            await d.run(`window.__limits.open(${q(ws.button)}, ${q(ws.root)})`);
            await d.run(`window.__limits.choose(${q(ws.input)}, ${q(ws.root)}, ${q(ws.opened)}, ${q(text)})`);
            const exported = await d.run(`window.__limits.exportNow(${q(ws.exportButton)}, ${q(ws.root)}, ${q(ws.exported)})`);
            runs.push({ open: opened.ms, undo: undo.ms, export: exported.ms, alert: exported.alert });
          }
          return {
            open: median(runs.map((r) => r.open)), undo: median(runs.map((r) => r.undo)), export: median(runs.map((r) => r.export)),
            alert: runs.find((r) => r.alert)?.alert,
          };
        };
        const anchor = await measure(ws.anchor[1]);
        const mb = (text) => `${(Buffer.byteLength(text) / 1048576).toFixed(1)} MB`;
        console.log(`limits/${engineName}/${ws.name}: ${ws.anchor[0]} (${mb(ws.anchor[1])}, anchor): open ${ms(anchor.open)}, undo ${ms(anchor.undo)}, export ${ms(anchor.export)}  (${load()})`);
        for (const [label, text] of ws.files) {
          const r = await measure(text);
          console.log(`limits/${engineName}/${ws.name}: ${label} (${mb(text)}): open ${ms(r.open)}${ratio(r.open, anchor.open)}, undo ${ms(r.undo)}${ratio(r.undo, anchor.undo)}, export ${ms(r.export)}${ratio(r.export, anchor.export)}${r.alert ? `  ALERT ${r.alert}` : ''}  (${load()})`);
        }
        await d.load();
        await d.run(`window.__limits.open(${q(ws.button)}, ${q(ws.root)})`);
        const refused = await d.run(`window.__limits.choose(${q(ws.input)}, ${q(ws.root)}, ${q(ws.opened)}, ${q(ws.beyond[1])})`);
        console.log(`limits/${engineName}/${ws.name}: ${ws.beyond[0]} (${mb(ws.beyond[1])}): answered in ${ms(refused.ms)}${ratio(refused.ms, anchor.open)} — ${refused.alert ?? 'OPENED'}  (${load()})`);
      }
    } finally {
      await d.close();
    }
  }
} catch (error) {
  console.error(`limits benchmark could not run: ${error?.stack ?? error}`);
  status = 1;
} finally {
  await server.close();
  await vite.close();
}
process.exit(status);
