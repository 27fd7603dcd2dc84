import { describe, expect, it } from 'vitest';
import { filterFrames } from './frameFilter';

describe('filterFrames', () => {
  it.each([
    ['Tous', '', 404],
    ['Oiseaux', '', 8],
    ['Animaux', '', 10],
    ['Tous', 'forêt', 8],
    ['Tous', 'foret', 0],
    ['Tous', 'cœurs', 10],
    ['Tous', 'coeurs', 0],
    ['Tous', '  PASTEL  ', 31],
    ['Tous', 'roses classique', 0],
    ['Tous', 'roses · classique', 1],
    ['Tous', '·', 404],
    ['Animaux', 'tropicaux', 0],
    ['Tous', 'tropicaux', 8],
    ['Tous', 'fleurs', 36],
    ['Tous', 'webp', 0],
    ['Inconnue', '', 0],
  ])('%s + %j shows %i', (category, search, shown) => {
    const { frames, counter } = filterFrames(category, search);
    expect(frames).toHaveLength(shown);
    expect(counter).toBe(`${shown} / 404`);
  });

  it('keeps the catalogue order and the exact rows of a category', () => {
    expect(filterFrames('Animaux', '').frames.map((r) => r.id)).toEqual([
      'savane-01', 'savane-02', 'savane-03', 'savane-04', 'savane-05', 'savane-06', 'savane-07',
      'savane-08', 'oiseaux-09', 'oiseaux-10',
    ]);
    expect(filterFrames('Tous', 'Forêt').frames.map((r) => r.id)).toEqual(
      Array.from({ length: 8 }, (_, i) => `hiver-0${i + 1}`),
    );
  });
});
