import { describe, expect, it } from 'vitest';
import { exportButtonText, runExportAction, type ExportActionSteps, type ExportEnvironment } from './exportAction';
import type { ExportRequest } from './exportCanvas';

interface Doc {
  title: string;
}

type Outcome = boolean | Error | string;

/** Records the action's visible steps in order; `outcome` is what the export step does. */
function setUp(outcome: Outcome, options: { noContext?: boolean; prepareFails?: Error } = {}) {
  const log: string[] = [];
  let current: Doc = { title: 'v1' };
  const requests: ExportRequest[] = [];
  const canvasSettings: unknown[] = [];
  const steps: ExportActionSteps<Doc> = {
    setBusy: (busy) => log.push(`busy ${busy}`),
    takeDocument: () => current,
    prepare: async (doc) => {
      log.push(`prepare ${doc.title}`);
      current = { title: 'v2' }; // an edit made while the export runs
      if (options.prepareFails) throw options.prepareFails;
    },
    paper: () => ({ mmW: 297, mmH: 210 }),
    format: 'png',
    contextSettings: { alpha: true },
    draw: (_ctx, doc, size) => log.push(`draw ${doc.title} ${size.width}×${size.height}`),
    baseName: () => 'lumivet-image-2026-02-28',
    pdfQuality: 0.92,
    imageQuality: 0.94,
    statusText: (size) => `Export PNG prêt : ${size.width} × ${size.height} pixels, 300 DPI.`,
    setStatus: (text) => log.push(`status ${text}`),
  };
  const env: ExportEnvironment = {
    createCanvas: (width, height, settings) => {
      canvasSettings.push(settings);
      return { width, height, getContext: (_id: string, settings: unknown) => (options.noContext ? null : { settings }) } as unknown as HTMLCanvasElement;
    },
    releaseCanvas: (canvas, reusable) => log.push(`release ${canvas.width}×${canvas.height}${reusable ? '' : ' dropped'}`),
    exportCanvas: async (request) => {
      requests.push(request);
      log.push('export');
      if (typeof outcome === 'boolean') return outcome;
      throw outcome;
    },
    alert: (text) => log.push(`alert ${text}`),
    nextPaint: async () => void log.push('paint'),
  };
  return { steps, env, log, requests, canvasSettings };
}

describe('export action', () => {
  it('saved: busy, the document taken at the start, a print-size canvas, the status, not busy', async () => {
    const { steps, env, log, requests, canvasSettings } = setUp(true);
    await runExportAction(steps, env);
    expect(log).toEqual([
      'busy true',
      'prepare v1',
      'paint',
      'draw v1 3508×2480',
      'export',
      'status Export PNG prêt : 3508 × 2480 pixels, 300 DPI.',
      'release 3508×2480',
      'busy false',
    ]);
    // The canvas is asked for with the settings its context is made with, so a kept one matches.
    expect(canvasSettings).toEqual([{ alpha: true }]);
    const { canvas, ...rest } = requests[0];
    expect([canvas.width, canvas.height]).toEqual([3508, 2480]);
    expect(rest).toEqual({ format: 'png', mmW: 297, mmH: 210, baseName: 'lumivet-image-2026-02-28', pdfQuality: 0.92, imageQuality: 0.94 });
  });

  it.each<[string, Outcome, { noContext?: boolean; prepareFails?: Error }, string | null]>([
    ['cancelled dialog', false, {}, null],
    ['encoder without a blob', new Error('Export impossible'), {}, 'Error: Export impossible'],
    ['no 2D context', true, { noContext: true }, 'Error: Canvas indisponible'],
    ['host refusal', 'forbidden path: /home/ny/a.png', {}, 'forbidden path: /home/ny/a.png'],
    ['image that does not load', true, { prepareFails: new TypeError('Image introuvable') }, 'TypeError: Image introuvable'],
  ])('%s: no status, the alert only on failure, the canvas given back, busy cleared', async (_name, outcome, options, alertText) => {
    const { steps, env, log } = setUp(outcome, options);
    await runExportAction(steps, env);
    expect(log.filter((l) => l.startsWith('status'))).toEqual([]);
    expect(log.filter((l) => l.startsWith('alert'))).toEqual(
      alertText === null ? [] : [`alert MESSAGE IMPORTANT : export impossible. ${alertText}`],
    );
    expect(log.at(-1)).toBe('busy false');
    // A canvas that met a failure is never handed to the next export: it may be tainted for good.
    const release = alertText === null ? 'release 3508×2480' : 'release 3508×2480 dropped';
    expect(log.filter((l) => l.startsWith('release'))).toEqual(options.prepareFails ? [] : [release]);
    expect(log.filter((l) => l.startsWith('busy'))).toEqual(['busy true', 'busy false']);
  });
});

describe('export button text', () => {
  it.each([
    [false, 'Exporter', 'Exporter'],
    [true, 'Exporter', 'Préparation…'],
    [true, 'PDF à imprimer', 'Préparation…'],
  ])('busy %s, idle "%s" → "%s"', (busy, idle, text) => {
    expect(exportButtonText(busy, idle)).toBe(text);
  });
});
