#!/usr/bin/env node
// Writes ui/frames/frameCatalog.json from the 45 runs below: the catalogue's single source of
// truth, read by the page (parsed once at start) and by the artwork generator (family prefix and
// variant number are the two parts of each id "<prefix>-<NN>").
//   node tools/frame-catalog.mjs          rewrite the file
//   node tools/frame-catalog.mjs --check  exit 1 when the file differs from the runs
import { readFileSync, writeFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

export const variantSeries8 = [
  'Classique', 'Miroir', 'Inversé', 'À contre-jour', 'Coins fleuris', 'Coins opposés',
  'Guirlandes latérales', 'Couronne et base',
];

export const variantSeries10 = [
  'Classique', 'Miroir', 'Inversé', 'Quatre coins', 'Coins opposés', 'Bords latéraux',
  'Haut et bas', 'Coins doux', 'Bords fins', 'Pastel',
];

// [prefix, family title, category, series (8 or 10), first number, last number], display order.
// Two families come back late with a second title for their numbers 09 and 10 (voyage, oiseaux).
export const frameRuns = [
  ['roses', 'Roses', 'Fleurs', 8, 1, 8],
  ['aquarelle', 'Aquarelle', 'Fleurs', 8, 1, 8],
  ['foret', 'Jardin sauvage', 'Nature', 8, 1, 8],
  ['espace', 'Univers étoilé', 'Espace', 8, 1, 8],
  ['savane', 'Vie sauvage', 'Animaux', 8, 1, 8],
  ['mer', 'Rivage turquoise', 'Mer', 8, 1, 8],
  ['montagne', 'Lac et montagnes', 'Montagne', 8, 1, 8],
  ['automne', 'Feuilles d’automne', 'Saisons', 8, 1, 8],
  ['hiver', 'Forêt d’hiver', 'Saisons', 8, 1, 8],
  ['anniversaire', 'Fête colorée', 'Fête', 8, 1, 8],
  ['mariage', 'Jardin de mariage', 'Mariage', 8, 1, 8],
  ['oiseaux', 'Oiseaux tropicaux', 'Oiseaux', 8, 1, 8],
  ['voyage', 'Voyage ancien', 'Voyage', 8, 1, 8],
  ['papillons', 'Papillons', 'Papillons', 10, 1, 10],
  ['dentelle', 'Dentelle', 'Dentelle', 10, 1, 10],
  ['patisserie', 'Pâtisserie', 'Gourmandise', 10, 1, 10],
  ['sport', 'Sport', 'Sport', 10, 1, 10],
  ['artisanat', 'Artisanat malgache', 'Madagascar', 10, 1, 10],
  ['coeurs', 'Cœurs', 'Cœurs', 10, 1, 10],
  ['points', 'Pointillés ronds', 'Pointillés', 10, 1, 10],
  ['deco', 'Art déco', 'Art déco', 10, 1, 10],
  ['musique', 'Musique', 'Musique', 10, 1, 10],
  ['vitrail', 'Vitrail', 'Vitrail', 10, 1, 10],
  ['etoiles', 'Constellations', 'Céleste', 10, 1, 10],
  ['geometrique', 'Géométrie', 'Graphique', 10, 1, 10],
  ['bambou', 'Bambou zen', 'Nature', 10, 1, 10],
  ['coquillages', 'Coquillages', 'Mer', 10, 1, 10],
  ['agrumes', 'Agrumes', 'Gourmandise', 10, 1, 10],
  ['lavande', 'Lavande', 'Fleurs', 10, 1, 10],
  ['pivoines', 'Pivoines', 'Fleurs', 10, 1, 10],
  ['feuilles', 'Feuilles graphiques', 'Botanique', 10, 1, 10],
  ['papeterie', 'Papier ancien', 'Vintage', 10, 1, 10],
  ['boheme', 'Bohème solaire', 'Bohème', 10, 1, 10],
  ['voyage', 'Carnet de voyage', 'Voyage', 10, 9, 10],
  ['montgolfieres', 'Montgolfières', 'Rêve', 10, 1, 10],
  ['oiseaux', 'Oiseaux exotiques', 'Animaux', 10, 9, 10],
  ['safran', 'Épices orientales', 'Oriental', 10, 1, 10],
  ['neige', 'Flocons de neige', 'Saisons', 10, 1, 10],
  ['confettis', 'Confettis de fête', 'Fête', 10, 1, 10],
  ['ceramique', 'Céramique méditerranéenne', 'Méditerranée', 10, 1, 10],
  ['paon', 'Plumes de paon', 'Précieux', 10, 1, 10],
  ['cafe', 'Café parisien', 'Gourmandise', 10, 1, 10],
  ['jardin', 'Jardin anglais', 'Botanique', 10, 1, 10],
  ['safran2', 'Mosaïque safran', 'Oriental', 10, 1, 10],
  ['rubans', 'Rubans de cérémonie', 'Élégant', 10, 1, 6],
];

/** The catalogue rows {id, title, type, src}, keys in that order, in display order. */
export function frameCatalogRows() {
  const rows = [];
  for (const [prefix, family, type, series, first, last] of frameRuns) {
    const names = series === 8 ? variantSeries8 : variantSeries10;
    for (let n = first; n <= last; n += 1) {
      const id = `${prefix}-${String(n).padStart(2, '0')}`;
      rows.push({ id, title: `${family} · ${names[n - 1]}`, type, src: `/assets/frames/${id}.webp` });
    }
  }
  return rows;
}

/** The file's text: one JSON array, one row per line so that diffs stay readable. */
export function frameCatalogText(rows = frameCatalogRows()) {
  return `[\n${rows.map((r) => `  ${JSON.stringify(r)}`).join(',\n')}\n]\n`;
}

/** "<prefix>-<NN>" → its family prefix and variant number (prefixes may hold digits: "safran2"). */
export function splitFrameId(id) {
  const m = /^(.+)-(\d\d)$/.exec(id);
  return m ? { prefix: m[1], variant: Number(m[2]) } : null;
}

export const frameCatalogPath = fileURLToPath(new URL('../ui/frames/frameCatalog.json', import.meta.url));

if (process.argv[1] && fileURLToPath(import.meta.url) === process.argv[1]) {
  const text = frameCatalogText();
  if (process.argv.includes('--check')) {
    const current = readFileSync(frameCatalogPath, 'utf8');
    if (current !== text) {
      console.error('ui/frames/frameCatalog.json differs from tools/frame-catalog.mjs; rerun it');
      process.exit(1);
    }
  } else {
    writeFileSync(frameCatalogPath, text);
  }
}
