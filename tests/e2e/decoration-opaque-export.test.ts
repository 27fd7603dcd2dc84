import { execFileSync } from 'node:child_process';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { engineNames, openEngine, type Engine } from '../support/engines';
import { readWebp } from '../support/image-files';
import { serveModules, type ModuleServer } from '../support/vite-server';

// A transparent page colour (only a project file can give one) through the decoration's export in
// both engines: PNG keeps it transparent, the opaque formats come out black. WebKitGTK ignores a
// canvas's `alpha: false`, which once left the WebP transparent there.
const HARNESS = '/tests/e2e/decoration/export-harness.ts';
const clearPage = { page: { width: 90, height: 130, label: 'Photo 9 × 13' }, background: 'transparent', items: [], frameLayers: [] };

let server: ModuleServer;
let dir: string;
beforeAll(async () => {
  server = await serveModules();
  dir = await mkdtemp(join(tmpdir(), 'kadrelle-opaque-'));
});
afterAll(async () => {
  await server?.close();
  if (dir) await rm(dir, { recursive: true, force: true });
});

const run = (cmd: string, ...args: string[]) => execFileSync(cmd, args, { encoding: 'utf8' }).trim();
/** Highest red, green, blue and alpha over the whole image, 0..255. */
const maxima = (path: string) =>
  run('convert', path, '-alpha', 'on', '-format', '%[fx:int(255*maxima.r)] %[fx:int(255*maxima.g)] %[fx:int(255*maxima.b)] %[fx:int(255*maxima.a)]', 'info:');

describe.each(engineNames)('a transparent page exported in %s', (name) => {
  let engine: Engine;
  beforeAll(async () => {
    engine = await openEngine(name, server);
  });
  afterAll(async () => {
    await engine?.close();
  });

  async function exported(format: string): Promise<{ path: string; bytes: Uint8Array }> {
    const r = await engine.call<{ alerts: string[]; body?: string }>(HARNESS, 'exportThroughHost', format, clearPage);
    expect(r.alerts).toEqual([]);
    const bytes = new Uint8Array(Buffer.from(r.body!, 'base64'));
    const path = join(dir, `${name}.${format}`);
    await writeFile(path, bytes);
    return { path, bytes };
  }

  it('stays transparent in PNG', async () => {
    const { path } = await exported('png');
    expect(maxima(path)).toBe('0 0 0 0');
  });

  it.each(['jpeg', 'webp'])('is opaque black in %s', async (format) => {
    const { path, bytes } = await exported(format);
    expect(maxima(path)).toBe('0 0 0 255');
    // A WebP with an alpha channel is written in the extended layout, "VP8X".
    if (format === 'webp') expect(readWebp(bytes).format).toBe('VP8 ');
  });

  it('is opaque black in the PDF’s image', async () => {
    const { path } = await exported('pdf');
    run('pdfimages', '-j', path, join(dir, `${name}-pdf`));
    expect(maxima(join(dir, `${name}-pdf-000.jpg`))).toBe('0 0 0 255');
  });
});
