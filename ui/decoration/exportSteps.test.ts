import { describe, expect, it } from 'vitest';
import { ImageCache } from '../frames/imageCache';
import type { ExportEnvironment } from '../shell/exportAction';
import type { ExportFormat, ExportRequest } from '../shell/exportCanvas';
import { decorationExportFormats, decorationExportSteps, exportDecoration } from './exportSteps';
import { blankDocument, type DecorationProject } from './model/project';

/** A context that records what it was asked; enough for a page with no image. */
function fakeContext(log: string[]) {
  return new Proxy({} as Record<string, unknown>, {
    get: (target, key: string) => {
      if (key === 'canvas') return undefined;
      if (key in target) return target[key];
      return (...args: unknown[]) => log.push(`${key}(${args.map((a) => (typeof a === 'number' ? +a.toFixed(4) : a)).join(', ')})`);
    },
    set: (target, key: string, value) => {
      target[key] = value;
      return true;
    },
  });
}

function run(format: ExportFormat, doc: DecorationProject, images = new ImageCache(async () => { throw new Error('nothing to decode'); })) {
  const log: string[] = [];
  const requests: ExportRequest[] = [];
  const settings: unknown[] = [];
  const env: ExportEnvironment = {
    createCanvas: (width, height) =>
      ({ width, height, getContext: (_: string, s: unknown) => (settings.push(s), fakeContext(log)) }) as unknown as HTMLCanvasElement,
    exportCanvas: async (r) => (requests.push(r), true),
    alert: (t) => log.push(`alert ${t}`),
    nextPaint: async () => {},
  };
  const seen = { status: '', busy: [] as boolean[] };
  const done = exportDecoration(
    {
      format,
      images,
      takeDocument: () => doc,
      setBusy: (b) => seen.busy.push(b),
      setStatus: (t) => (seen.status = t),
      now: () => new Date('2026-12-14T23:30:00Z'),
    },
    env,
  );
  return done.then(() => ({ log, requests, settings, seen }));
}

describe('the decoration export steps', () => {
  it('offers PNG, JPEG, WebP, PDF in this order', () => {
    expect(decorationExportFormats.map((f) => [f.value, f.label])).toEqual([['png', 'PNG'], ['jpeg', 'JPEG'], ['webp', 'WebP'], ['pdf', 'PDF']]);
  });

  it.each<[ExportFormat, string, boolean]>([
    ['png', 'PNG', true],
    ['jpeg', 'JPEG', false],
    ['webp', 'WEBP', false],
    ['pdf', 'PDF', false],
  ])('%s: alpha only for PNG, qualities 0.92 / 0.94, the dated name and the status', async (format, shown, alpha) => {
    const { requests, settings, seen } = await run(format, blankDocument());
    expect(settings).toEqual([{ alpha }]);
    const { canvas, ...request } = requests[0];
    expect([canvas.width, canvas.height]).toEqual([2480, 3508]);
    expect(request).toEqual({ format, mmW: 210, mmH: 297, baseName: 'lumivet-image-2026-12-14', pdfQuality: 0.92, imageQuality: 0.94 });
    expect(seen).toEqual({ status: `Export ${shown} prêt : 2480 × 3508 pixels, 300 DPI.`, busy: [true, false] });
  });

  it('scales page units to the pixels per axis and draws nothing selected on an A3 paysage page', async () => {
    const doc = { ...blankDocument(), page: { width: 297, height: 420, label: 'A3' }, orientation: 'paysage' as const };
    const { log, requests } = await run('pdf', doc);
    expect([requests[0].canvas.width, requests[0].canvas.height, requests[0].mmW, requests[0].mmH]).toEqual([4961, 3508, 420, 297]);
    expect(log[0]).toBe(`scale(4.961, ${+(3508 / ((1000 * 297) / 420)).toFixed(4)})`);
    expect(log.slice(1, 3)).toEqual(['clearRect(0, 0, 1000, 707.1429)', 'fillRect(0, 0, 1000, 707.1429)']);
    // An opaque format: black goes under the page, over the whole canvas.
    expect(log.slice(3).filter((l) => l.startsWith('fillRect'))).toEqual(['fillRect(0, 0, 4961, 3508)']);
  });

  it('fails with the image that cannot be decoded, before drawing anything', async () => {
    const src = 'data:image/png;base64,' + 'Q'.repeat(200);
    const doc = { ...blankDocument(), items: [{ id: 'p', kind: 'image' as const, src, x: 0, y: 0, w: 10, h: 10, rotation: 0, opacity: 1 }] };
    const { log, requests, seen } = await run('png', doc);
    expect(requests).toEqual([]);
    expect(log).toEqual([`alert MESSAGE IMPORTANT : export impossible. Error: Image introuvable : ${src.slice(0, 80)}`]);
    expect(seen.busy).toEqual([true, false]);
  });

  it('takes the document when the button is pressed', () => {
    const doc = blankDocument();
    const steps = decorationExportSteps({ format: 'png', images: new ImageCache(), takeDocument: () => doc, setBusy: () => {}, setStatus: () => {} });
    expect(steps.takeDocument()).toBe(doc);
    expect(steps.paper({ ...doc, orientation: 'paysage' })).toEqual({ mmW: 297, mmH: 210 });
  });
});
