import { describe, expect, it } from 'vitest';
import { ImageCache } from '../frames/imageCache';
import { importCustomFrame, importImageFiles, splitSelectedFrame, detachWholeFrame, type AsyncEnv } from './asyncCommands';
import { firstScreenDocument } from './model';
import { startState, type DecorationState, type Edit } from './state';

interface Fake extends AsyncEnv {
  alerts: string[];
  busyLog: boolean[];
  current: DecorationState;
}

/** A workspace whose files read as "data:<name>" and decode after `delays[name]` ms. */
function workspace(options: { delays?: Record<string, number>; undecodable?: string[]; unreadable?: string[]; alpha?: number } = {}): Fake {
  const fake: Fake = {
    alerts: [],
    busyLog: [],
    current: { ...startState, doc: firstScreenDocument() },
    state: () => fake.current,
    apply: (edit: Edit) => {
      fake.current = { ...fake.current, ...edit, doc: edit.doc ?? fake.current.doc };
    },
    setBusy: (busy) => {
      fake.busyLog.push(busy);
      fake.current = { ...fake.current, busy };
    },
    alert: (text) => fake.alerts.push(text),
    images: new ImageCache(async (src) => {
      if (options.undecodable?.some((n) => src.includes(n))) throw new Error('bad');
      return { width: 10, height: 10 } as unknown as HTMLCanvasElement;
    }),
    decode: async (src) => {
      const name = src.slice('data:'.length);
      await new Promise((ok) => setTimeout(ok, options.delays?.[name] ?? 0));
      if (options.undecodable?.includes(name)) throw new Error('bad');
      return { image: { width: 300, height: 200 } as unknown as HTMLCanvasElement, width: 300, height: 200 };
    },
    readAsDataUrl: async (file) => {
      const name = (file as File).name;
      if (options.unreadable?.includes(name)) throw new Error('Lecture impossible');
      return `data:${name}`;
    },
    alphaAt: () => options.alpha ?? 0,
  };
  return fake;
}

const file = (name: string, type: string) => new File([new Uint8Array([1])], name, { type });

describe('importing image files', () => {
  it('refuses a choice beyond the page’s items whole, with one alert, before reading any file', async () => {
    const ws = workspace();
    const before = ws.current.doc;
    const reads: string[] = [];
    const read = ws.readAsDataUrl;
    ws.readAsDataUrl = (f) => (reads.push((f as File).name), read(f));
    await importImageFiles(ws, Array.from({ length: 501 }, (_, i) => file(`p${i}.jpg`, 'image/jpeg')), false);
    expect(ws.alerts).toEqual(['MESSAGE IMPORTANT : ajout impossible. Trop d’éléments : 501, au plus 500']);
    expect(reads).toEqual([]);
    expect(ws.current.doc).toBe(before);
  });

  it('refuses photos beyond the pixels a page holds before decoding any', async () => {
    const ws = workspace();
    const header = (w: number, h: number) => {
      const b = new Uint8Array(33);
      b.set([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13, 0x49, 0x48, 0x44, 0x52]);
      new DataView(b.buffer).setUint32(16, w);
      new DataView(b.buffer).setUint32(20, h);
      return 'data:image/png;base64,' + btoa(String.fromCharCode(...b));
    };
    let decoded = 0;
    ws.readAsDataUrl = async (f) => header(10_000, 9_000 + Number((f as File).name.slice(1, 2)));
    ws.decode = async () => {
      decoded += 1;
      throw new Error('not reached');
    };
    await importImageFiles(ws, Array.from({ length: 5 }, (_, i) => file(`p${i}.png`, 'image/png')), false);
    expect(ws.alerts).toEqual(['MESSAGE IMPORTANT : ajout impossible. Images trop grandes : 450 mégapixels en tout, au plus 400']);
    expect(decoded).toBe(0);
  });

  it('skips what is not an image and adds each image as its own step in decoding order', async () => {
    const ws = workspace({ delays: { 'slow.jpg': 30, 'fast.png': 0 } });
    const commits: string[] = [];
    const apply = ws.apply;
    ws.apply = (edit) => {
      commits.push(String(edit.doc?.items.at(-1)?.kind === 'image' && (edit.doc.items.at(-1) as { src: string }).src));
      apply(edit);
    };
    await importImageFiles(ws, [file('slow.jpg', 'image/jpeg'), file('doc.pdf', 'application/pdf'), file('fast.png', 'image/png')], false);
    expect(commits).toEqual(['data:fast.png', 'data:slow.jpg']);
    expect(ws.current.doc.items).toHaveLength(2);
    expect(ws.current.selectedItemId).toBe(ws.current.doc.items[1].id);
    expect(ws.alerts).toEqual([]);
  });

  it('a file that cannot be read or decoded has its alert and the others still arrive', async () => {
    const ws = workspace({ unreadable: ['a.png'], undecodable: ['b.png'] });
    await importImageFiles(ws, [file('a.png', 'image/png'), file('b.png', 'image/png'), file('c.png', 'image/png')], true);
    expect(ws.alerts.sort()).toEqual([
      'MESSAGE IMPORTANT : ce fichier image ne peut pas être ouvert.',
      'MESSAGE IMPORTANT : impossible de lire cette image. Error: Lecture impossible',
    ]);
    expect(ws.current.doc.items.map((i) => (i as { src: string }).src)).toEqual(['data:c.png']);
    expect(ws.current.statusMessage).toBe('Glissez la décoration, puis ajustez-la avec les poignées.');
  });
});

describe('an own transparent frame', () => {
  const prefix = 'MESSAGE IMPORTANT : import du cadre impossible. Error: ';
  it.each([
    ['a centre alpha of 81 is refused', file('f.png', 'image/png'), 81, 'Le centre doit être transparent.'],
    ['a JPEG is refused before it is read', file('f.jpg', 'image/jpeg'), 0, 'Utilisez un cadre PNG ou WebP avec centre transparent.'],
    ['an image that does not decode', file('bad.png', 'image/png'), 0, 'Image non reconnue'],
    ['a file that cannot be read', file('gone.webp', 'image/webp'), 0, 'Lecture impossible'],
  ])('%s', async (_, chosen, alpha, message) => {
    const ws = workspace({ alpha, undecodable: ['bad.png'], unreadable: ['gone.webp'] });
    const before = ws.current;
    expect(await importCustomFrame(ws, chosen)).toBe(false);
    expect(ws.alerts).toEqual([prefix + message]);
    expect(ws.current).toBe(before);
  });

  it('a centre alpha of 80 is taken as a new "custom" layer holding the data URL', async () => {
    const ws = workspace({ alpha: 80 });
    expect(await importCustomFrame(ws, file('f.webp', 'image/webp'))).toBe(true);
    expect(ws.current.doc.frameLayers.at(-1)).toMatchObject({ asset: 'custom', source: 'data:f.webp', thickness: 1 });
    expect(ws.current.statusMessage).toBe('Cadre 2 ajouté. Le premier reste à l’extérieur.');
    expect(await importCustomFrame(ws, undefined)).toBe(false);
  });
});

describe('cutting when an image of the page cannot be decoded', () => {
  it.each([
    ['a cut', (env: AsyncEnv) => splitSelectedFrame(env, false), 'MESSAGE IMPORTANT : découpage impossible. '],
    ['a detach', detachWholeFrame, 'MESSAGE IMPORTANT : personnalisation impossible. '],
  ])('%s alerts with the preload error, changes nothing and ends not busy', async (_, command, prefix) => {
    const ws = workspace({ undecodable: ['broken'] });
    const src = `data:image/png;base64,broken${'x'.repeat(100)}`;
    ws.current.doc.items.push({ id: 'p', kind: 'image', role: 'photo', src, x: 0, y: 0, w: 10, h: 10, rotation: 0, opacity: 1 });
    const before = ws.current;
    await command(ws);
    expect(ws.alerts).toEqual([`${prefix}Error: Image introuvable : ${src.slice(0, 80)}`]);
    expect(ws.busyLog).toEqual([true, false]);
    expect({ ...ws.current, busy: before.busy }).toEqual(before);
  });

  it('does nothing at all without a selected layer', async () => {
    const ws = workspace();
    ws.current = { ...ws.current, selectedLayerId: null };
    await splitSelectedFrame(ws, true);
    expect(ws.busyLog).toEqual([]);
  });
});
