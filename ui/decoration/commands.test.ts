import { describe, expect, it } from 'vitest';
import {
  addFrameLayer,
  addImageItem,
  addText,
  chooseFrame,
  commands,
  editText,
  placedImage,
  type Command,
  type CommandId,
} from './commands';
import { blankDocument, firstScreenDocument, type DecorationItem, type DecorationProject } from './model';
import { startState, type DecorationState, type Edit } from './state';

const env = { prompt: () => null };

function stateOf(doc: DecorationProject, patch: Partial<DecorationState> = {}): DecorationState {
  return { ...startState, doc, ...patch };
}

/** Applies an edit the way the workspace does (the document replaced, the rest patched). */
function after(state: DecorationState, edit: Edit | null): DecorationState {
  if (!edit) return state;
  return { ...state, ...edit, doc: edit.doc ?? state.doc };
}

const run = (id: CommandId, state: DecorationState): Edit | null => (commands[id] as Command).run(state, env);

function image(id: string, extra: Partial<DecorationItem> = {}): DecorationItem {
  return { id, kind: 'image', src: `/assets/${id}.png`, x: 0, y: 0, w: 100, h: 100, rotation: 0, opacity: 1, ...extra } as DecorationItem;
}

function text(id: string, size?: number): DecorationItem {
  return { id, kind: 'text', text: 'a', x: 0, y: 0, w: 100, h: 100, rotation: 0, opacity: 1, ...(size ? { size } : {}) };
}

function withItems(items: DecorationItem[], selectedItemId: string | null = null): DecorationState {
  const doc = blankDocument();
  doc.items = items;
  return stateOf(doc, { selectedItemId });
}

const round2 = (n: number) => Math.round(n * 100) / 100 + 0;

describe('placing an added image on A4 portrait', () => {
  it.each([
    ['a 3000 × 2000 photo covers the page', 3000, 2000, false, { w: 2121.43, h: 1414.29, x: -560.71, y: 0 }],
    ['the same image as a decoration', 3000, 2000, true, { w: 400, h: 266.67, x: 300, y: 573.81 }],
    ['a portrait decoration of ratio 0.5', 500, 1000, true, { w: 247.5, h: 495, x: 376.25, y: 459.64 }],
  ])('%s', (_, width, height, decoration, box) => {
    const item = placedImage(blankDocument(), 'data:image/png;base64,x', { width, height }, decoration);
    expect({ w: round2(item.w), h: round2(item.h), x: round2(item.x), y: round2(item.y) }).toEqual(box);
  });

  it('writes a photo with its keys in file order, selects it and says so', () => {
    const edit = addImageItem(stateOf(blankDocument()), 'data:x', { width: 3000, height: 2000 }, false);
    const photo = edit.doc!.items.at(-1)!;
    expect(Object.keys(photo)).toEqual(['id', 'kind', 'role', 'sourceRatio', 'fitMode', 'src', 'x', 'y', 'w', 'h', 'rotation', 'opacity']);
    expect(photo).toMatchObject({ role: 'photo', sourceRatio: 1.5, fitMode: 'cover' });
    expect(edit.selectedItemId).toBe(photo.id);
    expect(edit.statusMessage).toBe('Photo ajustée automatiquement à la page. Glissez-la pour choisir le cadrage.');
  });
});

describe('frame layers', () => {
  it('adds the same catalogue frame twice as two layers, the newest innermost and selected', () => {
    let s = stateOf(firstScreenDocument(), { eraserOn: true, selectedItemId: 'x' });
    s = after(s, chooseFrame(s, 'roses-01'));
    expect(s.statusMessage).toBe('Cadre 2 ajouté. Le premier reste à l’extérieur.');
    expect(s.doc.frameLayers.map((l) => l.asset)).toEqual(['roses-01', 'roses-01']);
    expect(s).toMatchObject({ selectedLayerId: s.doc.frameLayers[1].id, selectedItemId: null, eraserOn: false });
    expect(Object.keys(s.doc.frameLayers[1])).toEqual(['id', 'asset', 'thickness', 'color', 'strokeMm']);
    const custom = addFrameLayer(s, 'custom', undefined, 'data:image/png;base64,x').doc!.frameLayers[2];
    expect(Object.keys(custom)).toEqual(['id', 'asset', 'source', 'thickness', 'color', 'strokeMm']);
  });

  it('removing the second of three selects the last remaining one', () => {
    let s = stateOf(blankDocument());
    for (const id of ['a', 'b', 'c']) s = after(s, chooseFrame(s, `roses-0${id === 'a' ? 1 : id === 'b' ? 2 : 3}`));
    const [, second, third] = s.doc.frameLayers;
    s = after(s, run('removeLayer', { ...s, selectedLayerId: second.id }));
    expect(s.doc.frameLayers.map((l) => l.id)).not.toContain(second.id);
    expect(s.selectedLayerId).toBe(third.id);
    expect(run('removeLayer', { ...s, selectedLayerId: 'gone' })).toBeNull();
  });

  it('"Sans cadre" empties the stack, keeps the pieces and always makes a step', () => {
    const s = withItems([image('p', { role: 'frame-part', part: 'bord gauche' } as Partial<DecorationItem>)]);
    const edit = run('noFrame', s)!;
    expect(edit.doc!.frameLayers).toEqual([]);
    expect(edit.doc!.items).toHaveLength(1);
    expect(edit.selectedLayerId).toBeNull();
    expect(run('noFrame', after(s, edit))!.doc).toBeDefined();
  });

  it('"Retirer les bords" removes the edges of every cut and keeps every corner and whole piece', () => {
    const piece = (id: string, part: string) => image(id, { role: 'frame-part', part } as Partial<DecorationItem>);
    const s = withItems([
      image('photo', { role: 'photo' } as Partial<DecorationItem>),
      piece('c1', 'coin supérieur gauche'),
      piece('e1', 'bord supérieur'),
      piece('e2', 'bord gauche'),
      piece('c2', 'coin inférieur droit'),
      piece('w', 'cadre entier'),
      image('deco', { part: 'bord' } as Partial<DecorationItem>),
    ], 'e1');
    const edit = run('keepCornersOnly', { ...s, eraserOn: true })!;
    expect(edit.doc!.items.map((i) => i.id)).toEqual(['photo', 'c1', 'c2', 'w', 'deco']);
    expect(edit).toMatchObject({
      selectedItemId: null,
      eraserOn: false,
      statusMessage: 'Les bords du cadre ont été retirés : seuls les quatre coins restent.',
    });
  });
});

describe('item actions', () => {
  it.each([
    ['A+ from 176', 'textLarger', 176, [180, 180]],
    ['A− from 180', 'textSmaller', 180, [172, 164]],
    ['A− from 24', 'textSmaller', 24, [16, 16]],
    ['A+ without a size', 'textLarger', undefined, [64, 72]],
  ] as const)('%s', (_, id, size, expected) => {
    let s = withItems([text('t', size)], 't');
    const sizes = expected.map(() => {
      s = after(s, run(id, s));
      return (s.doc.items[0] as { size?: number }).size;
    });
    expect(sizes).toEqual(expected);
  });

  it('"Devant" and "Derrière" go all the way, and make no step when already there', () => {
    const s = withItems([image('a'), image('b'), image('c')], 'b');
    expect(run('front', s)!.doc!.items.map((i) => i.id)).toEqual(['a', 'c', 'b']);
    expect(run('back', s)!.doc!.items.map((i) => i.id)).toEqual(['b', 'a', 'c']);
    expect(run('front', { ...s, selectedItemId: 'c' })).toBeNull();
    expect(run('back', { ...s, selectedItemId: 'a' })).toBeNull();
  });

  it('"Dupliquer" copies every field 35 units right and down, in front, and selects the copy', () => {
    const photo = image('p', {
      role: 'photo',
      fitMode: 'manual',
      sourceRatio: 1.5,
      x: 10,
      y: 20,
      erasures: [{ x: 0.5, y: 0.5, r: 0.06 }],
    } as Partial<DecorationItem>);
    const edit = run('duplicate', withItems([photo, image('q')], 'p'))!;
    const copy = edit.doc!.items.at(-1)!;
    expect(copy.id).not.toBe('p');
    expect(edit.selectedItemId).toBe(copy.id);
    expect(Object.keys(copy)).toEqual(Object.keys(photo));
    expect({ ...copy, id: 'p' }).toEqual({ ...photo, x: 45, y: 55 });
  });

  it('"Supprimer" clears the selection and turns the eraser off; "Miroir" on a text is a step', () => {
    const s = { ...withItems([image('a'), text('t')], 'a'), eraserOn: true };
    expect(run('remove', s)).toMatchObject({ selectedItemId: null, eraserOn: false });
    expect(run('remove', s)!.doc!.items.map((i) => i.id)).toEqual(['t']);
    const mirrored = run('mirror', { ...s, selectedItemId: 't' })!;
    expect(mirrored.doc!.items[1]).toMatchObject({ flipped: true });
    expect(run('rotate', { ...s, selectedItemId: null })).toBeNull();
  });

  it('fits a photo and says how; not for other images', () => {
    const s = withItems([image('p', { role: 'photo', sourceRatio: 1.5, fitMode: 'manual', rotation: 30 } as Partial<DecorationItem>)], 'p');
    const contain = run('fitContain', s)!;
    expect(contain.doc!.items[0]).toMatchObject({ fitMode: 'contain', w: 1000, rotation: 0 });
    expect(contain.statusMessage).toBe('Photo entière visible, sans déformation. Les marges libres restent visibles.');
    expect(run('fitCover', withItems([image('d')], 'd'))).toBeNull();
  });
});

describe('texts', () => {
  it('adds an answered text with its keys in file order; a cancel or an empty answer adds nothing', () => {
    const s = stateOf(blankDocument());
    expect(addText(s, null)).toBeNull();
    expect(addText(s, '')).toBeNull();
    const edit = addText(s, 'Votre souvenir')!;
    const item = edit.doc!.items[0];
    expect(Object.keys(item)).toEqual(['id', 'kind', 'text', 'x', 'y', 'w', 'h', 'rotation', 'opacity', 'color', 'font', 'size']);
    expect(item).toMatchObject({ x: 130, w: 740, h: 100, color: '#292335', font: 'Georgia, serif', size: 56 });
    expect(item.y).toBeCloseTo(636.43, 2);
    expect(edit.selectedItemId).toBe(item.id);
  });

  it('an empty answer to "Modifier le texte" empties the text; a cancel changes nothing', () => {
    const s = withItems([text('t')], 't');
    expect(editText(s, '')!.doc!.items[0]).toMatchObject({ text: '' });
    expect(editText(s, null)).toBeNull();
    let asked: [string, string] | undefined;
    commands.editText.run(s, { prompt: (m, p) => ((asked = [m, p]), null) });
    expect(asked).toEqual(['Modifier le texte :', 'a']);
  });
});

describe('eraser and zoom', () => {
  it('toggles the eraser with its status texts and labels', () => {
    const s = withItems([]);
    const on = after(s, run('toggleEraser', s));
    expect(on.eraserOn).toBe(true);
    expect(on.statusMessage).toBe('Frottez directement la partie à retirer. Cliquez encore sur Gomme pour déplacer l’objet.');
    expect((commands.toggleEraser.label as (x: DecorationState) => string)(on)).toBe('Gomme active · terminer');
    const off = after(on, run('toggleEraser', on));
    expect(off.statusMessage).toBe('Mode déplacement réactivé.');
    expect((commands.toggleEraser.label as (x: DecorationState) => string)(off)).toBe('Effacer une zone');
  });

  it('zooms within −2..4 and does nothing beyond', () => {
    const s = withItems([]);
    expect(run('zoomOut', { ...s, zoomStep: -2 })).toBeNull();
    expect(run('zoomIn', { ...s, zoomStep: 4 })).toBeNull();
    expect(run('zoomIn', s)).toEqual({ zoomStep: 1 });
  });
});
