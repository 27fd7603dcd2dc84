// What a decoration page or a wedding card may hold: measured on our 8 GB machines (README,
// "Limits") so that a document at every limit opens in a few seconds, edits, undoes and exports.
// A file beyond one is refused before anything is built from it; the screens say no, or take no
// more, when the user goes beyond one by hand.
import { announcedPixelSize } from './imageHeader';

export const limits = {
  /**
   * Bytes of a project file (its photos travel inside it as base64): below the longest text
   * Chromium's engine can hold (2^29 − 24 characters), under which the file's text is read.
   */
  fileBytes: 500 * 1024 * 1024,
  /** Page items: photos, decorations, frame pieces, ornaments, text lines. */
  items: 500,
  /** Characters of one text item. */
  textLength: 5_000,
  /** Characters of all the text items together (the card wraps and measures every word). */
  totalTextLength: 100_000,
  /** Frame layers of a decoration's stack. */
  frameLayers: 24,
  /** Pixels of one image, as its header announces them (a 12,000 × 8,400 photo still opens). */
  imagePixels: 120_000_000,
  /** Pixels of all the document's images together (a decoded pixel takes 4 bytes). */
  totalImagePixels: 400_000_000,
} as const;

const mega = (pixels: number) => Math.round(pixels / 1e6);
const format = (n: number) => String(n);

export const limitTexts = {
  fileBytes: (bytes: number) => `Fichier trop volumineux : ${format(Math.ceil(bytes / 1048576))} Mo, au plus ${format(limits.fileBytes / 1048576)} Mo`,
  items: (count: number) => `Trop d’éléments : ${format(count)}, au plus ${format(limits.items)}`,
  textLength: (length: number) => `Texte trop long : ${format(length)} caractères, au plus ${format(limits.textLength)}`,
  totalTextLength: (length: number) => `Textes trop longs : ${format(length)} caractères en tout, au plus ${format(limits.totalTextLength)}`,
  frameLayers: (count: number) => `Trop de cadres : ${format(count)}, au plus ${format(limits.frameLayers)}`,
  imagePixels: (w: number, h: number) => `Image trop grande : ${w} × ${h} pixels, au plus ${mega(limits.imagePixels)} mégapixels`,
  totalImagePixels: (pixels: number) => `Images trop grandes : ${format(mega(pixels))} mégapixels en tout, au plus ${mega(limits.totalImagePixels)}`,
} as const;

/** A file's size: the refusal's text, or null when it may be read. */
export function fileSizeRefusal(bytes: number): string | null {
  return bytes > limits.fileBytes ? limitTexts.fileBytes(bytes) : null;
}

/** What a parsed document holds, as the checks read it (values of any type from a file). */
export interface DocumentContent {
  items: readonly unknown[];
  /** Image sources outside the items: a background photo, a custom border or frame. */
  sources?: readonly unknown[];
  frameLayers?: number;
}

const isRecord = (v: unknown): v is Record<string, unknown> => typeof v === 'object' && v !== null && !Array.isArray(v);

/** The first limit a document goes beyond, as the refusal's text; null when it holds within all. */
export function contentRefusal(content: DocumentContent): string | null {
  if (content.items.length > limits.items) return limitTexts.items(content.items.length);
  if ((content.frameLayers ?? 0) > limits.frameLayers) return limitTexts.frameLayers(content.frameLayers ?? 0);
  const sources: unknown[] = [...(content.sources ?? [])];
  let text = 0;
  for (const item of content.items) {
    if (!isRecord(item)) continue;
    if (typeof item.text === 'string') {
      if (item.text.length > limits.textLength) return limitTexts.textLength(item.text.length);
      text += item.text.length;
    }
    if (item.kind === 'image') sources.push(item.src);
  }
  if (text > limits.totalTextLength) return limitTexts.totalTextLength(text);
  let total = 0;
  const counted = new Set<string>();
  for (const source of sources) {
    if (typeof source !== 'string' || counted.has(source)) continue;
    // One decoded image serves every item that shows it.
    counted.add(source);
    const size = announcedPixelSize(source);
    if (!size) continue;
    const refusal = pixelRefusal(size.width, size.height);
    if (refusal) return refusal;
    total += size.width * size.height;
  }
  return total > limits.totalImagePixels ? limitTexts.totalImagePixels(total) : null;
}

/** One image's size: the refusal's text, or null. */
export function pixelRefusal(width: number, height: number): string | null {
  return width * height > limits.imagePixels ? limitTexts.imagePixels(width, height) : null;
}

/** What an addition by hand that goes beyond a limit is told. */
export const additionRefusedPrefix = 'MESSAGE IMPORTANT : ajout impossible. ';

/** An image the user chose, before it is decoded: the refusal's text when its header says it is too large. */
export function chosenImageRefusal(dataUrl: string): string | null {
  const size = announcedPixelSize(dataUrl);
  return size ? pixelRefusal(size.width, size.height) : null;
}

function textLength(items: readonly unknown[]): number {
  let length = 0;
  for (const item of items) if (isRecord(item) && typeof item.text === 'string') length += item.text.length;
  return length;
}

/**
 * An edit made by hand: the refusal's text when it adds beyond a limit, else null. Edits that add
 * nothing (moves, styles, removals) always pass, so a document stays editable whatever it holds.
 */
export function additionRefusal(before: DocumentContent, after: DocumentContent): string | null {
  const grows =
    after.items.length > before.items.length ||
    textLength(after.items) > textLength(before.items) ||
    (after.frameLayers ?? 0) > (before.frameLayers ?? 0) ||
    (after.sources ?? []).some((source, i) => source !== (before.sources ?? [])[i]);
  return grows ? contentRefusal(after) : null;
}
