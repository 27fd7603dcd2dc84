import { readdir, readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { DIST_DIR, REPO_ROOT } from '../support/paths';

// The folder the host embeds (built by `make build`) against the asset table's key list: every
// key is there, and what the build adds beyond it is the export's worker and encoder and the
// frame cards' thumbnails.
async function filesUnder(dir: string, prefix = ''): Promise<string[]> {
  const out: string[] = [];
  for (const entry of await readdir(dir, { withFileTypes: true })) {
    const key = `${prefix}/${entry.name}`;
    if (entry.isDirectory()) out.push(...(await filesUnder(join(dir, entry.name), key)));
    else out.push(key);
  }
  return out;
}

const colours = ['argent', 'bleu', 'or', 'or-rose', 'rose', 'vert'];

async function fixedKeys(): Promise<string[]> {
  const catalog: { id: string }[] = JSON.parse(await readFile(join(REPO_ROOT, 'ui/frames/frameCatalog.json'), 'utf8'));
  const sets = ['roses', 'foret', 'espace', 'savane'];
  const wedding = ['ravinala-orchidees', 'raphia-jasmin'];
  return [
    '/index.html',
    ...catalog.map((f) => `/assets/frames/${f.id}.webp`),
    ...['coins', 'couronne', 'filigrane'].flatMap((m) => colours.map((c) => `/assets/frames/ornement-${m}-${c}.svg`)),
    ...['artisanat-04', 'coeurs-06', 'deco-07', 'dentelle-01', 'dentelle-08', 'papillons-04', 'patisserie-04', 'sport-01', 'sport-08'].map(
      (n) => `/assets/frames/${n}.webp.tmp`,
    ),
    ...['artisanat', 'coeurs', 'deco', 'dentelle', 'musique', 'papillons', 'patisserie', 'points', 'sport', 'vitrail'].map(
      (n) => `/assets/frame-masters/${n}.png`,
    ),
    ...sets.flatMap((s) => [`/assets/${s}.png`, `/assets/${s}-haut-gauche.png`, `/assets/${s}-bas-droite.png`]),
    '/assets/aquarelle.png',
    '/assets/lavande.jpg',
    ...wedding.flatMap((w) => [`/assets/wedding/${w}.webp`, `/assets/wedding/${w}-haut-gauche.webp`, `/assets/wedding/${w}-bas-droite.webp`]),
    ...colours.map((c) => `/assets/wedding/ruban-${c}.svg`),
    '/assets/wedding/arabesque-or.png',
    '/assets/wedding/ruban-rose-realiste.png',
  ];
}

const hashed = (name: string) => new RegExp(`^/assets/${name}-[A-Za-z0-9_-]{8}\\.(js|css|wasm)$`);

describe('the embedded page', () => {
  it('holds every key of the asset table, the PDF writer chunks and the export worker', async () => {
    const files = await filesUnder(DIST_DIR).catch(() => {
      throw new Error(`no page build in ${DIST_DIR}: run make build`);
    });
    const fixed = await fixedKeys();
    expect(fixed).toHaveLength(470);
    expect(fixed.filter((k) => !files.includes(k))).toEqual([]);
    const catalog: { id: string }[] = JSON.parse(await readFile(join(REPO_ROOT, 'ui/frames/frameCatalog.json'), 'utf8'));
    const thumbs = catalog.map((f) => `/assets/frame-thumbs/${f.id}.webp`);
    expect(thumbs.filter((k) => !files.includes(k))).toEqual([]);
    const rest = files.filter((f) => !fixed.includes(f) && !thumbs.includes(f));

    // The page's own script and style sheet, once each, named by index.html.
    const html = await readFile(join(DIST_DIR, 'index.html'), 'utf8');
    const script = rest.filter((f) => /^\/assets\/index-[A-Za-z0-9_-]{8}\.js$/.test(f));
    const style = rest.filter((f) => /^\/assets\/index-[A-Za-z0-9_-]{8}\.css$/.test(f));
    expect([script.length, style.length]).toEqual([1, 1]);
    expect(html).toContain(`src="${script[0]}"`);
    expect(html).toContain(`href="${style[0]}"`);

    // The PDF writer's three chunks (the page's copy and the worker's), never named by the page.
    for (const chunk of [/^\/assets\/html2canvas(\.esm)?-/, /^\/assets\/index\.es-/, /^\/assets\/purify\.es-/]) {
      const found = rest.filter((f) => chunk.test(f));
      expect(found.length, String(chunk)).toBeGreaterThanOrEqual(1);
      for (const f of found) expect(html).not.toContain(f);
    }

    // Beyond the table and the thumbnails: only the export's own files.
    const allowed = [hashed('index'), hashed('html2canvas'), hashed('html2canvas\\.esm'), hashed('index\\.es'), hashed('purify\\.es'),
      hashed('pdfDocument'), hashed('encodeWorker'), hashed('webpEncoder'), hashed('webp_enc'), hashed('webp_enc_simd')];
    expect(rest.filter((f) => !allowed.some((re) => re.test(f)))).toEqual([]);
    expect(rest.filter((f) => hashed('encodeWorker').test(f))).toHaveLength(1);
    expect(rest.filter((f) => f.endsWith('.wasm'))).toHaveLength(2);
  });
});
