// The workspace's operations. Each builds its new document on a copy of the current one and
// hands it back as one edit (one undo step); buttons, keys and tests all go through here.
import { deepCopy } from '../editing/deepCopy';
import { limits } from '../editing/limits';
import { decorationProfile } from '../editing/profile';
import { defaultSolidColor, defaultStrokeMm } from '../frames/frameLayers';
import { isEdgePart } from '../frames/frameCutting';
import { newId } from '../frames/newId';
import type { FrameLayer } from '../frames/types';
import {
  fitPhoto,
  normalizeProject,
  pageGeometry,
  type DecorationImageItem,
  type DecorationItem,
  type DecorationProject,
  type DecorationTextItem,
} from './model';
import { illustratedBackground } from './model/builtInImages';
import { selectedItem, selectedLayer, type DecorationState, type Edit } from './state';
import { promptTexts, statusTexts } from './texts';

/** Icon names of the icon set; the screen maps them to its components. */
export type IconName =
  | 'RotateCw'
  | 'FlipHorizontal'
  | 'Copy'
  | 'Trash2'
  | 'ArrowUp'
  | 'ArrowDown'
  | 'Eraser'
  | 'ZoomOut'
  | 'ZoomIn'
  | 'Type'
  | 'Scissors'
  | 'SquareDashed'
  | 'Move';

/** What an operation may ask the user. */
export interface CommandEnv {
  /** The answer, or null when cancelled. */
  prompt(message: string, preset: string): string | null;
}

export interface Command {
  id: string;
  label: string | ((state: DecorationState) => string);
  icon?: IconName;
  enabled(state: DecorationState): boolean;
  /** The edit to apply, or null for nothing at all (no undo step). */
  run(state: DecorationState, env: CommandEnv): Edit | null;
}

export const solidFrameColors = ['#242b39', '#ffffff', '#a65d7e', '#d5aa58', '#345f59', '#5f6fa5', '#be705a', '#735286'] as const;
export const decorationSwatches = ['#ffffff', '#f7f1e9', '#f9e3e9', '#e7eff1', '#e7e4f5', '#223545', '#121625'] as const;
export const decorationFonts = [
  { label: 'Élégant', value: 'Georgia, serif' },
  { label: 'Simple', value: 'Arial, sans-serif' },
  { label: 'Classique', value: "'Times New Roman', serif" },
  { label: 'Ludique', value: "'Comic Sans MS', cursive" },
] as const;
export { illustratedBackground };

export const eraserBrushes = [
  { label: 'Petite', size: 0.03 },
  { label: 'Moyenne', size: 0.06 },
  { label: 'Grande', size: 0.11 },
] as const;

export const textDefaults = { color: '#292335', font: 'Georgia, serif', size: 56, minSize: 16, maxSize: 180, step: 8 } as const;
export const zoomRange = { min: -2, max: 4 } as const;

// ---------------------------------------------------------------------------------------------
// Items

/** A copy of the document with the selected item changed by `change`; null without a selection. */
function withSelected(state: DecorationState, change: (item: DecorationItem, doc: DecorationProject) => void): Edit | null {
  if (!selectedItem(state)) return null;
  const doc = deepCopy(state.doc);
  const item = doc.items.find((it) => it.id === state.selectedItemId)!;
  change(item, doc);
  return { doc };
}

const hasItem = (state: DecorationState) => selectedItem(state) !== undefined;
const isImage = (item: DecorationItem | undefined): item is DecorationImageItem => item?.kind === 'image';
const isText = (item: DecorationItem | undefined): item is DecorationTextItem => item?.kind === 'text';
const isPhotoItem = (item: DecorationItem | undefined) => isImage(item) && item.role === 'photo';

/** A new image item for a decoded image: a photo covers the page, a decoration is small; centred. */
export function placedImage(
  doc: DecorationProject,
  src: string,
  natural: { width: number; height: number },
  decoration: boolean,
): DecorationImageItem {
  const { w: W, h: H } = pageGeometry(doc);
  const ratio = natural.width / natural.height;
  const w = decoration ? Math.min(0.4 * W, 0.35 * H * ratio) : Math.max(W, H * ratio);
  const h = w / ratio;
  const box = { x: (W - w) / 2, y: (H - h) / 2, w, h, rotation: 0, opacity: 1 };
  if (decoration) return { id: newId(), kind: 'image', src, ...box };
  return { id: newId(), kind: 'image', role: 'photo', sourceRatio: ratio, fitMode: 'cover', src, ...box };
}

/** Adds a decoded image in front of all items and selects it. */
export function addImageItem(
  state: DecorationState,
  src: string,
  natural: { width: number; height: number },
  decoration: boolean,
): Edit {
  const doc = deepCopy(state.doc);
  const item = placedImage(doc, src, natural, decoration);
  doc.items.push(item);
  return {
    doc,
    selectedItemId: item.id,
    statusMessage: decoration ? statusTexts.decorationAdded : statusTexts.photoAdded,
  };
}

export function addIllustratedBackground(state: DecorationState): Edit {
  const doc = deepCopy(state.doc);
  const { w, h } = pageGeometry(doc);
  doc.items.unshift({ id: newId(), kind: 'image', src: illustratedBackground.src, x: 0, y: 0, w, h, rotation: 0, opacity: 1 });
  return { doc, selectedItemId: null, statusMessage: statusTexts.backgroundAdded };
}

export function setBackground(state: DecorationState, color: string): Edit {
  const doc = deepCopy(state.doc);
  doc.background = color;
  return { doc };
}

/** "Texte": a cancelled or empty answer does nothing. */
/** A text typed or pasted into the prompt, kept within what a text item may hold. */
const withinTextLimit = (answer: string) => answer.slice(0, limits.textLength);

export function addText(state: DecorationState, answer: string | null): Edit | null {
  if (answer === null || answer === '') return null;
  answer = withinTextLimit(answer);
  const doc = deepCopy(state.doc);
  const { w: W, h: H } = pageGeometry(doc);
  const item: DecorationTextItem = {
    id: newId(),
    kind: 'text',
    text: answer,
    x: 0.13 * W,
    y: 0.45 * H,
    w: 0.74 * W,
    h: 100,
    rotation: 0,
    opacity: 1,
    color: textDefaults.color,
    font: textDefaults.font,
    size: textDefaults.size,
  };
  doc.items.push(item);
  return { doc, selectedItemId: item.id };
}

/** "Modifier le texte": any answer but a cancel replaces the text, the empty one included. */
export function editText(state: DecorationState, answer: string | null): Edit | null {
  if (answer === null || !isText(selectedItem(state))) return null;
  const text = withinTextLimit(answer);
  return withSelected(state, (item) => ((item as DecorationTextItem).text = text));
}

export function setTextStyle(state: DecorationState, style: { font?: string; color?: string }): Edit | null {
  if (!isText(selectedItem(state))) return null;
  return withSelected(state, (item) => Object.assign(item, style));
}

export function setBrush(size: number): Edit {
  return { brushSize: size };
}

function moveTo(state: DecorationState, front: boolean): Edit | null {
  const items = state.doc.items;
  const index = items.findIndex((it) => it.id === state.selectedItemId);
  if (index < 0 || index === (front ? items.length - 1 : 0)) return null;
  const doc = deepCopy(state.doc);
  const [item] = doc.items.splice(index, 1);
  if (front) doc.items.push(item);
  else doc.items.unshift(item);
  return { doc };
}

function textSize(state: DecorationState, delta: number): Edit | null {
  if (!isText(selectedItem(state))) return null;
  return withSelected(state, (item) => {
    const text = item as DecorationTextItem;
    const size = (text.size || textDefaults.size) + delta;
    text.size = Math.min(textDefaults.maxSize, Math.max(textDefaults.minSize, size));
  });
}

function fit(state: DecorationState, mode: 'cover' | 'contain'): Edit | null {
  if (!isPhotoItem(selectedItem(state))) return null;
  const edit = withSelected(state, (item, doc) => {
    const { w, h } = pageGeometry(doc);
    fitPhoto(item as DecorationImageItem, w, h, mode);
  });
  return edit && { ...edit, statusMessage: mode === 'cover' ? statusTexts.cover : statusTexts.contain };
}

/** Removes the selected item (also Delete and Backspace); the eraser goes off. */
export function removeSelectedItem(state: DecorationState): Edit | null {
  if (!hasItem(state)) return null;
  const doc = deepCopy(state.doc);
  doc.items = doc.items.filter((it) => it.id !== state.selectedItemId);
  return { doc, selectedItemId: null, eraserOn: false };
}

// ---------------------------------------------------------------------------------------------
// Frame layers: every layer command works on a normalised copy.

function layerCopy(state: DecorationState): DecorationProject {
  return normalizeProject(deepCopy(state.doc));
}

/** Appends a layer as the innermost; the first one stays outside. Selects it. */
export function addFrameLayer(state: DecorationState, asset: string, color?: string, source?: string): Edit {
  const doc = layerCopy(state);
  const layer: FrameLayer = {
    id: newId(),
    asset,
    ...(source !== undefined ? { source } : {}),
    thickness: 1,
    color: color ?? defaultSolidColor,
    strokeMm: defaultStrokeMm,
  };
  doc.frameLayers.push(layer);
  return {
    doc,
    selectedLayerId: layer.id,
    selectedItemId: null,
    eraserOn: false,
    statusMessage: statusTexts.frameAdded(doc.frameLayers.length),
  };
}

/** A catalogue card: its frame as a new layer, also when the stack holds it already. */
export const chooseFrame = (state: DecorationState, frameId: string) => addFrameLayer(state, frameId);
export const addSolidFrame = (state: DecorationState, color: string) => addFrameLayer(state, 'solid', color);

export function selectLayer(layerId: string): Edit {
  return { selectedLayerId: layerId };
}

/** The selected layer's style, one undo step per change event. */
export function updateSelectedLayer(
  state: DecorationState,
  patch: Partial<Pick<FrameLayer, 'thickness' | 'color' | 'strokeMm'>>,
): Edit | null {
  const doc = layerCopy(state);
  const layer = doc.frameLayers.find((l) => l.id === state.selectedLayerId);
  if (!layer) return null;
  Object.assign(layer, patch);
  return { doc };
}

// ---------------------------------------------------------------------------------------------
// The table of the buttons

const row = <C extends Command>(command: C): C => command;

export const commands = {
  rotate: row({
    id: 'rotate',
    label: 'Pivoter',
    icon: 'RotateCw',
    enabled: hasItem,
    run: (s) => withSelected(s, (item) => (item.rotation += 90)),
  }),
  mirror: row({
    id: 'mirror',
    label: 'Miroir',
    icon: 'FlipHorizontal',
    enabled: hasItem,
    run: (s) => withSelected(s, (item) => (item.flipped = !item.flipped)),
  }),
  duplicate: row({
    id: 'duplicate',
    label: 'Dupliquer',
    icon: 'Copy',
    enabled: hasItem,
    run: (s) => {
      const item = selectedItem(s);
      if (!item) return null;
      const doc = deepCopy(s.doc);
      const { x: dx, y: dy } = decorationProfile.duplicateOffset;
      const copy = { ...deepCopy(item), id: newId(), x: item.x + dx, y: item.y + dy };
      doc.items.push(copy);
      return { doc, selectedItemId: copy.id };
    },
  }),
  remove: row({ id: 'remove', label: 'Supprimer', icon: 'Trash2', enabled: hasItem, run: removeSelectedItem }),
  front: row({ id: 'front', label: 'Devant', icon: 'ArrowUp', enabled: hasItem, run: (s) => moveTo(s, true) }),
  back: row({ id: 'back', label: 'Derrière', icon: 'ArrowDown', enabled: hasItem, run: (s) => moveTo(s, false) }),
  restoreErasures: row({
    id: 'restoreErasures',
    label: 'Restaurer les parties effacées',
    enabled: (s) => {
      const item = selectedItem(s);
      return isImage(item) && (item.erasures?.length ?? 0) > 0;
    },
    run: (s) => withSelected(s, (item) => ((item as DecorationImageItem).erasures = [])),
  }),
  fitCover: row({ id: 'fitCover', label: 'Remplir toute la page', enabled: (s) => isPhotoItem(selectedItem(s)), run: (s) => fit(s, 'cover') }),
  fitContain: row({ id: 'fitContain', label: 'Afficher toute la photo', enabled: (s) => isPhotoItem(selectedItem(s)), run: (s) => fit(s, 'contain') }),
  toggleEraser: row({
    id: 'toggleEraser',
    label: (s) => (s.eraserOn ? 'Gomme active · terminer' : 'Effacer une zone'),
    icon: 'Eraser',
    enabled: () => true,
    run: (s) => ({ eraserOn: !s.eraserOn, statusMessage: s.eraserOn ? statusTexts.eraserOff : statusTexts.eraserOn }),
  }),
  zoomOut: row({
    id: 'zoomOut',
    label: 'Réduire',
    icon: 'ZoomOut',
    enabled: () => true,
    run: (s) => (s.zoomStep > zoomRange.min ? { zoomStep: s.zoomStep - 1 } : null),
  }),
  zoomIn: row({
    id: 'zoomIn',
    label: 'Agrandir',
    icon: 'ZoomIn',
    enabled: () => true,
    run: (s) => (s.zoomStep < zoomRange.max ? { zoomStep: s.zoomStep + 1 } : null),
  }),
  addText: row({
    id: 'addText',
    label: 'Texte',
    icon: 'Type',
    enabled: () => true,
    run: (s, env) => addText(s, env.prompt(promptTexts.addText, promptTexts.addTextDefault)),
  }),
  editText: row({
    id: 'editText',
    label: 'Modifier le texte',
    enabled: (s) => isText(selectedItem(s)),
    run: (s, env) => {
      const item = selectedItem(s);
      if (!isText(item)) return null;
      return editText(s, env.prompt(promptTexts.editText, item.text ?? ''));
    },
  }),
  textSmaller: row({ id: 'textSmaller', label: 'A−', enabled: (s) => isText(selectedItem(s)), run: (s) => textSize(s, -textDefaults.step) }),
  textLarger: row({ id: 'textLarger', label: 'A+', enabled: (s) => isText(selectedItem(s)), run: (s) => textSize(s, textDefaults.step) }),
  illustratedBackground: row({
    id: 'illustratedBackground',
    label: illustratedBackground.title,
    enabled: () => true,
    run: addIllustratedBackground,
  }),
  noFrame: row({
    id: 'noFrame',
    label: 'Sans cadre',
    enabled: () => true,
    run: (s) => {
      const doc = layerCopy(s);
      doc.frameLayers = [];
      return { doc, selectedLayerId: null };
    },
  }),
  removeLayer: row({
    id: 'removeLayer',
    label: 'Supprimer le cadre sélectionné',
    icon: 'Trash2',
    enabled: (s) => selectedLayer(s) !== undefined,
    run: (s) => {
      if (!selectedLayer(s)) return null;
      const doc = layerCopy(s);
      doc.frameLayers = doc.frameLayers.filter((l) => l.id !== s.selectedLayerId);
      return { doc, selectedLayerId: doc.frameLayers.at(-1)?.id ?? null };
    },
  }),
  keepCornersOnly: row({
    id: 'keepCornersOnly',
    label: 'Retirer les bords · garder 4 coins',
    enabled: (s) => s.doc.items.some(isEdgePiece),
    // Edges of every cut so far; one undo step even when nothing goes.
    run: (s) => {
      const doc = deepCopy(s.doc);
      doc.items = doc.items.filter((item) => !isEdgePiece(item));
      return { doc, selectedItemId: null, eraserOn: false, statusMessage: statusTexts.edgesRemoved };
    },
  }),
} satisfies Record<string, Command>;

export type CommandId = keyof typeof commands;

export function isFramePiece(item: DecorationItem): boolean {
  return item.kind === 'image' && item.role === 'frame-part';
}

export function isEdgePiece(item: DecorationItem): boolean {
  return isFramePiece(item) && isEdgePart((item as DecorationImageItem).part);
}

export function commandLabel(command: Command, state: DecorationState): string {
  return typeof command.label === 'function' ? command.label(state) : command.label;
}
