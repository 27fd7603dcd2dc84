import { describe, expect, it } from 'vitest';
import { ImageCache } from '../frames/imageCache';
import type { ExportRequest } from '../shell/exportCanvas';
import { exportInvitation } from './exportInvitation';
import { newInvitation, type WeddingDocument } from './model/document';
import { stubCanvas } from './testing';

function run(doc: WeddingDocument, saved: boolean | Error, format: ExportRequest['format'] = 'png') {
  const requests: Omit<ExportRequest, 'canvas'>[] = [];
  const sizes: number[][] = [];
  const log: string[] = [];
  let settings: unknown;
  const done = exportInvitation(
    {
      format,
      images: new ImageCache(),
      drawImageItem: () => {},
      takeDocument: () => doc,
      setBusy: (b) => log.push(`busy ${b}`),
      setStatus: (s) => log.push(s),
    },
    {
      createCanvas: (w, h) => {
        sizes.push([w, h]);
        const canvas = stubCanvas(w, h);
        const getContext = canvas.getContext.bind(canvas);
        return Object.assign(canvas, { getContext: (kind: string, s: unknown) => ((settings = s), getContext(kind as '2d')) });
      },
      exportCanvas: async ({ canvas: _c, ...request }) => {
        requests.push(request);
        if (saved instanceof Error) throw saved;
        return saved;
      },
      alert: (text) => log.push(`alert ${text}`),
      nextPaint: async () => {},
    },
  );
  return done.then(() => ({ requests, sizes, log, settings }));
}

describe('exportInvitation', () => {
  const landscape = { ...newInvitation(), border: 'filet-or', orientation: 'paysage' };

  it('A5 landscape: 2480 × 1748 pixels with an alpha channel, its name, qualities and status', async () => {
    const r = await run(landscape, true);
    expect(r.sizes).toEqual([[2480, 1748]]);
    expect(r.settings).toMatchObject({ alpha: true });
    expect(r.requests[0]).toMatchObject({ format: 'png', mmW: 210, mmH: 148, pdfQuality: 0.96, imageQuality: 0.96 });
    expect(r.requests[0].baseName).toBe(`faire-part-mariage-${new Date().toISOString().slice(0, 10)}`);
    expect(r.log).toEqual(['busy true', 'Faire-part exporté : 2480 × 1748 pixels, 210 × 148 mm.', 'busy false']);
  });

  it.each([
    ['a cancelled dialog leaves the status', false, ['busy true', 'busy false']],
    ['a failure is alerted', new Error('disque plein'), ['busy true', 'alert MESSAGE IMPORTANT : export impossible. Error: disque plein', 'busy false']],
  ])('%s', async (_, saved, log) => {
    expect((await run(landscape, saved)).log).toEqual(log);
  });

  it('A5 portrait as PDF is 1748 × 2480', async () => {
    const r = await run({ ...landscape, orientation: 'portrait' }, true, 'pdf');
    expect(r.sizes).toEqual([[1748, 2480]]);
    expect(r.log[1]).toBe('Faire-part exporté : 1748 × 2480 pixels, 148 × 210 mm.');
  });
});
