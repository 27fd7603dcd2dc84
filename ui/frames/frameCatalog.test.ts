import { readFileSync } from 'node:fs';
import { describe, expect, it } from 'vitest';
import { frameCatalogPath, frameCatalogRows, frameCatalogText, splitFrameId } from '../../tools/frame-catalog.mjs';
import { frameCatalog, frameCategories, frameLookup, legacyFrameSets } from './frameCatalog';
import { cornerDecorations } from './cornerDecorations';

describe('frameCatalog', () => {
  it('is exactly the file the runs generate, keys in the order id, title, type, src', () => {
    expect(readFileSync(frameCatalogPath, 'utf8')).toBe(frameCatalogText());
    expect(frameCatalog).toEqual(frameCatalogRows());
    for (const row of frameCatalog) expect(Object.keys(row)).toEqual(['id', 'title', 'type', 'src']);
  });

  it('holds 404 rows with unique ids, each image named after its id', () => {
    expect(frameCatalog).toHaveLength(404);
    expect(new Set(frameCatalog.map((r) => r.id)).size).toBe(404);
    for (const row of frameCatalog) {
      expect(row.id).toMatch(/^[a-z0-9]+-\d\d$/);
      expect(row.src).toBe(`/assets/frames/${row.id}.webp`);
      expect(row.title).toContain(' · ');
    }
  });

  it('starts, ends and carries the late runs where they belong', () => {
    const row = (n: number) => frameCatalog[n - 1];
    expect(row(1)).toEqual({ id: 'roses-01', title: 'Roses · Classique', type: 'Fleurs', src: '/assets/frames/roses-01.webp' });
    expect(row(404)).toMatchObject({ id: 'rubans-06', title: 'Rubans de cérémonie · Bords latéraux', type: 'Élégant' });
    expect(row(304).id).toBe('boheme-10');
    expect(row(305)).toMatchObject({ id: 'voyage-09', title: 'Carnet de voyage · Bords fins', type: 'Voyage' });
    expect(row(306)).toMatchObject({ id: 'voyage-10', title: 'Carnet de voyage · Pastel', type: 'Voyage' });
    expect(row(316).id).toBe('montgolfieres-10');
    expect(row(317)).toMatchObject({ id: 'oiseaux-09', title: 'Oiseaux exotiques · Bords fins', type: 'Animaux' });
    expect(frameLookup('voyage-08')?.title).toBe('Voyage ancien · Couronne et base');
    expect(frameLookup('oiseaux-08')).toMatchObject({ title: 'Oiseaux tropicaux · Couronne et base', type: 'Oiseaux' });
    expect(frameLookup('hiver-04')?.title).toBe('Forêt d’hiver · À contre-jour');
    expect(frameLookup('papillons-04')?.title).toBe('Papillons · Quatre coins');
  });

  it('has 43 families, whose prefix and variant number the id gives back', () => {
    const prefixes = new Set(frameCatalog.map((r) => splitFrameId(r.id)?.prefix));
    expect(prefixes.size).toBe(43);
    expect(splitFrameId('safran2-07')).toEqual({ prefix: 'safran2', variant: 7 });
    expect(splitFrameId('roses')).toBeNull();
  });

  it('counts its rows per category in category order', () => {
    const counts = new Map<string, number>();
    for (const row of frameCatalog) counts.set(row.type, (counts.get(row.type) ?? 0) + 1);
    expect([...counts]).toEqual([
      ['Fleurs', 36], ['Nature', 18], ['Espace', 8], ['Animaux', 10], ['Mer', 18], ['Montagne', 8],
      ['Saisons', 26], ['Fête', 18], ['Mariage', 8], ['Oiseaux', 8], ['Voyage', 10], ['Papillons', 10],
      ['Dentelle', 10], ['Gourmandise', 30], ['Sport', 10], ['Madagascar', 10], ['Cœurs', 10],
      ['Pointillés', 10], ['Art déco', 10], ['Musique', 10], ['Vitrail', 10], ['Céleste', 10],
      ['Graphique', 10], ['Botanique', 20], ['Vintage', 10], ['Bohème', 10], ['Rêve', 10],
      ['Oriental', 20], ['Méditerranée', 10], ['Précieux', 10], ['Élégant', 6],
    ]);
    expect(frameCategories).toEqual(['Tous', ...counts.keys()]);
    expect(frameCategories).toHaveLength(32);
  });
});

describe('frameLookup', () => {
  it.each([
    ['roses', { id: 'roses', title: 'Roses romantiques', type: 'Fleurs', src: '/assets/roses.png' }],
    ['roses-01', frameCatalog[0]],
    ['savane', legacyFrameSets[4]],
    ['solid', undefined],
    ['custom', undefined],
    ['roses-1', undefined],
  ])('%s', (id, expected) => {
    expect(frameLookup(id)).toEqual(expected);
  });
});

describe('cornerDecorations', () => {
  it('lists two corners of every older set but "aquarelle"', () => {
    expect(cornerDecorations).toEqual([
      { src: '/assets/roses-haut-gauche.png', label: 'Fleurs 1' },
      { src: '/assets/roses-bas-droite.png', label: 'Fleurs 2' },
      { src: '/assets/foret-haut-gauche.png', label: 'Nature 1' },
      { src: '/assets/foret-bas-droite.png', label: 'Nature 2' },
      { src: '/assets/espace-haut-gauche.png', label: 'Espace 1' },
      { src: '/assets/espace-bas-droite.png', label: 'Espace 2' },
      { src: '/assets/savane-haut-gauche.png', label: 'Animaux 1' },
      { src: '/assets/savane-bas-droite.png', label: 'Animaux 2' },
    ]);
  });
});
