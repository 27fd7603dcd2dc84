// The card's border choices: the workspace's own fourteen, then every frame of the catalogue;
// their categories, the search over them, and which entry and image a document draws.
import { allCategories, frameCatalog } from '../../frames/frameCatalog';

/** One choice; `src` draws an image, `color` a double line, `color` with `solid` a plain border. */
export interface BorderEntry {
  id: string;
  title: string;
  category: string;
  src?: string;
  color?: string;
  solid?: true;
}

export type BorderKind = 'none' | 'image' | 'line' | 'solid';

export const customBorderId = 'custom';
export const noBorderId = 'none';
export const defaultSolidColor = '#a35e81';

const solidColours: readonly [string, string][] = [
  ['rose', '#a35e81'],
  ['or', '#c49848'],
  ['vert', '#4b806f'],
  ['bleu', '#5875ad'],
  ['rouge', '#b85d5a'],
  ['noir', '#232b32'],
  ['blanc', '#ffffff'],
  ['violet', '#74578e'],
];

const ownBorders: BorderEntry[] = [
  { id: noBorderId, title: 'Sans bordure', category: 'Simple' },
  { id: 'ravinala', title: 'Ravinala et orchidées', category: 'Madagascar', src: '/assets/wedding/ravinala-orchidees.webp' },
  { id: 'raphia', title: 'Raphia et jasmin', category: 'Madagascar', src: '/assets/wedding/raphia-jasmin.webp' },
  { id: 'filet-or', title: 'Filet doré', category: 'Élégant', color: '#b99a5d' },
  { id: 'filet-rose', title: 'Filet rose', category: 'Élégant', color: '#b6788f' },
  { id: 'filet-vert', title: 'Filet vert', category: 'Élégant', color: '#718d75' },
  ...solidColours.map(([word, color]): BorderEntry => ({
    id: `uni-${word}`,
    title: `Cadre uni ${word}`,
    category: 'Couleurs',
    color,
    solid: true,
  })),
];

export const weddingBorders: readonly BorderEntry[] = Object.freeze(
  [
    ...ownBorders,
    ...frameCatalog.map((row): BorderEntry => ({ id: row.id, title: row.title, category: row.type, src: row.src })),
  ].map((entry) => Object.freeze(entry)),
);

/** "Tous", then each category in the order of its first entry. */
export const borderCategories: readonly string[] = Object.freeze([
  allCategories,
  ...new Set(weddingBorders.map((entry) => entry.category)),
]);

export function borderKind(entry: BorderEntry | undefined): BorderKind {
  if (!entry) return 'none';
  if (entry.color !== undefined) return entry.solid ? 'solid' : 'line';
  return entry.src !== undefined ? 'image' : 'none';
}

/** The entry a document's `border` names; none for "custom" or an id the list lacks. */
export function chosenBorder(doc: { border: unknown }): BorderEntry | undefined {
  return weddingBorders.find((entry) => entry.id === doc.border);
}

/** The image the border draws: the imported one for "custom", else the chosen entry's. */
export function borderImage(doc: { border: unknown; customBorder?: unknown }): string | undefined {
  if (doc.border === customBorderId) {
    return typeof doc.customBorder === 'string' && doc.customBorder !== '' ? doc.customBorder : undefined;
  }
  return chosenBorder(doc)?.src;
}

// French lower-casing, accents kept: "élégant" does not find "Elegant".
const lower = (text: string) => text.toLocaleLowerCase('fr');

/** The entries of a category ("Tous": all) whose "title category" holds the search, untrimmed. */
export function filterBorders(category: string, search: string): BorderEntry[] {
  const q = lower(search);
  return weddingBorders.filter(
    (entry) =>
      (category === allCategories || entry.category === category) &&
      (q === '' || lower(`${entry.title} ${entry.category}`).includes(q)),
  );
}
