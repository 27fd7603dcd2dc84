// The card filter of the frames tab: a category and a search text over the catalogue.
import { allCategories, frameCatalog } from './frameCatalog';
import type { FrameCatalogEntry } from './types';

export interface FrameFilterResult {
  frames: FrameCatalogEntry[];
  /** "<shown> / <catalogue size>". */
  counter: string;
}

// Plain French lower-casing: accents and "œ" stay as typed, so "foret" does not find "Forêt".
const lower = (text: string) => text.toLocaleLowerCase('fr');

export function filterFrames(category: string, search: string): FrameFilterResult {
  const q = lower(search.trim());
  const frames = frameCatalog.filter(
    (row) =>
      (category === allCategories || row.type === category) &&
      (q === '' || lower(`${row.title} ${row.type}`).includes(q)),
  );
  return { frames, counter: `${frames.length} / ${frameCatalog.length}` };
}
