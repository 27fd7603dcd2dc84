// The item operations of the workspace. Each builds its new document on a copy of the current
// one and hands it back as one edit (one undo step); buttons, keys and tests all go through here.
import { deepCopy } from '../editing/deepCopy';
import { weddingProfile } from '../editing/profile';
import { newId } from '../frames/newId';
import type { WeddingDocument } from './model/document';
import { pageGeometry } from './model/geometry';
import { isBorderPiece, type WeddingImageItem, type WeddingItem, type WeddingTextItem } from './model/items';
import { serifFont, templateTextColor } from './model/templates';
import { selectedItem, type Edit, type WeddingState } from './state';
import { statusTexts } from './texts';

/** Icon names of the icon set; the screen maps them to its components. */
export type IconName = 'RotateCw' | 'Copy' | 'ArrowUp' | 'ArrowDown' | 'Trash2' | 'Plus' | 'Eraser';

export interface Command {
  label: string | ((state: WeddingState) => string);
  icon?: IconName;
  enabled(state: WeddingState): boolean;
  /** The edit to apply, or null for nothing at all (no undo step). */
  run(state: WeddingState): Edit | null;
}

/** A copy of the document with the item `id` changed in place; null when there is no such item. */
export function updateItem(doc: WeddingDocument, id: string, change: Partial<WeddingTextItem> | Partial<WeddingImageItem>): WeddingDocument | null {
  const index = doc.items.findIndex((item) => item.id === id);
  if (index < 0) return null;
  const next = deepCopy(doc);
  Object.assign(next.items[index], deepCopy(change));
  return next;
}

/** Removes an item; removing the selected one clears the selection and turns the eraser off. */
export function removeItem(state: WeddingState, id: string): Edit | null {
  if (!state.doc.items.some((item) => item.id === id)) return null;
  const doc = deepCopy(state.doc);
  doc.items = doc.items.filter((item) => item.id !== id);
  return state.selectedItemId === id ? { doc, selectedItemId: null, eraserOn: false } : { doc };
}

export function newTextLine(doc: WeddingDocument): WeddingTextItem {
  return {
    id: newId(),
    kind: 'text',
    text: 'Votre nouveau texte',
    x: 180,
    y: 0.48 * pageGeometry(doc).h,
    w: 640,
    h: 90,
    rotation: 0,
    opacity: 1,
    fontSize: 36,
    font: serifFont,
    color: templateTextColor,
    bold: false,
    align: 'center',
  };
}

/** A built-in or imported ornament, stretched to 230 × 240 whatever its proportions, selected. */
export function addOrnament(state: Pick<WeddingState, 'doc'>, src: string): Edit {
  const doc = deepCopy(state.doc);
  const item: WeddingImageItem = { id: newId(), kind: 'image', src, x: 720, y: 0.64 * pageGeometry(doc).h, w: 230, h: 240, rotation: 0, opacity: 1 };
  doc.items.push(item);
  return { doc, selectedItemId: item.id, statusMessage: statusTexts.ornamentAdded };
}

/** The selected item changed by `change` on a copy; null without a selection. */
function withSelected(state: WeddingState, change: (item: WeddingItem, doc: WeddingDocument) => void): Edit | null {
  if (!selectedItem(state)) return null;
  const doc = deepCopy(state.doc);
  change(doc.items.find((item) => item.id === state.selectedItemId)!, doc);
  return { doc };
}

const hasItem = (state: WeddingState) => selectedItem(state) !== undefined;
const isImage = (item: WeddingItem | undefined): item is WeddingImageItem => item?.kind === 'image';
const always = () => true;

function moveSelected(state: WeddingState, toFront: boolean): Edit | null {
  const items = state.doc.items;
  const index = items.findIndex((item) => item.id === state.selectedItemId);
  if (index < 0 || index === (toFront ? items.length - 1 : 0)) return null;
  const doc = deepCopy(state.doc);
  const [item] = doc.items.splice(index, 1);
  if (toFront) doc.items.push(item);
  else doc.items.unshift(item);
  return { doc };
}

export const commands = {
  addTextLine: {
    label: 'Ajouter une ligne',
    icon: 'Plus',
    enabled: always,
    run: (state) => {
      const doc = deepCopy(state.doc);
      const line = newTextLine(doc);
      doc.items.push(line);
      return { doc, selectedItemId: line.id, libraryTab: 'textes' };
    },
  },
  rotate: {
    label: 'Pivoter',
    icon: 'RotateCw',
    enabled: hasItem,
    run: (state) => withSelected(state, (item) => (item.rotation += 90)),
  },
  duplicate: {
    label: 'Dupliquer',
    icon: 'Copy',
    enabled: hasItem,
    run: (state) => {
      const item = selectedItem(state);
      if (!item) return null;
      const doc = deepCopy(state.doc);
      // Key order kept: the copy is the item's own record with three values replaced.
      const copy = { ...deepCopy(item), id: newId() };
      copy.x += weddingProfile.duplicateOffset.x;
      copy.y += weddingProfile.duplicateOffset.y;
      doc.items.push(copy);
      return { doc, selectedItemId: copy.id };
    },
  },
  forward: { label: 'Devant', icon: 'ArrowUp', enabled: hasItem, run: (state) => moveSelected(state, true) },
  backward: { label: 'Derrière', icon: 'ArrowDown', enabled: hasItem, run: (state) => moveSelected(state, false) },
  remove: {
    label: 'Supprimer',
    icon: 'Trash2',
    enabled: hasItem,
    run: (state) => (state.selectedItemId === null ? null : removeItem(state, state.selectedItemId)),
  },
  restore: {
    label: 'Restaurer la partie effacée',
    enabled: (state) => isImage(selectedItem(state)),
    run: (state) =>
      isImage(selectedItem(state))
        ? withSelected(state, (item) => {
            (item as WeddingImageItem).erasures = [];
          })
        : null,
  },
  eraser: {
    label: (state) => (state.eraserOn ? 'Gomme active · terminer' : 'Effacer une zone'),
    icon: 'Eraser',
    enabled: (state) => isImage(selectedItem(state)),
    run: (state) => ({ eraserOn: !state.eraserOn }),
  },
  removeBorderPieces: {
    label: 'Supprimer les parties détachées du cadre',
    enabled: (state) => state.doc.items.some(isBorderPiece),
    run: (state) => {
      const doc = deepCopy(state.doc);
      doc.items = doc.items.filter((item) => !isBorderPiece(item));
      return { doc, selectedItemId: null, eraserOn: false };
    },
  },
} satisfies Record<string, Command>;

export type CommandId = keyof typeof commands;

export function commandLabel(command: Command, state: WeddingState): string {
  return typeof command.label === 'function' ? command.label(state) : command.label;
}

/** The text line's name in the properties panel, a border piece's part, else "Ornement". */
export function itemName(item: WeddingItem): string {
  if (item.kind === 'text') return 'Ligne de texte';
  if (isBorderPiece(item) && typeof item.part === 'string') return item.part;
  return 'Ornement';
}
