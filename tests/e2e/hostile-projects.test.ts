// Project files that name images outside the page, opened through each workspace's own "Ouvrir"
// in both engines: the page asks nothing of a loopback server those files name, the images it
// holds itself still draw, and the export works. An export that failed on a canvas an image of
// another origin had touched does not spoil the next one.
import { createServer, type Server } from 'node:http';
import { deflateSync } from 'node:zlib';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { openEngine, engineNames } from '../support/engines';
import { ART_DIR, PAGE_DIR } from '../support/paths';
import { serveFolders, type StaticServer } from '../support/static-server';
import { serveModules, type ModuleServer } from '../support/vite-server';
import { pageDrivers, type Driver } from '../support/page-driver';
import type { TaintOutcome } from './safety/taint-harness';

/** A 1 × 1 opaque PNG. */
function tinyPng(): Buffer {
  const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  const crc = (b: Buffer) => {
    let c = 0xffffffff;
    for (const x of b) c = crcTable[(c ^ x) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  };
  const chunk = (type: string, data: Buffer) => {
    const head = Buffer.alloc(8);
    head.writeUInt32BE(data.length, 0);
    head.write(type, 4, 'latin1');
    const tail = Buffer.alloc(4);
    tail.writeUInt32BE(crc(Buffer.concat([head.subarray(4), data])), 0);
    return Buffer.concat([head, data, tail]);
  };
  const ihdr = Buffer.from([0, 0, 0, 1, 0, 0, 0, 1, 8, 2, 0, 0, 0]);
  return Buffer.concat([
    Buffer.from('89504e470d0a1a0a', 'hex'),
    chunk('IHDR', ihdr),
    chunk('IDAT', deflateSync(Buffer.from([0, 200, 40, 90]))),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}
const png = tinyPng();
const photo = `data:image/png;base64,${png.toString('base64')}`;

/** A loopback server that answers every request with the PNG, and counts them. */
interface Tracker {
  url: string;
  requests: string[];
  close(): Promise<void>;
}
async function tracker(): Promise<Tracker> {
  const requests: string[] = [];
  const server: Server = createServer((req, res) => {
    requests.push(req.url ?? '');
    res.writeHead(200, { 'content-type': 'image/png' }).end(png);
  });
  await new Promise<void>((ok) => server.listen(0, '127.0.0.1', ok));
  const address = server.address();
  const port = typeof address === 'object' && address ? address.port : 0;
  return { url: `http://127.0.0.1:${port}`, requests, close: () => new Promise((ok) => server.close(() => ok())) };
}

function decorationFile(foreign: string) {
  const image = (id: string, src: string) => ({ id, kind: 'image', src, x: 100, y: 100, w: 300, h: 300, rotation: 0, opacity: 1 });
  return {
    version: 1, page: { width: 210, height: 297, label: 'A4' }, orientation: 'portrait', background: '#ffffff',
    items: [image('a', `${foreign}/item.png`), image('b', 'kadrelle-ipc://localhost/x'), image('c', photo), image('d', `//${foreign.slice(7)}/relatif.png`)],
    frameLayers: [{ id: 'f', asset: 'custom', source: `${foreign}/frame.png`, thickness: 1, color: '#a65d7e', strokeMm: 3 }, { id: 'r', asset: 'roses-01', thickness: 1, color: '#a65d7e', strokeMm: 3 }],
  };
}
function weddingFile(foreign: string) {
  const image = (id: string, src: string) => ({ id, kind: 'image', src, x: 100, y: 100, w: 200, h: 200, rotation: 0, opacity: 1 });
  return {
    version: 1, paper: 'A5', orientation: 'portrait', background: '#fffaf4', backgroundImage: `${foreign}/fond.jpg`,
    backgroundOpacity: 0.35, backgroundBrightness: 100, texture: 'aucune', border: 'custom', customBorder: `${foreign}/bordure.png`,
    borderScale: 1, borderOpacity: 1, borderThickness: 1, solidColor: '#a35e81', solidBorderMm: 3,
    items: [image('o', `${foreign}/ornement.png`), image('i', 'kadrelle-ipc://localhost/x'), image('p', photo)],
  };
}

const workspaces = [
  {
    name: 'decoration', button: null, root: '.app', input: 'input[data-picker=project]', file: decorationFile,
    opened: 'Projet ouvert.', exportButton: '.topbar button.export', exported: 'Export PNG prêt : 2480 × 3508 pixels, 300 DPI.',
  },
  {
    name: 'wedding', button: 'Faire-part mariage', root: '.wedding-app', input: 'input[data-target=projet]', file: weddingFile,
    opened: 'Projet de mariage ouvert.', exportButton: 'button.wedding-export', exported: 'Faire-part exporté : 1748 × 2480 pixels, 148 × 210 mm.',
  },
] as const;

/** Installed once per loaded page: alerts kept, downloads recorded instead of made. */
const pageHelpers = String.raw`(() => {
  const h = { alerts: [], downloads: [] };
  window.alert = (m) => h.alerts.push(String(m));
  window.confirm = () => true;
  HTMLAnchorElement.prototype.click = function () { h.downloads.push(this.download); };
  const idle = () => new Promise((ok) => setTimeout(ok, 100));
  h.open = async (button, root) => {
    for (let i = 0; i < 200 && !document.querySelector('.app, .wedding-app'); i++) await idle();
    if (button) [...document.querySelectorAll('button')].find((b) => b.textContent.includes(button))?.click();
    for (let i = 0; i < 100 && !document.querySelector(root); i++) await idle();
  };
  h.until = async (root, text) => {
    for (let i = 0; i < 600 && !document.querySelector(root).innerText.includes(text) && !h.alerts.length; i++) await idle();
    return { found: document.querySelector(root).innerText.includes(text), alerts: h.alerts.splice(0) };
  };
  h.choose = async (input, name, text) => {
    const el = document.querySelector(input);
    const dt = new DataTransfer();
    dt.items.add(new File([text], name, { type: 'application/json' }));
    el.files = dt.files;
    el.dispatchEvent(new Event('change', { bubbles: true }));
  };
  h.exportNow = (button) => document.querySelector(button).click();
  // Some drawings, with every image the screen asked for given time to arrive.
  h.settle = () => new Promise((ok) => setTimeout(ok, 1500));
  window.__projects = h;
})()`;


let pages: StaticServer;
let modules: ModuleServer;
let foreign: Tracker;
beforeAll(async () => {
  pages = await serveFolders([PAGE_DIR, ART_DIR]);
  modules = await serveModules();
  foreign = await tracker();
});
afterAll(async () => {
  await pages?.close();
  await modules?.close();
  await foreign?.close();
});

describe.each(pageDrivers(pageHelpers))('project files naming foreign images in %s', (_engine, open) => {
  let d: Driver;
  beforeAll(async () => {
    d = await open(pages.url);
  });
  afterAll(async () => {
    await d?.close();
  });

  it.each(workspaces)('the $name workspace opens the file, asks the loopback server nothing, and exports', async (ws) => {
    foreign.requests.length = 0;
    await d.load();
    await d.run(`window.__projects.open(${JSON.stringify(ws.button)}, ${JSON.stringify(ws.root)})`);
    await d.run(`window.__projects.choose(${JSON.stringify(ws.input)}, 'piege.lumivet.json', ${JSON.stringify(JSON.stringify(ws.file(foreign.url)))})`);
    expect(await d.run(`window.__projects.until(${JSON.stringify(ws.root)}, ${JSON.stringify(ws.opened)})`)).toEqual({ found: true, alerts: [] });
    await d.run('window.__projects.settle()');
    await d.run(`window.__projects.exportNow(${JSON.stringify(ws.exportButton)})`);
    expect(await d.run(`window.__projects.until(${JSON.stringify(ws.root)}, ${JSON.stringify(ws.exported)})`)).toEqual({ found: true, alerts: [] });
    expect(foreign.requests).toEqual([]);
  });

  it.each(workspaces)('the $name workspace refuses a file of 100,000 lines at once and keeps its screen', async (ws) => {
    await d.load();
    await d.run(`window.__projects.open(${JSON.stringify(ws.button)}, ${JSON.stringify(ws.root)})`);
    const before = await d.run<string>(`document.querySelector(${JSON.stringify(ws.root)}).innerText`);
    const line = (i: number) => ({ id: `t${i}`, kind: 'text', text: `Ligne ${i}`, x: 10, y: 10, w: 500, h: 40, rotation: 0, opacity: 1 });
    const file = { ...ws.file(foreign.url), items: Array.from({ length: 100_000 }, (_, i) => line(i)) };
    await d.run(`window.__projects.choose(${JSON.stringify(ws.input)}, 'enorme.json', ${JSON.stringify(JSON.stringify(file))})`);
    expect(await d.run(`window.__projects.until(${JSON.stringify(ws.root)}, ${JSON.stringify(ws.opened)})`)).toEqual({
      found: false,
      alerts: ['MESSAGE IMPORTANT : ouverture impossible. Error: Trop d’éléments : 100000, au plus 500'],
    });
    expect(await d.run<string>(`document.querySelector(${JSON.stringify(ws.root)}).innerText`)).toBe(before);
  });
});

describe.each(engineNames)('the print canvas after a tainted export in %s', (name) => {
  it('fails that export with the alert, then exports a clean page of the same size', async () => {
    const engine = await openEngine(name, modules);
    try {
      const out = await engine.call<TaintOutcome>('/tests/e2e/safety/taint-harness.ts', 'taintedThenClean', `${foreign.url}/etranger.png`);
      expect(out.alerts).toHaveLength(1);
      expect(out.alerts[0]).toMatch(/^MESSAGE IMPORTANT : export impossible\. SecurityError: /);
      expect(out.statuses).toEqual(['prêt 1181 × 1772', 'prêt 1181 × 1772']);
      expect(out.downloads).toEqual(['propre.png', 'propre.png']);
      expect(out.busy).toEqual([true, false, true, false, true, false]);
    } finally {
      await engine.close();
    }
  });
});
