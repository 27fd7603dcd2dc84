// The operations that wait: reading and decoding files, and cutting a frame layer. Each one works
// on the document current when its wait ends, so additions chosen together all arrive.
import { additionRefusedPrefix, contentRefusal, limits, limitTexts } from '../editing/limits';
import { errorText } from '../shell/errorText';
import { deepCopy } from '../editing/deepCopy';
import { splitFrame, wholeFramePiece, type CanvasFactory } from '../frames/frameCutting';
import type { DecodedImage, ImageCache } from '../frames/imageCache';
import { normalizeProject } from './model';
import { addFrameLayer, addImageItem, type IconName } from './commands';
import type { DecorationState, Edit } from './state';
import { alertTexts, errorMessages, statusTexts } from './texts';

export interface Decoded {
  image: DecodedImage;
  width: number;
  height: number;
}

export interface AsyncEnv {
  /** The state as it is now (not as last drawn). */
  state(): DecorationState;
  apply(edit: Edit): void;
  setBusy(busy: boolean): void;
  alert(text: string): void;
  images: ImageCache;
  /** Rejects when the source cannot be decoded. */
  decode(source: string): Promise<Decoded>;
  readAsDataUrl(file: Blob): Promise<string>;
  /** Alpha (0..255) of the pixel at (x, y) of a decoded image, read through a 1 × 1 surface. */
  alphaAt(image: DecodedImage, x: number, y: number): number;
  makeCanvas?: CanvasFactory;
}

/** Decodes a source and adds it as a photo or a decoration; a failure is its alert only. */
export async function addImageFromSource(env: AsyncEnv, src: string, decoration: boolean): Promise<boolean> {
  let decoded: Decoded;
  try {
    decoded = await env.decode(src);
  } catch {
    env.alert(alertTexts.imageUnreadable);
    return false;
  }
  env.images.store(src, decoded.image);
  env.apply(addImageItem(env.state(), src, decoded, decoration));
  return true;
}

const isImageFile = (file: Blob) => file.type.startsWith('image/');

/**
 * Photos or decorations from chosen or dropped files: other types are skipped without a word;
 * each image is its own step, in the order its decoding ends; the last one added is selected.
 * A choice that would take the page beyond its limits is refused whole, with one alert, before
 * any image is decoded (hundreds of photos decoded at once would not fit in memory).
 */
export async function importImageFiles(env: AsyncEnv, files: readonly Blob[], decoration: boolean): Promise<void> {
  const images = files.filter(isImageFile);
  if (images.length === 0) return;
  const count = env.state().doc.items.length + images.length;
  if (count > limits.items) {
    env.alert(additionRefusedPrefix + limitTexts.items(count));
    return;
  }
  const read = await Promise.all(
    images.map(async (file) => {
      try {
        return await env.readAsDataUrl(file);
      } catch (error) {
        env.alert(alertTexts.fileUnreadable + errorText(error));
        return null;
      }
    }),
  );
  const sources = read.filter((src): src is string => src !== null);
  const doc = env.state().doc;
  const refusal = contentRefusal({
    items: [...doc.items, ...sources.map((src) => ({ kind: 'image', src }))],
    sources: doc.frameLayers.map((layer) => layer.source),
  });
  if (refusal) {
    env.alert(additionRefusedPrefix + refusal);
    return;
  }
  await Promise.all(sources.map((src) => addImageFromSource(env, src, decoration)));
}

/** "Importer mon cadre transparent": a PNG or WebP whose centre pixel is transparent enough. */
export async function importCustomFrame(env: AsyncEnv, file: Blob | undefined): Promise<boolean> {
  if (!file) return false;
  try {
    if (file.type !== 'image/png' && file.type !== 'image/webp') throw new Error(errorMessages.customFrameType);
    const src = await env.readAsDataUrl(file);
    let decoded: Decoded;
    try {
      decoded = await env.decode(src);
    } catch {
      throw new Error(errorMessages.customFrameUndecodable);
    }
    if (env.alphaAt(decoded.image, decoded.width / 2, decoded.height / 2) > 80) {
      throw new Error(errorMessages.customFrameOpaque);
    }
    env.images.store(src, decoded.image);
    env.apply(addFrameLayer(env.state(), 'custom', undefined, src));
    return true;
  } catch (error) {
    env.alert(alertTexts.customFrameFailed + errorText(error));
    return false;
  }
}

export interface FrameCutCommand {
  id: 'split' | 'corners' | 'detach';
  label: string;
  icon: IconName;
  className?: string;
  enabled(state: DecorationState): boolean;
  run(env: AsyncEnv): Promise<void>;
}

/** The cutting buttons: a layer of the current stack selected and nothing busy. */
export function canCut(state: DecorationState): boolean {
  return !state.busy && state.selectedLayerId !== null && state.doc.frameLayers.some((l) => l.id === state.selectedLayerId);
}

const lastLayerId = (doc: DecorationState['doc']) => doc.frameLayers.at(-1)?.id ?? null;

/**
 * Runs a cut with the busy flag. The pieces are added to the document current when they are
 * ready, so edits made on the canvas meanwhile are kept; the cut layer goes from it by id.
 */
async function withBusy(env: AsyncEnv, failure: string, cut: (layerId: string) => Promise<Edit | null>): Promise<void> {
  const layerId = env.state().selectedLayerId;
  if (layerId === null) return;
  env.setBusy(true);
  try {
    const edit = await cut(layerId);
    if (edit) env.apply(edit);
  } catch (error) {
    env.alert(failure + errorText(error));
  } finally {
    env.setBusy(false);
  }
}

function replaceLayerByPieces(env: AsyncEnv, layerId: string, pieces: object[]) {
  const doc = normalizeProject(deepCopy(env.state().doc));
  doc.frameLayers = doc.frameLayers.filter((l) => l.id !== layerId);
  doc.items.push(...(pieces as typeof doc.items));
  return doc;
}

/** "Séparer en 8 parties" / "Garder les 4 coins". */
export function splitSelectedFrame(env: AsyncEnv, cornersOnly: boolean): Promise<void> {
  return withBusy(env, alertTexts.cutFailed, async (layerId) => {
    const start = normalizeProject(deepCopy(env.state().doc));
    const pieces = await splitFrame(start, cornersOnly, layerId, env.images, env.makeCanvas);
    const doc = replaceLayerByPieces(env, layerId, pieces);
    return {
      doc,
      selectedLayerId: lastLayerId(doc),
      selectedItemId: null,
      eraserOn: false,
      statusMessage: cornersOnly ? statusTexts.corners : statusTexts.split,
    };
  });
}

/** "Déplacer ou redimensionner le cadre entier": the layer as one piece, selected; the eraser stays. */
export function detachWholeFrame(env: AsyncEnv): Promise<void> {
  return withBusy(env, alertTexts.detachFailed, async (layerId) => {
    const start = normalizeProject(deepCopy(env.state().doc));
    const piece = await wholeFramePiece(start, layerId, env.images, env.makeCanvas);
    if (!piece) return null;
    const doc = replaceLayerByPieces(env, layerId, [piece]);
    return { doc, selectedLayerId: lastLayerId(doc), selectedItemId: piece.id, statusMessage: statusTexts.detached };
  });
}

export const frameCutCommands: readonly FrameCutCommand[] = [
  { id: 'split', label: 'Séparer en 8 parties', icon: 'Scissors', enabled: canCut, run: (env) => splitSelectedFrame(env, false) },
  { id: 'corners', label: 'Garder les 4 coins', icon: 'SquareDashed', enabled: canCut, run: (env) => splitSelectedFrame(env, true) },
  {
    id: 'detach',
    label: 'Déplacer ou redimensionner le cadre entier',
    icon: 'Move',
    className: 'full-frame-button',
    enabled: canCut,
    run: detachWholeFrame,
  },
];
