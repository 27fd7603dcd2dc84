// Damaged and oversized images opened through each workspace's photo picker, with each engine's
// own decoders: truncated files, empty files, headers announcing 20,000 × 20,000 pixels, random
// and mutated bytes. An image the engine refuses gets the workspace's alert and leaves the
// screen as it was; nothing is ever thrown out of an event handler.
import { deflateSync } from 'node:zlib';
import fc from 'fast-check';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { PAGE_DIR } from '../support/paths';
import { serveFolder, type StaticServer } from '../support/static-server';
import { pageDrivers, type Driver } from '../support/page-driver';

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
function chunk(type: string, data: Buffer): Buffer {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'latin1');
  const tail = Buffer.alloc(4);
  tail.writeUInt32BE(crc(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, tail]);
}
/**
 * An RGB PNG of `w` × `h` whose image data holds only `rows` rows (all of them when not told),
 * its compressed stream damaged from the start when told.
 */
function png(w: number, h: number, rows = h, damaged = false): Buffer {
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(w, 0);
  ihdr.writeUInt32BE(h, 4);
  ihdr.set([8, 2, 0, 0, 0], 8);
  const raw = Buffer.alloc(rows * (1 + 3 * w), 0x80);
  for (let r = 0; r < rows; r++) raw[r * (1 + 3 * w)] = 0;
  return Buffer.concat([
    Buffer.from('89504e470d0a1a0a', 'hex'),
    chunk('IHDR', ihdr),
    chunk('IDAT', damaged ? Buffer.concat([Buffer.from([0x78, 0x9c, 0xff, 0xff]), deflateSync(raw).subarray(2)]) : deflateSync(raw)),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}
/** A baseline JPEG header announcing `w` × `h`, with no scan. */
function jpegHeader(w: number, h: number): Buffer {
  const sof = Buffer.from([0xff, 0xc0, 0, 11, 8, h >> 8, h & 0xff, w >> 8, w & 0xff, 1, 1, 0x11, 0]);
  return Buffer.concat([Buffer.from([0xff, 0xd8]), sof, Buffer.from([0xff, 0xd9])]);
}

interface Case {
  what: string;
  type: string;
  bytes: Buffer;
  /** No engine can make an image of it. */
  refused?: boolean;
}
const sound = png(24, 16);
const fixed: Case[] = [
  { what: 'an empty file', type: 'image/png', bytes: Buffer.alloc(0) , refused: true },
  { what: 'a PNG cut inside its header', type: 'image/png', bytes: sound.subarray(0, 20) , refused: true },
  // A header this large with data that decodes opens after a long decoding in both engines
  // (400 megapixels); damaged data is what a hostile file of that size holds.
  { what: 'a PNG header of 20,000 × 20,000 and damaged data', type: 'image/png', bytes: png(20_000, 20_000, 1, true) },
  { what: 'a JPEG header of 20,000 × 20,000 and no scan', type: 'image/jpeg', bytes: jpegHeader(20_000, 20_000) },
  { what: 'a PNG of 0 × 0', type: 'image/png', bytes: png(0, 0, 0) , refused: true },
  { what: 'text named as a JPEG', type: 'image/jpeg', bytes: Buffer.from('pas une image') , refused: true },
];
// Random cuts and byte changes of a sound PNG, and random bytes: the same cases in both engines.
const random: Case[] = fc.sample(
  fc.oneof(
    fc.integer({ min: 1, max: sound.length - 1 }).map((n) => ({ what: `a PNG cut at ${n} bytes`, type: 'image/png', bytes: sound.subarray(0, n) })),
    fc
      .array(fc.tuple(fc.nat({ max: sound.length - 1 }), fc.integer({ min: 0, max: 255 })), { minLength: 1, maxLength: 6 })
      .map((edits) => {
        const bytes = Buffer.from(sound);
        for (const [at, v] of edits) bytes[at] = v;
        return { what: `a PNG with bytes ${edits.map(([at]) => at).join(', ')} changed`, type: 'image/png', bytes };
      }),
    fc.uint8Array({ maxLength: 300 }).map((b) => ({ what: `${b.length} random bytes`, type: 'image/webp', bytes: Buffer.from(b) })),
  ),
  { numRuns: 4, seed: 17 },
);

/** Where each workspace takes a photo, and how its refusals begin. */
const workspaces = [
  { name: 'decoration', button: null, root: '.app', input: 'input[data-picker=photos]', alert: 'MESSAGE IMPORTANT : ' },
  { name: 'ID photos', button: 'Photos d’identité', root: '.identity-app', input: '.identity-app input[type=file]', alert: 'MESSAGE IMPORTANT : impossible d’ouvrir la photo. ' },
  { name: 'wedding', button: 'Faire-part mariage', root: '.wedding-app', input: 'input[data-target=fond]', alert: 'MESSAGE IMPORTANT : impossible de lire cette image. ' },
] as const;

/** Installed once per loaded page: alerts and uncaught errors kept, a snapshot of the screen. */
const pageHelpers = String.raw`(() => {
  const h = { alerts: [], errors: [] };
  window.alert = (m) => h.alerts.push(String(m));
  window.addEventListener('error', (e) => h.errors.push(String(e.message)));
  window.addEventListener('unhandledrejection', (e) => h.errors.push(String(e.reason && e.reason.stack || e.reason)));
  const hash = (s) => { let x = 0; for (let i = 0; i < s.length; i++) x = (x * 31 + s.charCodeAt(i)) | 0; return x; };
  h.snapshot = (root) => {
    const el = document.querySelector(root);
    if (!el) return 'no ' + root;
    return el.innerText + '|' + [...el.querySelectorAll('canvas')].map((c) => c.width + 'x' + c.height + ':' + hash(c.toDataURL())).join(',');
  };
  const idle = () => new Promise((ok) => setTimeout(ok, 150));
  h.open = async (button, root) => {
    for (let i = 0; i < 200 && !document.querySelector('.app, .identity-app, .wedding-app'); i++) await idle();
    if (button) [...document.querySelectorAll('button')].find((b) => b.textContent.includes(button))?.click();
    for (let i = 0; i < 100 && !document.querySelector(root); i++) await idle();
    // The screen has settled once two snapshots agree (artwork still arriving redraws it).
    let last = h.snapshot(root);
    for (let i = 0; i < 40; i++) { await idle(); const now = h.snapshot(root); if (now === last) break; last = now; }
    return last;
  };
  h.choose = async (input, root, name, type, b64) => {
    const before = h.snapshot(root);
    const el = document.querySelector(input);
    const dt = new DataTransfer();
    dt.items.add(new File([Uint8Array.from(atob(b64), (c) => c.charCodeAt(0))], name, { type }));
    el.files = dt.files;
    el.dispatchEvent(new Event('change', { bubbles: true }));
    // Until an alert, or the screen has changed and stayed so for a moment.
    let changedAt = -1;
    for (let i = 0; i < 60; i++) {
      await idle();
      if (h.alerts.length) break;
      if (changedAt < 0 && h.snapshot(root) !== before) changedAt = i;
      if (changedAt >= 0 && i - changedAt >= 4) break;
    }
    const after = h.snapshot(root);
    return { alerts: h.alerts.splice(0), errors: h.errors.splice(0), unchanged: after === before };
  };
  window.__hostile = h;
})()`;

interface Outcome {
  alerts: string[];
  errors: string[];
  unchanged: boolean;
}

let server: StaticServer;
beforeAll(async () => {
  server = await serveFolder(PAGE_DIR);
});
afterAll(async () => {
  await server?.close();
});

describe.each(pageDrivers(pageHelpers))('damaged images in %s', (_engine, open) => {
  let d: Driver;
  beforeAll(async () => {
    d = await open(server.url);
  });
  afterAll(async () => {
    await d?.close();
  });

  describe.each(workspaces)('through the $name workspace', (ws) => {
    // The page is loaded again only after an image that opened.
    let fresh = false;
    it.each([...fixed, ...random])('$what: the alert and an unchanged screen, or the image opens', async (c) => {
      if (!fresh) {
        await d.load();
        await d.run(`window.__hostile.open(${JSON.stringify(ws.button)}, ${JSON.stringify(ws.root)})`);
      }
      const out = await d.run<Outcome>(
        `window.__hostile.choose(${JSON.stringify(ws.input)}, ${JSON.stringify(ws.root)}, 'image', ${JSON.stringify(c.type)}, ${JSON.stringify(c.bytes.toString('base64'))})`,
      );
      fresh = out.alerts.length > 0 && out.unchanged;
      expect(out.errors).toEqual([]);
      if (c.refused) expect(out.alerts).toHaveLength(1);
      if (out.alerts.length > 0) {
        expect(out.alerts).toHaveLength(1);
        expect(out.alerts[0].startsWith(ws.alert)).toBe(true);
        expect(out.unchanged).toBe(true);
      }
    });
  });
});
