import { describe, expect, it, vi } from 'vitest';
import { newInvitation, type WeddingDocument } from './document';
import type { WeddingTextItem } from './items';
import {
  encodeWeddingProject,
  openWeddingProject,
  parseWeddingProject,
  saveWeddingProject,
  type ProjectFileEnvironment,
} from './projectFile';

const text = (value: unknown) => JSON.stringify(value);
const minimal = (extra: object = {}) => ({ version: 1, paper: 'A5', items: [], ...extra });

function saveEnv(result: boolean | Error) {
  const saved: { bytes: Uint8Array; name: string; type: string }[] = [];
  const env: ProjectFileEnvironment = {
    saveBytes: vi.fn(async (bytes: Uint8Array, name: string, type: string) => {
      saved.push({ bytes, name, type });
      if (result instanceof Error) throw result;
      return result;
    }),
    alert: vi.fn(),
  };
  return { env, saved };
}

describe('parseWeddingProject', () => {
  it.each([
    ['the text 1', '1'],
    ['null', 'null'],
    ['a list', '[]'],
    ['an empty object', '{}'],
    ['version as a text', text(minimal({ version: '1' }))],
    ['version 2', text(minimal({ version: 2 }))],
    ['items not a list', text(minimal({ items: {} }))],
    ['items missing', text({ version: 1, paper: 'A5' })],
    ['paper a5', text(minimal({ paper: 'a5' }))],
    ['paper A6', text(minimal({ paper: 'A6' }))],
    ['paper with an x for ×', text(minimal({ paper: 'Photo 10 x 15 cm' }))],
  ])('refuses %s with "Projet non reconnu"', (_, file) => {
    expect(() => parseWeddingProject(file)).toThrow(new Error('Projet non reconnu'));
  });

  it('lets JSON errors through as they are', () => {
    expect(() => parseWeddingProject('{"version":1,')).toThrow(SyntaxError);
  });

  it.each(['A5', 'Photo 10 × 15 cm', 'Photo 20 × 30 cm'])('accepts the paper %s', (paper) => {
    expect(parseWeddingProject(text(minimal({ paper }))).paper).toBe(paper);
  });

  it('fills the four values older files lack: null ones in place, missing ones behind the file’s keys', () => {
    const doc = parseWeddingProject(text({ version: 1, backgroundBrightness: null, paper: 'A5', items: [], solidColor: '#000000' }));
    expect(Object.entries(doc)).toEqual([
      ['version', 1], ['backgroundBrightness', 100], ['paper', 'A5'], ['items', []], ['solidColor', '#000000'],
      ['borderThickness', 1], ['solidBorderMm', 3],
    ]);
    expect(new TextDecoder().decode(encodeWeddingProject(doc))).toBe(
      '{"version":1,"backgroundBrightness":100,"paper":"A5","items":[],"solidColor":"#000000","borderThickness":1,"solidBorderMm":3}',
    );
  });

  it('takes everything else as it stands', () => {
    const file = minimal({ orientation: 'landscape', texture: 'velours', border: 'plus-en-stock', borderScale: 9, extra: { a: 1 } });
    expect(parseWeddingProject(text(file))).toMatchObject(file);
  });

  it('keeps items of any shape but drops list entries that are not records', () => {
    const odd = [{ id: 'a', kind: 'text' }, null, 3, 'x', [1], { kind: 'video' }, {}];
    expect(parseWeddingProject(text(minimal({ items: odd }))).items).toEqual([{ id: 'a', kind: 'text' }, { kind: 'video' }, {}]);
  });
});

describe('image sources of an opened card', () => {
  const photo = 'data:image/jpeg;base64,/9j/';
  const ornament = (src: unknown) => ({ id: 'o', kind: 'image', src, x: 1, y: 1, w: 9, h: 9, rotation: 0, opacity: 1 });
  const outside = ['http://127.0.0.1:8123/x.png', 'kadrelle-ipc://localhost/x', '/assets/../../etc/passwd', '/assets/inconnu.webp', 'data:text/html,<p>'];

  it.each(outside)('sets aside %s wherever it stands', (src) => {
    const doc = parseWeddingProject(text(minimal({
      backgroundImage: src, border: 'custom', customBorder: src,
      items: [ornament(src), { id: 't', kind: 'text', text: src }, ornament(photo)],
    })));
    expect([doc.backgroundImage, doc.customBorder, doc.border]).toEqual([null, null, 'none']);
    expect(doc.items.map((item) => item.id)).toEqual(['t', 'o']);
    expect((doc.items[1] as { src: string }).src).toBe(photo);
  });

  it('keeps data URLs of images and the built-in borders and ornaments', () => {
    const file = minimal({
      backgroundImage: photo, border: 'custom', customBorder: 'data:image/png;base64,iVBO',
      items: ['/assets/wedding/ravinala-orchidees-haut-gauche.webp', '/assets/foret-bas-droite.png', '/assets/frames/roses-01.webp'].map(ornament),
    });
    expect(parseWeddingProject(text(file))).toMatchObject(file);
  });

  it('keeps a refused custom border’s choice when the card does not show it', () => {
    const doc = parseWeddingProject(text(minimal({ border: 'ravinala', customBorder: 'http://127.0.0.1/b.png' })));
    expect([doc.border, doc.customBorder]).toEqual(['ravinala', null]);
  });
});

describe('save and open again', () => {
  it('gives back an equal document, key order and non-ASCII text included', async () => {
    const doc: WeddingDocument = newInvitation();
    doc.items.push({
      id: 'orn1', kind: 'image', src: 'data:image/png;base64,AAAA', x: 720, y: 908, w: 230, h: 240, rotation: -450, opacity: 0.5,
      erasures: [{ x: 0.5, y: -0.1, r: 0.06 }],
    });
    (doc.items[3] as WeddingTextItem).text = '[PRÉNOM]  &  [PRÉNOM] ’ ❀ 😀\nsuite';
    const { env, saved } = saveEnv(true);
    const status = vi.fn();
    await saveWeddingProject(doc, status, env);
    expect(status).toHaveBeenCalledWith('Projet enregistré avec les images importées.');
    const [{ bytes, name, type }] = saved;
    expect([name, type]).toEqual(['faire-part-mariage.zelmoran.json', 'application/json']);
    expect([...bytes.slice(0, 3)]).not.toEqual([0xef, 0xbb, 0xbf]);
    const written = new TextDecoder().decode(bytes);
    expect(written).toBe(JSON.stringify(doc));
    expect(written.startsWith('{"version":1,"paper":"A5","orientation":"portrait","background":"#fffaf4",')).toBe(true);
    expect(written).toContain('❀ 😀');
    let opened: WeddingDocument | undefined;
    await openWeddingProject(new Blob([bytes as Uint8Array<ArrayBuffer>]), { open: (d) => (opened = d), setStatus: status }, env);
    expect(opened).toEqual(doc);
    expect(JSON.stringify(opened)).toBe(JSON.stringify(doc));
    expect(status).toHaveBeenLastCalledWith('Projet de mariage ouvert.');
  });

  it('offers the same name every time and leaves the status alone when the dialog is cancelled', async () => {
    const { env, saved } = saveEnv(false);
    const status = vi.fn();
    await saveWeddingProject(newInvitation(), status, env);
    await saveWeddingProject(newInvitation(), status, env);
    expect(saved.map((s) => s.name)).toEqual(['faire-part-mariage.zelmoran.json', 'faire-part-mariage.zelmoran.json']);
    expect(status).not.toHaveBeenCalled();
    expect(env.alert).not.toHaveBeenCalled();
  });

  it('alerts a failed write and changes nothing', async () => {
    const { env } = saveEnv(new Error('disque plein'));
    const status = vi.fn();
    await saveWeddingProject(newInvitation(), status, env);
    expect(env.alert).toHaveBeenCalledWith('MESSAGE IMPORTANT : enregistrement impossible. Error: disque plein');
    expect(status).not.toHaveBeenCalled();
  });

  it.each([
    ['a refused file', new Blob(['{}']), 'Error: Projet non reconnu'],
    ['text that is not JSON', new Blob(['pas du json']), 'SyntaxError: '],
    ['a file that cannot be read', { text: () => Promise.reject(new DOMException('illisible', 'NotReadableError')) }, 'NotReadableError: illisible'],
  ])('alerts %s and opens nothing', async (_, file, reason) => {
    const { env } = saveEnv(true);
    const steps = { open: vi.fn(), setStatus: vi.fn() };
    await openWeddingProject(file as Blob, steps, env);
    expect(vi.mocked(env.alert).mock.calls[0][0]).toMatch(new RegExp(`^MESSAGE IMPORTANT : ouverture impossible\\. ${reason}`));
    expect(steps.open).not.toHaveBeenCalled();
    expect(steps.setStatus).not.toHaveBeenCalled();
  });

  it('does nothing without a file', async () => {
    const { env } = saveEnv(true);
    const steps = { open: vi.fn(), setStatus: vi.fn() };
    await openWeddingProject(undefined, steps, env);
    expect(steps.open).not.toHaveBeenCalled();
    expect(env.alert).not.toHaveBeenCalled();
  });
});
