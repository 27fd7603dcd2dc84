import { describe, expect, it } from 'vitest';
import { frameCatalog } from '../../frames/frameCatalog';
import { borderCategories, borderImage, borderKind, chosenBorder, filterBorders, weddingBorders } from './borders';

const ids = (entries: readonly { id: string }[]) => entries.map((e) => e.id);

describe('weddingBorders', () => {
  it('holds the fourteen own entries, then the 404 catalogue rows in order', () => {
    expect(weddingBorders).toHaveLength(418);
    expect(ids(weddingBorders.slice(0, 14))).toEqual([
      'none', 'ravinala', 'raphia', 'filet-or', 'filet-rose', 'filet-vert',
      'uni-rose', 'uni-or', 'uni-vert', 'uni-bleu', 'uni-rouge', 'uni-noir', 'uni-blanc', 'uni-violet',
    ]);
    expect(weddingBorders.slice(14)).toEqual(frameCatalog.map((r) => ({ id: r.id, title: r.title, category: r.type, src: r.src })));
    expect(new Set(ids(weddingBorders)).size).toBe(418);
    expect(weddingBorders[1]).toEqual({
      id: 'ravinala', title: 'Ravinala et orchidées', category: 'Madagascar', src: '/assets/wedding/ravinala-orchidees.webp',
    });
    expect(weddingBorders[13]).toEqual({ id: 'uni-violet', title: 'Cadre uni violet', category: 'Couleurs', color: '#74578e', solid: true });
    expect(weddingBorders[4]).toEqual({ id: 'filet-rose', title: 'Filet rose', category: 'Élégant', color: '#b6788f' });
  });

  it('has 34 categories in the order of their first entry', () => {
    expect(borderCategories).toEqual([
      'Tous', 'Simple', 'Madagascar', 'Élégant', 'Couleurs', 'Fleurs', 'Nature', 'Espace', 'Animaux', 'Mer',
      'Montagne', 'Saisons', 'Fête', 'Mariage', 'Oiseaux', 'Voyage', 'Papillons', 'Dentelle', 'Gourmandise',
      'Sport', 'Cœurs', 'Pointillés', 'Art déco', 'Musique', 'Vitrail', 'Céleste', 'Graphique', 'Botanique',
      'Vintage', 'Bohème', 'Rêve', 'Oriental', 'Méditerranée', 'Précieux',
    ]);
  });

  it('tells the four kinds apart', () => {
    expect(['none', 'ravinala', 'filet-or', 'uni-noir', 'roses-01'].map((id) => borderKind(chosenBorder({ border: id }))))
      .toEqual(['none', 'image', 'line', 'solid', 'image']);
  });
});

describe('filterBorders', () => {
  const madagascar = ['ravinala', 'raphia', ...frameCatalog.filter((r) => r.type === 'Madagascar').map((r) => r.id)];
  it.each([
    ['Tous', '', ids(weddingBorders)],
    ['Madagascar', '', madagascar],
    ['Tous', 'FILET', ['filet-or', 'filet-rose', 'filet-vert']],
    ['Tous', 'madagascar', madagascar],
    ['Tous', ' ', ids(weddingBorders)],
    ['Tous', '  ', []],
    ['Couleurs', 'ROSE', ['uni-rose']],
    ['Élégant', 'élégant', ids(weddingBorders.filter((e) => e.category === 'Élégant'))],
    ['Tous', 'elegant', []],
    ['Simple', 'filet', []],
  ])('%s, %j', (category, search, expected) => {
    expect(ids(filterBorders(category, search))).toEqual(expected);
  });

  it('finds ten craft frames beside the two Madagascar borders', () => {
    expect(madagascar).toHaveLength(12);
    expect(madagascar[2]).toBe('artisanat-01');
  });
});

describe('the border a document draws', () => {
  it.each([
    [{ border: 'ravinala', customBorder: 'data:x' }, 'ravinala', '/assets/wedding/ravinala-orchidees.webp'],
    [{ border: 'roses-01', customBorder: null }, 'roses-01', '/assets/frames/roses-01.webp'],
    [{ border: 'custom', customBorder: 'data:image/png;base64,AA' }, undefined, 'data:image/png;base64,AA'],
    [{ border: 'custom', customBorder: null }, undefined, undefined],
    [{ border: 'custom', customBorder: '' }, undefined, undefined],
    [{ border: 'filet-or', customBorder: 'data:x' }, 'filet-or', undefined],
    [{ border: 'uni-rose', customBorder: null }, 'uni-rose', undefined],
    [{ border: 'none', customBorder: 'data:x' }, 'none', undefined],
    [{ border: 'plus-en-stock', customBorder: 'data:x' }, undefined, undefined],
    [{ border: 42, customBorder: null }, undefined, undefined],
  ])('%j', (doc, entry, image) => {
    expect(chosenBorder(doc)?.id).toBe(entry);
    expect(borderImage(doc)).toBe(image);
  });
});
