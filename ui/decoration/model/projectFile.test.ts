import { describe, expect, it } from 'vitest';
import { History } from '../../editing/history';
import { blankDocument, firstScreenDocument, type DecorationProject } from './project';
import {
  newProject,
  openProject,
  parseProjectText,
  projectFileBytes,
  projectFileName,
  projectNameFromFileName,
  saveProject,
  type ProjectCommandEnv,
} from './projectFile';

const fileText = (doc: DecorationProject) => new TextDecoder().decode(projectFileBytes(doc));
const file = (name: string, content: unknown) => ({
  name,
  text: async () => (typeof content === 'string' ? content : JSON.stringify(content)),
});
const base = { version: 1, page: { width: 210, height: 297, label: 'A4' }, orientation: 'portrait', items: [] };

/** A workspace reduced to what the commands touch, with a real history. */
function workspace() {
  const history = new History<DecorationProject>(firstScreenDocument());
  const state = { layer: 'legacy' as string | null, item: 'x' as string | null, name: 'Mon image', status: '', alerts: [] as string[] };
  const env: ProjectCommandEnv & { confirm(text: string): boolean; asked: string[]; answer: boolean } = {
    asked: [],
    answer: true,
    confirm(text) {
      this.asked.push(text);
      return this.answer;
    },
    commit: (doc) => history.commit(doc),
    setSelectedLayer: (id) => (state.layer = id),
    clearItemSelection: () => (state.item = null),
    setProjectName: (name) => (state.name = name),
    setStatus: (text) => (state.status = text),
    alert: (text) => state.alerts.push(text),
  };
  return { history, state, env };
}

describe('the project file', () => {
  it('writes a new document with exactly the eleven keys in order and no white space', () => {
    for (const doc of [firstScreenDocument(), blankDocument()]) {
      const text = fileText(doc);
      expect(Object.keys(JSON.parse(text))).toEqual([
        'version', 'page', 'orientation', 'frame', 'frameThickness', 'frameColor',
        'frameStrokeMm', 'background', 'items', 'frameLayers', 'projectId',
      ]);
      expect(text).not.toMatch(/\s/);
    }
    const first = JSON.parse(fileText(firstScreenDocument()));
    expect(first.frame).toBeNull();
    expect(first.frameLayers).toEqual([{ id: 'legacy', asset: 'roses-01', thickness: 1, color: '#a65d7e', strokeMm: 3 }]);
    expect(first.projectId).toMatch(/^[0-9a-z]{1,8}$/);
    expect(blankDocument().frameLayers).toEqual([]);
  });

  it('writes UTF-8 as it is, line breaks as \\n, whole numbers without a point; two saves give the same bytes', () => {
    const doc = firstScreenDocument();
    doc.items.push({ id: 't', kind: 'text', text: 'Été\n« ici »', x: 130, y: 636.4285714285714, w: 740, h: 100, rotation: -450, opacity: 1, size: 56 });
    const text = fileText(doc);
    expect(text).toContain('"text":"Été\\n« ici »","x":130,"y":636.4285714285714');
    expect(projectFileBytes(doc)).toEqual(projectFileBytes(doc));
    expect(projectFileBytes(doc)).toEqual(new TextEncoder().encode(text));
  });

  it.each([
    ['Mon image', 'Mon image.lumivet.json'],
    ['  Vacances 2026 ', 'Vacances 2026.lumivet.json'],
    ['   ', 'mon-projet.lumivet.json'],
    ['', 'mon-projet.lumivet.json'],
    ['Mariage 12/06', 'Mariage 12-06.lumivet.json'],
    ['../../etc/cron.d/x', '..-..-etc-cron.d-x.lumivet.json'],
    ['C:\\Photos\\été', 'C--Photos-été.lumivet.json'],
    ['a*b?"c"<d>|e\u0000\nf', 'a-b--c--d--e--f.lumivet.json'],
  ])('saves the project "%s" as "%s"', (name, fileName) => {
    expect(projectFileName(name)).toBe(fileName);
  });

  it.each([
    ['mariage.lumivet.json', 'mariage'],
    ['mariage.json', 'mariage.json'],
    ['mariage.LUMIVET.JSON', 'mariage.LUMIVET.JSON'],
    ['.lumivet.json', ''],
    ['a.lumivet.json.lumivet.json', 'a.lumivet.json'],
  ])('names the project from the file "%s": "%s"', (fileName, name) => {
    expect(projectNameFromFileName(fileName)).toBe(name);
  });

  describe('older files', () => {
    it.each([
      ['a single frame', { frame: 'roses', frameThickness: 1.2 }, [{ id: 'legacy', asset: 'roses', thickness: 1.2, color: '#a65d7e', strokeMm: 3 }]],
      ['an own frame', { frame: 'custom', customFrame: 'data:image/png;base64,AAAA', frameColor: '' },
        [{ id: 'legacy', asset: 'custom', source: 'data:image/png;base64,AAAA', thickness: 1, color: '#a65d7e', strokeMm: 3 }]],
      ['a plain frame with nulls', { frame: 'solid', frameThickness: null, frameColor: null, frameStrokeMm: null },
        [{ id: 'legacy', asset: 'solid', thickness: 1, color: '#a65d7e', strokeMm: 3 }]],
      ['an empty stack beside a frame', { frame: 'roses-01', frameLayers: [] }, []],
      ['no frame at all', {}, []],
    ])('%s', (_name, extra, layers) => {
      const doc = parseProjectText(JSON.stringify({ ...base, ...extra }));
      expect(doc.frameLayers).toEqual(layers);
      const saved = JSON.parse(fileText(doc));
      expect(saved.frame).toBeNull();
      expect(saved.frameLayers).toEqual(layers);
    });

    it('keeps a project id and keys it does not know; makes an id when missing or null', () => {
      const kept = parseProjectText(JSON.stringify({ ...base, projectId: 'abc123', notes: { a: [1] } }));
      expect([kept.projectId, kept.notes]).toEqual(['abc123', { a: [1] }]);
      expect(JSON.parse(fileText(kept)).projectId).toBe('abc123');
      for (const extra of [{}, { projectId: null }]) {
        expect(parseProjectText(JSON.stringify({ ...base, ...extra })).projectId).toMatch(/^[0-9a-z]{1,8}$/);
      }
    });

    it.each<[string, string]>([
      ['a number', '42'],
      ['a negative fraction', '-0.5'],
      ['an empty text', '""'],
      ['a boolean', 'false'],
      ['a list', '[1,"a"]'],
      ['a record', '{"n":1}'],
    ])('keeps a project id that is %s and writes it back as it was', (_name, id) => {
      const text = `{"version":1,"page":{"width":210,"height":297,"label":"A4"},"orientation":"portrait","items":[],"frameLayers":[],"projectId":${id}}`;
      const doc = parseProjectText(text);
      expect(JSON.stringify(doc.projectId)).toBe(id);
      expect(fileText(doc)).toContain(`"projectId":${id}`);
    });

    it('replaces a project id that cannot be written back (1e999 would become null)', () => {
      const text = `{"version":1,"page":{"width":210,"height":297,"label":"A4"},"orientation":"portrait","items":[],"projectId":1e999}`;
      expect(parseProjectText(text).projectId).toMatch(/^[0-9a-z]{1,8}$/);
    });
  });

  describe('opening', () => {
    it('commits the file (undoable), selects the innermost layer, clears the item selection, names the project', async () => {
      const { history, state, env } = workspace();
      const before = history.current;
      const layers = [{ id: 'a', asset: 'solid', thickness: 1, color: '#000000', strokeMm: 3 }, { id: 'b', asset: 'roses-01', thickness: 1, color: '#a65d7e', strokeMm: 3 }];
      expect(await openProject(file('Noël.lumivet.json', { ...base, frameLayers: layers }), env)).toBe(true);
      expect(state).toEqual({ layer: 'b', item: null, name: 'Noël', status: 'Projet ouvert.', alerts: [] });
      expect(history.current.frameLayers).toEqual(layers);
      history.undo();
      expect(history.current).toEqual(before);
      expect(state.name).toBe('Noël');
    });

    it('selects no layer when the file has none', async () => {
      const { state, env } = workspace();
      await openProject(file('x.json', base), env);
      expect([state.layer, state.name]).toEqual([null, 'x.json']);
    });

    const refused = 'MESSAGE IMPORTANT : ouverture impossible. Error: Fichier de projet non reconnu';
    it.each<[string, unknown, string]>([
      ['version as text', { ...base, version: '1' }, refused],
      ['version 2', { ...base, version: 2 }, refused],
      ['orientation "landscape"', { ...base, orientation: 'landscape' }, refused],
      ['no items', { ...base, items: undefined }, refused],
      ['items not a list', { ...base, items: {} }, refused],
      ['no page', { ...base, page: undefined }, refused],
      ['an empty page', { ...base, page: {} }, refused],
      ['a page without sizes', { ...base, page: { label: 'A4' } }, refused],
      ['a page of text sizes', { ...base, page: { width: '210', height: 297 } }, refused],
      ['a page of zero width', { ...base, page: { width: 0, height: 297 } }, refused],
      ['a page 100 times longer than wide', { ...base, page: { width: 10, height: 1000 } }, refused],
      ['a list', [base], refused],
      ['null', null, refused],
      ['a number', 5, refused],
      ['text that is not JSON', '{"version":1,', 'MESSAGE IMPORTANT : ouverture impossible. SyntaxError: '],
    ])('refuses %s and changes nothing', async (_name, content, alert) => {
      const { history, state, env } = workspace();
      const before = history.current;
      const stateBefore = { ...state, alerts: [] };
      const text = typeof content === 'string' ? content : JSON.stringify(content);
      expect(await openProject({ name: 'p.lumivet.json', text: async () => text }, env)).toBe(false);
      expect(state.alerts).toHaveLength(1);
      expect(state.alerts[0].startsWith(alert)).toBe(true);
      expect({ ...state, alerts: [] }).toEqual(stateBefore);
      expect(history.current).toBe(before);
      expect(history.canUndo).toBe(false);
    });

    it('answers a file that cannot be read with its error, and changes nothing', async () => {
      const { history, state, env } = workspace();
      const unreadable = { name: 'p.json', text: () => Promise.reject(new DOMException('The file could not be read.', 'NotReadableError')) };
      await openProject(unreadable, env);
      expect(state.alerts).toEqual(['MESSAGE IMPORTANT : ouverture impossible. NotReadableError: The file could not be read.']);
      expect(history.canUndo).toBe(false);
    });
  });

  describe('malformed values in an opened file', () => {
    const good = { id: 'p', kind: 'image', role: 'photo', sourceRatio: 1.5, fitMode: 'cover', src: 'data:image/png;base64,AA', x: 0, y: 0, w: 300, h: 200, rotation: 0, opacity: 1 };
    const open = (extra: object) => parseProjectText(JSON.stringify({ ...base, ...extra }));

    it.each<[string, unknown]>([
      ['a number', 7],
      ['null', null],
      ['another kind', { ...good, kind: 'shape' }],
      ['an image without src', { ...good, src: undefined }],
      ['an image with an empty src', { ...good, src: '' }],
      ['no numbers', { id: 'q', kind: 'text', text: 'a' }],
      ['a text x', { ...good, x: '10' }],
      ['a zero width', { ...good, w: 0 }],
      ['a negative height', { ...good, h: -5 }],
      ['a size beyond a million units', { ...good, w: 1e7 }],
    ])('leaves out an item that cannot be drawn: %s', (_name, bad) => {
      const doc = open({ items: [good, bad, { ...good, id: 'p2' }] });
      expect(doc.items.map((i) => i.id)).toEqual(['p', 'p2']);
    });

    it('repairs what has a default and drops optional fields of the wrong type', () => {
      const doc = open({
        items: [
          { ...good, rotation: 'x', opacity: 3, flipped: 'yes', fitMode: 'stretch', sourceRatio: 0, erasures: [{ x: 0.1, y: 0.2, r: 0.06 }, { x: 'a' }, null] },
          { ...good, id: 'p', opacity: -1, erasures: 'none' },
          { kind: 'text', x: 1, y: 2, w: 3, h: 4, text: 12, size: -3, font: 5, color: '' },
        ],
      });
      const [a, b, t] = doc.items as any[];
      expect(a).toEqual({ id: 'p', kind: 'image', role: 'photo', src: good.src, x: 0, y: 0, w: 300, h: 200, rotation: 0, opacity: 1, erasures: [{ x: 0.1, y: 0.2, r: 0.06 }] });
      expect(b.id).not.toBe('p');
      expect([b.opacity, 'erasures' in b]).toEqual([0, false]);
      expect(t).toEqual({ kind: 'text', x: 1, y: 2, w: 3, h: 4, text: '12', id: t.id, rotation: 0, opacity: 1 });
      expect(t.id).toMatch(/^[0-9a-z]{1,8}$/);
    });

    it('treats a stack that is not a list as absent and repairs or leaves out layers', () => {
      expect(open({ frameLayers: 'roses', frame: 'roses-01' }).frameLayers.map((l) => l.asset)).toEqual(['roses-01']);
      const doc = open({
        frameLayers: [
          { id: 'a', asset: 'solid', thickness: 'x', color: 5, strokeMm: -1, source: 9 },
          { id: 'a', asset: 'roses-01' },
          { asset: 42 },
          null,
        ],
        background: 12,
      });
      expect(doc.frameLayers[0]).toEqual({ id: 'a', asset: 'solid', thickness: 1, color: '#a65d7e', strokeMm: 3 });
      expect(doc.frameLayers[1]).toMatchObject({ asset: 'roses-01', thickness: 1, color: '#a65d7e', strokeMm: 3 });
      expect(doc.frameLayers[1].id).not.toBe('a');
      expect(doc.frameLayers).toHaveLength(2);
      expect(doc.background).toBe('#ffffff');
    });

    it('keeps an own "__proto__" key as data, never as the prototype', () => {
      const doc = parseProjectText(`{"version":1,"page":{"width":210,"height":297},"orientation":"portrait","items":[],"__proto__":{"polluted":true}}`);
      expect(Object.getPrototypeOf(doc)).toBe(Object.prototype);
      expect(({} as Record<string, unknown>).polluted).toBeUndefined();
    });
  });

  describe('saving', () => {
    it.each<[string, () => Promise<boolean>, boolean, string, string[]]>([
      ['written', async () => true, true, 'Projet enregistré. Les photos et décorations importées sont incluses.', []],
      ['cancelled', async () => false, false, 'avant', []],
      ['refused by the host', () => Promise.reject('forbidden path: /etc/x'), false, 'avant', ['MESSAGE IMPORTANT : enregistrement impossible. forbidden path: /etc/x']],
      ['failing', () => Promise.reject(new Error('disque plein')), false, 'avant', ['MESSAGE IMPORTANT : enregistrement impossible. Error: disque plein']],
    ])('%s', async (_name, outcome, result, status, alerts) => {
      const doc = firstScreenDocument();
      const before = fileText(doc);
      const calls: [string, string][] = [];
      const seen = { status: 'avant', alerts: [] as string[] };
      const saved = await saveProject(doc, ' Mon image ', { setStatus: (t) => (seen.status = t), alert: (t) => seen.alerts.push(t) }, (bytes, name, type) => {
        calls.push([name, type]);
        expect(new TextDecoder().decode(bytes)).toBe(before);
        return outcome();
      });
      expect([saved, seen.status, seen.alerts]).toEqual([result, status, alerts]);
      expect(calls).toEqual([['Mon image.lumivet.json', 'application/json']]);
      expect(fileText(doc)).toBe(before);
    });
  });

  describe('"Nouveau"', () => {
    it('asks first; Cancel changes nothing', () => {
      const { history, state, env } = workspace();
      env.answer = false;
      expect(newProject(env)).toBe(false);
      expect(env.asked).toEqual(['Créer un nouveau projet photo ? Enregistrez d’abord le projet actuel si vous souhaitez le conserver.']);
      expect([history.canUndo, state.layer, state.item]).toEqual([false, 'legacy', 'x']);
    });

    it('commits a blank page with a new id, no layer or item selected, the name "Mon image"', () => {
      const { history, state, env } = workspace();
      const first = history.current;
      state.name = 'Vacances';
      newProject(env);
      const doc = history.current;
      expect([doc.items, doc.frameLayers, doc.page, doc.orientation]).toEqual([[], [], { width: 210, height: 297, label: 'A4' }, 'portrait']);
      expect(doc.projectId).not.toBe(first.projectId);
      expect(state).toEqual({ layer: null, item: null, name: 'Mon image', status: 'Nouveau projet prêt. Ajoutez une photo et un ou plusieurs cadres.', alerts: [] });
      history.undo();
      expect(history.current).toEqual(first);
    });
  });
});

describe('image sources of an opened file', () => {
  const photo = 'data:image/png;base64,iVBORw0KGgo=';
  const image = (id: string, src: unknown) => ({ id, kind: 'image', src, x: 0, y: 0, w: 100, h: 100, rotation: 0, opacity: 1 });
  const outside = [
    'http://127.0.0.1:8123/item.png', 'kadrelle-ipc://localhost/x', 'kadrelle://autre/x.png', 'file:///etc/passwd',
    'javascript:alert(1)', '/assets/../../etc/passwd', '/assets/absent.png', 'photo.png', 'data:text/plain,x', 'blob:x',
  ];

  it.each(outside)('leaves out an item of %s and takes the source off a layer', (src) => {
    const doc = parseProjectText(JSON.stringify({
      ...base,
      items: [image('a', src), image('b', photo), { id: 't', kind: 'text', text: src, x: 0, y: 0, w: 9, h: 9 }],
      frameLayers: [{ id: 'c', asset: 'custom', source: src }, { id: 'r', asset: 'roses-01', source: src }],
    }));
    expect(doc.items.map((item) => item.id)).toEqual(['b', 't']);
    expect(doc.frameLayers.map((layer) => [layer.id, layer.asset, layer.source])).toEqual([['c', 'custom', undefined], ['r', 'roses-01', undefined]]);
  });

  it('takes an older file’s own frame off the same way', () => {
    const doc = parseProjectText(JSON.stringify({ ...base, frame: 'custom', customFrame: 'http://127.0.0.1:8123/frame.png' }));
    expect(doc.frameLayers).toHaveLength(1);
    expect(doc.frameLayers[0].source).toBeUndefined();
  });

  it('keeps data URLs of images and the built-in pictures', () => {
    const srcs = [photo, 'data:image/svg+xml,<svg/>', '/assets/roses-haut-gauche.png', '/assets/lavande.jpg', '/assets/frames/dentelle-01.webp'];
    const doc = parseProjectText(JSON.stringify({ ...base, items: srcs.map((src, i) => image(`i${i}`, src)), frameLayers: [{ id: 'c', asset: 'custom', source: photo, thickness: 1, color: '#000', strokeMm: 3 }] }));
    expect(doc.items.map((item) => (item as { src: string }).src)).toEqual(srcs);
    expect(doc.frameLayers[0].source).toBe(photo);
  });
});
