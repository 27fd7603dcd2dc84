// The operations that wait: cutting the border into pieces once its images have decoded, and
// reading an imported image. Each ends in one edit, or in its alert with the card unchanged.
import { deepCopy } from '../editing/deepCopy';
import { frameCutCells, type CanvasFactory } from '../frames/frameCutting';
import type { DecodedImage, ImageCache } from '../frames/imageCache';
import { newId } from '../frames/newId';
import { errorText } from '../shell/errorText';
import { addOrnament } from './commands';
import { customBorderId, noBorderId } from './model/borders';
import type { WeddingDocument } from './model/document';
import { pageGeometry } from './model/geometry';
import { borderPieceRole, isBorderPiece, type WeddingImageItem } from './model/items';
import { drawBorder } from './render/border';
import type { Edit, WeddingState } from './state';
import { alertPrefixes, errorMessages, statusTexts } from './texts';

export type DetachMode = 'entier' | 'parties' | 'coins';
export type ImportTarget = 'ornement' | 'fond' | 'bordure';

export interface AsyncEnv {
  /** The state as it is now (not as last drawn). */
  state(): WeddingState;
  apply(edit: Edit): void;
  alert(text: string): void;
  images: ImageCache;
  /** Completes when every image the document draws has decoded. */
  preload(doc: WeddingDocument): Promise<void>;
  makeCanvas: CanvasFactory;
  readAsDataUrl(file: Blob): Promise<string>;
  decode(source: string): Promise<DecodedImage>;
}

export const wholeBorderPart = 'bordure entière';

const detachedStatus: Record<DetachMode, string> = {
  entier: statusTexts.detachedWhole,
  coins: statusTexts.detachedCorners,
  parties: statusTexts.detachedParts,
};

function borderPiece(part: string, src: string, x: number, y: number, w: number, h: number): WeddingImageItem {
  return { id: newId(), kind: 'image', role: borderPieceRole, src, x, y, w, h, rotation: 0, opacity: 1, part };
}

/**
 * The border drawn alone at one pixel per page unit and cut into pieces. Works on the document as
 * it was when asked: an edit made while the images decode is replaced by the result.
 */
export async function detachBorder(env: AsyncEnv, mode: DetachMode): Promise<void> {
  const start = env.state().doc;
  if (start.border === noBorderId) return;
  try {
    const doc = deepCopy(start);
    await env.preload(doc);
    const { w: W, h: H } = pageGeometry(doc);
    const sheet = env.makeCanvas(Math.round(W), Math.round(H));
    const ctx = sheet.getContext('2d');
    if (!ctx) throw new Error(errorMessages.noCanvas);
    drawBorder(ctx, doc, env.images);
    const cells =
      mode === 'entier'
        ? [{ part: wholeBorderPart, x: 0, y: 0, w: sheet.width, h: sheet.height }]
        : frameCutCells(W, H, sheet.width, sheet.height, mode === 'coins');
    const pieces = cells.map((cell) => {
      const cut = env.makeCanvas(cell.w, cell.h);
      const cutCtx = cut.getContext('2d');
      if (!cutCtx) throw new Error(errorMessages.noCanvas);
      cutCtx.drawImage(sheet, cell.x, cell.y, cell.w, cell.h, 0, 0, cell.w, cell.h);
      return borderPiece(cell.part, cut.toDataURL('image/png'), cell.x, cell.y, cell.w, cell.h);
    });
    doc.items.push(...pieces);
    doc.border = noBorderId;
    env.apply({ doc, selectedItemId: pieces[pieces.length - 1].id, eraserOn: false, statusMessage: detachedStatus[mode] });
  } catch (error) {
    env.alert(alertPrefixes.border + errorText(error));
  }
}

/** Reads the chosen image into the card as an ornament, the background photo or the own border. */
export async function importWeddingImage(env: AsyncEnv, file: Blob | null | undefined, target: ImportTarget): Promise<void> {
  if (!file) return;
  let source: string;
  try {
    if (!file.type.startsWith('image/')) throw new Error(errorMessages.notAnImage);
    source = await env.readAsDataUrl(file).catch(() => {
      throw new Error(errorMessages.readFailed);
    });
    const image = await env.decode(source).catch(() => {
      throw new Error(errorMessages.undecodable);
    });
    // Decoded once: the drawing takes it from the cache.
    env.images.store(source, image);
  } catch (error) {
    env.alert(alertPrefixes.image + errorText(error));
    return;
  }
  // The result goes to the card as it is once the reading is done.
  const state = env.state();
  if (target === 'ornement') {
    env.apply({ ...addOrnament(state, source), libraryTab: 'ornements' });
    return;
  }
  const doc = deepCopy(state.doc);
  if (target === 'fond') {
    doc.backgroundImage = source;
    env.apply({ doc, libraryTab: 'fond' });
    return;
  }
  doc.customBorder = source;
  doc.border = customBorderId;
  doc.items = doc.items.filter((item) => !isBorderPiece(item));
  env.apply({ doc, selectedItemId: null, eraserOn: false, libraryTab: 'bordures' });
}

/** Reads a file as a data URL; fails with "Lecture impossible". */
export function readAsDataUrl(file: Blob): Promise<string> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => (typeof reader.result === 'string' ? resolve(reader.result) : reject(new Error(errorMessages.readFailed)));
    reader.onerror = () => reject(new Error(errorMessages.readFailed));
    reader.readAsDataURL(file);
  });
}
