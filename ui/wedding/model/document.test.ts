import { describe, expect, it } from 'vitest';
import { newInvitation } from './document';
import { pageGeometry } from './geometry';
import { weddingOrnaments } from './ornaments';
import { weddingPapers } from './papers';
import { templateLines, weddingTemplates } from './templates';

const A5_H = (1000 * 210) / 148;
const A5_LANDSCAPE_H = (1000 * 148) / 210;
const textKeys = ['id', 'kind', 'text', 'x', 'y', 'w', 'h', 'rotation', 'opacity', 'fontSize', 'font', 'color', 'bold', 'align'];

describe('weddingPapers and pageGeometry', () => {
  it('puts A5 before the seven sheet papers', () => {
    expect(weddingPapers.map((p) => `${p.label} ${p.w}×${p.h}`)).toEqual([
      'A5 148×210', 'A4 210×297', 'Photo 9 × 13 cm 90×130', 'Photo 10 × 15 cm 100×150', 'Photo 13 × 18 cm 130×180',
      'Photo 15 × 21 cm 150×210', 'Photo 20 × 25 cm 200×250', 'Photo 20 × 30 cm 200×300',
    ]);
  });

  it.each([
    ['A5', 'portrait', 148, 210, A5_H],
    ['A5', 'paysage', 210, 148, A5_LANDSCAPE_H],
    ['A5', 'landscape', 210, 148, A5_LANDSCAPE_H],
    ['A5', undefined, 210, 148, A5_LANDSCAPE_H],
    ['A4', 'portrait', 210, 297, (1000 * 297) / 210],
    ['Photo 10 × 15 cm', 'paysage', 150, 100, (1000 * 100) / 150],
    ['A6', 'portrait', 148, 210, A5_H],
    ['a4', 'portrait', 148, 210, A5_H],
    [null, 'portrait', 148, 210, A5_H],
  ])('%s %s is %s × %s mm, %s units high', (paper, orientation, mmW, mmH, h) => {
    expect(pageGeometry({ paper, orientation })).toEqual({ w: 1000, h, mmW, mmH });
  });
});

describe('templateLines', () => {
  it.each([
    ['fr', A5_H, 150.6486, 1200.6486],
    ['fr', A5_LANDSCAPE_H, 50.6667, 572.1905],
    ['mg', A5_LANDSCAPE_H, 50.6667, 572.1905],
  ] as const)('%s on a page %s high: first y %s, last y %s, all 700 × 96 at x 150', (lang, H, first, last) => {
    const lines = templateLines(lang, H);
    expect(lines).toHaveLength(9);
    expect(lines[0].y).toBeCloseTo(first, 3);
    expect(lines[8].y).toBeCloseTo(last, 3);
    for (const [i, line] of lines.entries()) {
      expect(Object.keys(line)).toEqual(textKeys);
      expect(line).toMatchObject({ kind: 'text', x: 150, w: 700, h: 96, rotation: 0, opacity: 1, color: '#4b3540', align: 'center' });
      expect(line.y + 48).toBeCloseTo(H * weddingTemplates[lang][i].fraction, 9);
      expect(line.font).toBe(i === 3 ? 'Segoe Script, Georgia, serif' : 'Georgia, serif');
    }
  });

  it('holds the texts, sizes and weights as the card prints them', () => {
    const show = (lang: 'fr' | 'mg') => templateLines(lang, 1000).map((l) => `${l.text}|${l.fontSize}|${l.bold ? 'b' : ''}`);
    expect(show('fr')).toEqual([
      'FAIRE-PART DE MARIAGE|38|b', 'Les familles [NOM] et [NOM]|30|', 'ont la joie de vous inviter au mariage de|27|',
      '[PRÉNOM]  &  [PRÉNOM]|69|', 'Le [jour] [date] à [heure]|33|b', 'Cérémonie : [lieu et adresse]|29|',
      'Réception : [lieu et adresse]|29|', 'Votre présence sera notre plus beau cadeau.|27|',
      'Merci de confirmer votre présence : [téléphone]|24|',
    ]);
    expect(show('mg')).toEqual([
      'FANASANA AMIN’NY FANAMBADIANA|36|b', 'Ny fianakavian’i [ANARANA] sy [ANARANA]|30|',
      'dia faly manasa anao hiara-paly amin’ny fanambadian’i|27|', '[ANARANA]  &  [ANARANA]|69|',
      'Ny [andro] [daty] amin’ny [ora]|33|b', 'Fanamasinana : [toerana sy adiresy]|29|',
      'Fandraisana : [toerana sy adiresy]|29|', 'Ny fahatongavanao no hafalianay.|27|',
      'Azafady, hamafiso ny fahatongavana : [finday]|24|',
    ]);
  });
});

describe('newInvitation', () => {
  it('holds the sixteen keys in order with the new card’s values', () => {
    const { items, ...rest } = newInvitation();
    expect(Object.keys(newInvitation())).toEqual([
      'version', 'paper', 'orientation', 'background', 'backgroundImage', 'backgroundOpacity', 'backgroundBrightness',
      'texture', 'border', 'customBorder', 'borderScale', 'borderOpacity', 'borderThickness', 'solidColor',
      'solidBorderMm', 'items',
    ]);
    expect(rest).toEqual({
      version: 1, paper: 'A5', orientation: 'portrait', background: '#fffaf4', backgroundImage: null,
      backgroundOpacity: 0.35, backgroundBrightness: 100, texture: 'aucune', border: 'ravinala', customBorder: null,
      borderScale: 1, borderOpacity: 1, borderThickness: 1, solidColor: '#a35e81', solidBorderMm: 3,
    });
    expect(items.map((i) => i.y)).toEqual(templateLines('fr', A5_H).map((i) => i.y));
  });

  it('gives every line a fresh id of up to eight base-36 characters', () => {
    const all = [...newInvitation().items, ...newInvitation().items];
    for (const item of all) expect(item.id).toMatch(/^[0-9a-z]{1,8}$/);
    expect(new Set(all.map((i) => i.id)).size).toBe(18);
  });
});

it('offers six ornaments in order', () => {
  expect(weddingOrnaments.map((o) => o.name)).toEqual(['Orchidées', 'Raphia et jasmin', 'Roses', 'Fleurs roses', 'Feuillage', 'Fleurs sauvages']);
  expect(weddingOrnaments[1].src).toBe('/assets/wedding/raphia-jasmin-bas-droite.webp');
  expect(weddingOrnaments[5].src).toBe('/assets/foret-bas-droite.png');
});
