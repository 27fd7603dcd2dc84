import { afterAll, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { layoutIdSheet } from '../../ui/identity/model/layout';
import { PAGE_DIR } from '../support/paths';
import { serveFolder, type StaticServer } from '../support/static-server';
import { flatPng } from './identity/bigPhoto';
import { pdfPageSize, rasterAt300 } from './identity/pdf';
import { openWorkspace, type Workspace } from './identity/workspace';

// The ID-photo workspace of the built page in both engines, driven with real clicks and drags.
let server: StaticServer;
beforeAll(async () => {
  server = await serveFolder(PAGE_DIR);
});
afterAll(async () => {
  await server?.close();
});

const CANVAS = '.identity-paper canvas';
const FOOTER = '.identity-stage-footer span:last-child';
const STATUS = '.identity-stage-footer span:first-child';
const EXPORT = '.identity-export';
const COUNT = '.identity-counter span';
const MINUS = '.identity-counter button:first-of-type';
const PLUS = '.identity-counter button:last-of-type';
const SIZE = '.identity-left select >> nth=0';
const WIDTH = '.identity-dimensions label:first-child input';
const HEIGHT = '.identity-dimensions label:last-child input';
const PAPER = '.identity-left label:nth-of-type(2) select';
const ALIGN = '.identity-left label:nth-of-type(3) select';
const placement = (n: number) => `.identity-placement button:nth-child(${n})`;
const WHITE = [255, 255, 255, 255];

describe.each(['chromium', 'webkitgtk'] as const)('the ID-photo workspace in %s', (engine) => {
  let ws: Workspace;
  beforeAll(async () => {
    ws = await openWorkspace(engine, server.url);
  });
  afterAll(async () => {
    await ws?.close();
  });
  beforeEach(async () => {
    await ws.reload();
  });

  const text = (s: string) => ws.idt<string>('text', s);
  const sizeSelect = '.identity-left select';
  const choose = (nth: number, value: string, panel = 'left') =>
    ws.evaluate(`(() => { const el = document.querySelectorAll('.identity-${panel} select')[${nth}];
      Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, 'value').set.call(el, ${JSON.stringify(value)});
      el.dispatchEvent(new Event('change', { bubbles: true })); return true; })()`);
  const chooseSize = (label: string) => choose(0, label);
  const choosePaper = (label: string) => choose(1, label);
  const chooseAlignment = (value: string) => choose(2, value);
  const pixel = (x: number, y: number, pageW = 210) => ws.idt<number[]>('sheetPixel', x, y, pageW);
  const loadPhoto = async (w: number, h: number) => {
    await ws.idt('photo', w, h);
    await ws.until(`document.querySelector('.identity-import').textContent.includes('Remplacer')`);
  };
  /** Screen point of a sheet point, from the canvas's box. */
  const screenPoint = async (mmX: number, mmY: number, pageW = 210): Promise<[number, number]> => {
    const r = await ws.idt<{ left: number; top: number; width: number }>('rect', CANVAS);
    const k = r.width / pageW;
    return [Math.round(r.left + mmX * k), Math.round(r.top + mmY * k)];
  };
  const mmPerPixel = async (pageW = 210) => pageW / (await ws.idt<{ width: number }>('rect', CANVAS)).width;

  it('starts on A4 with 24 placeholders, the full counter and nothing to export', async () => {
    expect(await text('.identity-stage-title span:last-child')).toBe('A4 · 210 × 297 mm');
    expect(await text(FOOTER)).toBe('4 colonnes × 6 lignes possibles · 24 placées');
    expect(await text(STATUS)).toBe('Ajoutez une photo pour préparer votre feuille d’identité.');
    expect(await text(COUNT)).toBe('24');
    expect(await ws.idt('disabled', PLUS)).toBe(true);
    expect(await ws.idt('disabled', MINUS)).toBe(false);
    expect(await text('.identity-fill')).toBe('Remplir la feuille (24 max.)');
    expect(await ws.idt('disabled', '.identity-fill')).toBe(true);
    expect(await ws.idt('disabled', EXPORT)).toBe(true);
    expect(await text(EXPORT)).toBe(' PDF à imprimer');
    expect(await ws.idt('texts', '.identity-slider strong')).toContain('0.1 mm');
    expect(await ws.idt('value', WIDTH)).toBe('4');
    // The paper fills the stage box less its 22 px of padding, at the sheet's proportions.
    expect(
      await ws.until(`(() => { const box = document.querySelector('.identity-preview-scroll');
        const want = Math.max(100, Math.floor(Math.min(580, box.clientWidth - 44, (box.clientHeight - 44) * 210 / 297)));
        return document.querySelector('.identity-paper').getBoundingClientRect().width === want && want > 300; })()`),
    ).toBe(true);
    expect(await ws.evaluate(`[document.querySelector('${CANVAS}').width, document.querySelector('${CANVAS}').height]`)).toEqual([840, 1188]);
    // Placeholders in the first and last slot, white paper between.
    expect(await pixel(22, 23)).toEqual([0xf2, 0xf0, 0xf1, 255]);
    expect(await pixel(188, 275)).toEqual([0xf2, 0xf0, 0xf1, 255]);
    expect(await pixel(62, 30)).toEqual(WHITE);
    expect(await ws.idt('exists', '.identity-empty')).toBe(true);
  });

  it('lowers the count on a smaller paper and keeps it back on A4; landscape holds 16', async () => {
    await choosePaper('Photo 9 × 13 cm');
    expect(await text(FOOTER)).toBe('1 colonnes × 2 lignes possibles · 2 placées');
    expect(await text('.identity-stage-title span:last-child')).toBe('Photo 9 × 13 cm · 90 × 130 mm');
    await choosePaper('A4');
    expect(await text(FOOTER)).toBe('4 colonnes × 6 lignes possibles · 2 placées');
    expect(await text(COUNT)).toBe('2');
    await ws.click('.identity-fill');
    expect(await text(COUNT)).toBe('24');
    await ws.click('.identity-orientation button:last-child');
    expect(await text('.identity-stage-title span:last-child')).toBe('A4 · 297 × 210 mm');
    expect(await text('.identity-fill')).toBe('Remplir la feuille (16 max.)');
    expect(await text(FOOTER)).toBe('4 colonnes × 4 lignes possibles · 16 placées');
    await ws.click(MINUS);
    expect(await text(COUNT)).toBe('15');
    await ws.click(PLUS);
    expect(await text(COUNT)).toBe('16');
  });

  it('reads typed sizes, empties the sheet on a bad one and puts 4 back on leaving', async () => {
    await chooseSize('3,5 × 4,5 cm');
    expect([await ws.idt('value', WIDTH), await ws.idt('value', HEIGHT)]).toEqual(['3.5', '4.5']);
    expect(await text(FOOTER)).toBe('4 colonnes × 5 lignes possibles · 20 placées');
    await ws.idt('type', WIDTH, '3,5,1');
    expect(await text(FOOTER)).toBe('0 colonnes × 0 lignes possibles · 0 placée');
    expect(await ws.idt('value', sizeSelect)).toBe('Personnalisé');
    await ws.idt('type', WIDTH, '3,5');
    expect(await text(FOOTER)).toBe('4 colonnes × 5 lignes possibles · 20 placées');
    for (const bad of ['0', '-2', 'abc']) {
      await ws.idt('type', HEIGHT, bad);
      expect(await text(FOOTER)).toMatch(/· 0 placée$/);
      expect(await text('.identity-error')).toBe(
        'Ces dimensions ne tiennent pas sur ce papier avec les retraits de 1 cm. Choisissez un papier plus grand ou réduisez la photo.',
      );
      expect(await ws.idt('disabled', MINUS)).toBe(true);
      expect(await ws.idt('disabled', PLUS)).toBe(true);
      await ws.idt('leave', HEIGHT);
      expect(await ws.idt('value', HEIGHT)).toBe('4');
      expect(await ws.idt('exists', '.identity-error')).toBe(false);
    }
    expect(await ws.idt('value', sizeSelect)).toBe('Personnalisé');
    await chooseSize('Personnalisé');
    expect([await ws.idt('value', WIDTH), await ws.idt('value', HEIGHT)]).toEqual(['3,5', '4']);
    // 10,000 mm typed as 1000 cm fits nowhere.
    await ws.idt('type', WIDTH, '1000');
    expect(await ws.idt('exists', '.identity-error')).toBe(true);
  });

  it('loads a photo, and keeps it when a file is no image or cannot be decoded', async () => {
    await loadPhoto(1200, 1600);
    expect(await text(STATUS)).toBe('Photo ajoutée. Choisissez un mode de placement et glissez les photos sur la feuille.');
    expect(await text('.identity-left .identity-small')).toBe('Image source : 1200 × 1600 pixels');
    expect(await ws.idt('disabled', EXPORT)).toBe(false);
    expect(await ws.evaluate(`document.querySelector('${CANVAS}').className`)).toBe('can-pan');
    expect(await ws.idt('exists', '.identity-empty')).toBe(false);
    expect(await pixel(22, 23)).not.toEqual([0xf2, 0xf0, 0xf1, 255]);

    await ws.idt('bytes_file', 'notes.txt', 'text/plain', Buffer.from('bonjour').toString('base64'));
    // A JPEG cut off after its first bytes.
    await ws.idt('bytes_file', 'coupee.jpg', 'image/jpeg', Buffer.from([0xff, 0xd8, 0xff, 0xe0, 0, 16, 74, 70, 73, 70, 0, 1]).toString('base64'));
    await ws.until(`window.__idt.alerts.length === 2`);
    expect(await ws.evaluate('window.__idt.alerts')).toEqual([
      'MESSAGE IMPORTANT : impossible d’ouvrir la photo. Error: Choisissez un fichier image.',
      'MESSAGE IMPORTANT : impossible d’ouvrir la photo. Error: Format image non reconnu',
    ]);
    expect(await text('.identity-left .identity-small')).toBe('Image source : 1200 × 1600 pixels');
    expect(await text(STATUS)).toBe('Photo ajoutée. Choisissez un mode de placement et glissez les photos sur la feuille.');
  });

  it('takes a 100-megapixel photo, or refuses it with the alert and keeps the one before', async () => {
    await loadPhoto(400, 400);
    await ws.idt('bytes_file', 'immense.png', 'image/png', flatPng(10_000, 10_000, [200, 120, 90]).toString('base64'));
    // Decoding 400 MB takes a while on a busy machine.
    await ws.until(`window.__idt.alerts.length > 0 || document.querySelector('.identity-left .identity-small').textContent.includes('10000')`, 150_000);
    const alerts = await ws.evaluate<string[]>('window.__idt.alerts');
    if (alerts.length) {
      expect(alerts).toEqual(['MESSAGE IMPORTANT : impossible d’ouvrir la photo. Error: Format image non reconnu']);
      expect(await text('.identity-left .identity-small')).toBe('Image source : 400 × 400 pixels');
    } else {
      expect(await text('.identity-left .identity-small')).toBe('Image source : 10000 × 10000 pixels');
      // The preview shows it in every slot.
      expect(await pixel(40, 40)).toEqual([200, 120, 90, 255]);
      expect(await pixel(170, 257)).toEqual([200, 120, 90, 255]);
    }
  }, 240_000);

  it('moves the group only from a photo, and stops it at the margin', async () => {
    await loadPhoto(1200, 1600);
    // Between the first two photos: nothing moves.
    await ws.drag([await screenPoint(62, 30), await screenPoint(40, 100)]);
    expect(await pixel(62, 30)).toEqual(WHITE);
    expect(await pixel(15, 15)).toEqual(WHITE);
    // From the first photo far to the top left: the group stops with its first photo at 10, 10.
    const [sx, sy] = await screenPoint(40, 40);
    await ws.drag([[sx, sy], [sx - 40, sy - 40], [sx - 150, sy - 150]]);
    expect(await pixel(10.3, 10.3)).not.toEqual(WHITE);
    expect(await pixel(9.7, 30)).toEqual(WHITE);
    expect(await pixel(30, 9.7)).toEqual(WHITE);
    // The last photo moved by the same −10.5, −11.
    expect(await pixel(189.7, 275)).toEqual(WHITE);
    expect(await pixel(178, 264)).not.toEqual(WHITE);
  });

  it('moves one photo where it keeps 1 mm from the others, never onto a neighbour', async () => {
    await loadPhoto(1200, 1600);
    await ws.click(placement(2));
    expect(await ws.evaluate(`document.querySelector('.identity-placement .active').textContent`)).toBe('Une photo');
    const f = await mmPerPixel();
    // Onto the photo below: refused, so it shows at its start place.
    const [sx, sy] = await screenPoint(30, 30);
    await ws.drag([[sx, sy], [sx, sy + Math.round(20 / f)]]);
    expect(await pixel(21, 22)).not.toEqual(WHITE);
    expect(await pixel(21, 62.5)).toEqual(WHITE);
    // Into the free margin strip on the left: 8 mm (whole pixels) to the left.
    const dx = Math.round(8 / f);
    await ws.drag([[sx, sy], [sx - Math.round(dx / 2), sy], [sx - dx, sy]]);
    const left = 20.5 - dx * f;
    expect(await pixel(left + 0.5, 40)).not.toEqual(WHITE);
    expect(await pixel(left - 0.5, 40)).toEqual(WHITE);
    expect(await pixel(left + 40.5, 40)).toEqual(WHITE);
    // The second photo did not move.
    expect(await pixel(64, 22)).not.toEqual(WHITE);
  });

  it('brings hand-moved photos back for the same settings, and drops them on an alignment change', async () => {
    await loadPhoto(1200, 1600);
    const [sx, sy] = await screenPoint(40, 40);
    await ws.drag([[sx, sy], [sx - 150, sy - 150]]);
    const moved = async () => (await pixel(10.3, 10.3)).join() !== WHITE.join();
    expect(await moved()).toBe(true);
    await ws.click(MINUS);
    expect(await text(COUNT)).toBe('23');
    expect(await moved()).toBe(false);
    await ws.click(PLUS);
    expect(await moved()).toBe(true);
    await chooseAlignment('horizontal');
    expect(await text(COUNT)).toBe('4');
    await chooseAlignment('grille');
    await ws.click('.identity-fill');
    expect(await text(COUNT)).toBe('24');
    expect(await moved()).toBe(false);
    // The clicks may have scrolled the page: where the first photo is now.
    const again = await screenPoint(40, 40);
    await ws.drag([again, [again[0] - 150, again[1] - 150]]);
    expect(await moved()).toBe(true);
    await ws.click('.identity-left .identity-reset');
    expect(await moved()).toBe(false);
  });

  it('moves the picture in every copy at once and stops at its edge; the reset centres it', async () => {
    await loadPhoto(1200, 1600);
    await ws.click(placement(3));
    const corner = async (slotX: number, slotY: number) => pixel(slotX + 1, slotY + 1);
    const before = await corner(20.5, 21);
    // Anywhere on the canvas, even on the paper: the crop moves up as far as it goes.
    const [sx, sy] = await screenPoint(5, 150);
    await ws.drag([[sx, sy], [sx, sy - 100], [sx, sy - 300]]);
    const after = await corner(20.5, 21);
    expect(after).not.toEqual(before);
    expect(await corner(149.5, 236)).toEqual(after);
    // Moved further: nothing changes any more.
    await ws.drag([[sx, sy], [sx, sy - 300]]);
    expect(await corner(20.5, 21)).toEqual(after);
    await ws.click('.identity-right .identity-reset');
    expect(await corner(20.5, 21)).toEqual(before);
  });

  it.each([
    [333, true],
    [334, false],
  ])('warns for a %s pixel square photo in 4 × 4 cm: %s', async (side, warned) => {
    await loadPhoto(side, side);
    if (warned) {
      expect(await text('.identity-quality')).toBe('La photo source risque d’être moins nette à cette taille (199 DPI effectifs).');
    } else {
      expect(await ws.idt('exists', '.identity-quality')).toBe(false);
    }
  });

  it('exports an A4 PDF with every photo at its slot, the hand-moved one included', async () => {
    await loadPhoto(1200, 1600);
    await ws.click(placement(2));
    const f = await mmPerPixel();
    const [sx, sy] = await screenPoint(30, 30);
    const dx = Math.round(8 / f);
    await ws.drag([[sx, sy], [sx - dx, sy]]);
    await ws.idt('fakeHost', '/tmp/feuille.pdf');
    await ws.click(EXPORT);
    await ws.until(`document.querySelector('.identity-stage-footer span').textContent.startsWith('Feuille prête')`, 100_000);
    expect(await text(STATUS)).toBe('Feuille prête : 24 photos, 2480 × 3508 pixels. Impression à 100 % sans ajuster à la page.');
    const calls = await ws.evaluate<{ cmd: string; args: any; body?: string }[]>('window.__idt.calls');
    expect(calls.map((c) => c.cmd)).toEqual(['plugin:dialog|save', 'plugin:fs|write_file']);
    expect(calls[0].args.options.defaultPath).toMatch(/^photos-identite-A4-\d{4}-\d\d-\d\d\.pdf$/);
    const pdf = new Uint8Array(Buffer.from(calls[1].body!, 'base64'));
    expect(pdfPageSize(pdf)).toMatch(/^595\.2\d* x 841\.8\d* pts \(A4\)$/);
    const raster = rasterAt300(pdf);
    // pdftoppm rounds 2480.3 pixels up.
    expect(raster.width - 2480).toBeLessThanOrEqual(1);
    expect(raster.height - 3508).toBeLessThanOrEqual(1);
    const slots = layoutIdSheet(210, 297, 40, 40, 24).slots.map((s, i) => (i === 0 ? { ...s, x: s.x - dx * f } : s));
    const white = (p: number[]) => p.every((v) => v > 245);
    for (const s of slots) {
      // Inside each corner: photo (never white); half a millimetre outside: paper.
      for (const [x, y] of [[s.x + 0.6, s.y + 0.6], [s.x + s.w - 0.6, s.y + s.h - 0.6]]) expect(white(raster.at(x, y))).toBe(false);
      for (const [x, y] of [[s.x - 0.5, s.y + 20], [s.x + s.w + 0.5, s.y + 20], [s.x + 20, s.y - 0.5], [s.x + 20, s.y + s.h + 0.5]]) {
        expect(white(raster.at(x, y)), `${x}, ${y}`).toBe(true);
      }
    }
  }, 180_000);

  it('keeps everything as it was when the save dialog is cancelled', async () => {
    await loadPhoto(400, 400);
    await choosePaper('Photo 9 × 13 cm');
    await chooseSize('6 × 6 cm');
    expect(await text(FOOTER)).toBe('1 colonnes × 1 lignes possibles · 1 placée');
    await ws.idt('fakeHost', null);
    await ws.click(EXPORT);
    await ws.until(`window.__idt.calls.length === 1 && !document.querySelector('.identity-export').disabled`, 100_000);
    expect(await text(STATUS)).toBe('Photo ajoutée. Choisissez un mode de placement et glissez les photos sur la feuille.');
    expect(await ws.evaluate('window.__idt.alerts')).toEqual([]);
    expect(await text(EXPORT)).toBe(' PDF à imprimer');
    // Saved as JPEG this time: one photo, singular.
    await ws.idt('fakeHost', '/tmp/feuille.jpg');
    await choose(1, 'jpeg', 'right');
    expect(await text(EXPORT)).toBe(' Exporter la feuille');
    await ws.click(EXPORT);
    await ws.until(`document.querySelector('.identity-stage-footer span').textContent.startsWith('Feuille prête')`, 100_000);
    expect(await text(STATUS)).toBe('Feuille prête : 1 photo, 1063 × 1535 pixels. Impression à 100 % sans ajuster à la page.');
    const calls = await ws.evaluate<{ cmd: string; args: any }[]>('window.__idt.calls');
    expect(calls[0].args.options.defaultPath).toMatch(/^photos-identite-Photo-9---13-cm-\d{4}-\d\d-\d\d\.jpg$/);
  }, 180_000);
});
