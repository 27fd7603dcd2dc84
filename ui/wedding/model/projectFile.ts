// The card's project file: the document written as compact JSON exactly as it stands, and read
// back after three checks, with the four values that older files lack added behind their keys.
import { contentRefusal, fileSizeRefusal } from '../../editing/limits';
import { nestedDeeperThan } from '../../editing/nesting';
import { builtInImagePaths, isDrawableSource } from '../../frames/imageSources';
import { errorText } from '../../shell/errorText';
import { saveBytes } from '../../shell/saveBytes';
import { customBorderId, noBorderId, weddingBorders } from './borders';
import { documentDefaults, type WeddingDocument } from './document';
import { isObject } from './items';
import { weddingOrnaments } from './ornaments';
import { findWeddingPaper } from './papers';

export const weddingProjectFileName = 'faire-part-mariage.zelmoran.json';
export const weddingProjectType = 'application/json';
/** What the project picker accepts. */
export const weddingProjectAccept = '.json,application/json';
export const projectSavedStatus = 'Projet enregistré avec les images importées.';
export const projectOpenedStatus = 'Projet de mariage ouvert.';
export const saveAlertPrefix = 'MESSAGE IMPORTANT : enregistrement impossible. ';
export const openAlertPrefix = 'MESSAGE IMPORTANT : ouverture impossible. ';
export const projectRefused = 'Projet non reconnu';

/** Every "/assets/…" picture a card may name: the borders' and the ornaments'. */
export const weddingImagePaths = builtInImagePaths([
  ...weddingBorders.flatMap((entry) => (entry.src ? [entry.src] : [])),
  ...weddingOrnaments.map((entry) => entry.src),
]);

/** A source given as text that is neither an image data URL nor a built-in picture. */
const refusedSource = (v: unknown) => typeof v === 'string' && v !== '' && !isDrawableSource(v, weddingImagePaths);

/**
 * Sources the card must never ask for count as missing: the background photo and the imported
 * border become null (a "custom" border then "none"), an image item is left out.
 */
function setAsideRefusedSources(data: Record<string, unknown>): void {
  if (refusedSource(data.backgroundImage)) data.backgroundImage = null;
  if (refusedSource(data.customBorder)) {
    data.customBorder = null;
    if (data.border === customBorderId) data.border = noBorderId;
  }
  const items = data.items as Record<string, unknown>[];
  if (items.some((item) => item.kind === 'image' && refusedSource(item.src))) {
    data.items = items.filter((item) => !(item.kind === 'image' && refusedSource(item.src)));
  }
}

const filledKeys = [
  ['backgroundBrightness', documentDefaults.backgroundBrightness],
  ['borderThickness', documentDefaults.borderThickness],
  ['solidColor', documentDefaults.solidColor],
  ['solidBorderMm', documentDefaults.solidBorderMm],
] as const;

/** UTF-8 without a byte-order mark, no white space between tokens, keys as the document holds them. */
export function encodeWeddingProject(doc: WeddingDocument): Uint8Array {
  return new TextEncoder().encode(JSON.stringify(doc));
}

/**
 * The document a project file's text holds. Fails with "Projet non reconnu" unless `version` is
 * the number 1, `items` a list and `paper` one of the card's papers, and with the limit's text when
 * the card holds more than any card may (`limits`). List entries that are not
 * records (null, numbers, texts, lists) are dropped: nothing can draw, select or edit them.
 * Records of any shape are kept as they are; the drawing and the editing cope with them; only
 * image sources that are not the user's data URLs or built-in pictures are set aside. A file
 * nested deeper than any card is refused too: every history step copies the whole document.
 */
export function parseWeddingProject(text: string): WeddingDocument {
  const data: unknown = JSON.parse(text);
  if (!isObject(data) || data.version !== 1 || !Array.isArray(data.items) || !findWeddingPaper(data.paper) || nestedDeeperThan(data)) {
    throw new Error(projectRefused);
  }
  const tooMuch = contentRefusal({ items: data.items, sources: [data.backgroundImage, data.customBorder] });
  if (tooMuch) throw new Error(tooMuch);
  for (const [key, value] of filledKeys) {
    if (data[key] === undefined || data[key] === null) data[key] = value;
  }
  if (!data.items.every(isObject)) data.items = data.items.filter(isObject);
  setAsideRefusedSources(data);
  return data as unknown as WeddingDocument;
}

export interface ProjectFileEnvironment {
  saveBytes(bytes: Uint8Array, fileName: string, type: string): Promise<boolean>;
  alert(text: string): void;
}

export const browserProjectEnvironment: ProjectFileEnvironment = {
  saveBytes,
  alert: (text) => window.alert(text),
};

/**
 * Writes the document as it is now. The status changes only when the file was written; a
 * cancelled dialog changes nothing; any failure is alerted and changes nothing either.
 */
export async function saveWeddingProject(
  doc: WeddingDocument,
  setStatus: (text: string) => void,
  env: ProjectFileEnvironment = browserProjectEnvironment,
): Promise<void> {
  try {
    const bytes = encodeWeddingProject(doc);
    if (await env.saveBytes(bytes, weddingProjectFileName, weddingProjectType)) setStatus(projectSavedStatus);
  } catch (error) {
    env.alert(saveAlertPrefix + errorText(error));
  }
}

export interface OpenProjectSteps {
  /** Commits the document, clears the selection and turns the eraser off. */
  open(doc: WeddingDocument): void;
  setStatus(text: string): void;
}

/**
 * Makes the chosen file's content the current document. No file: nothing. A file that cannot be
 * read, is not JSON or is refused is alerted, and the workspace stays exactly as it was.
 */
export async function openWeddingProject(
  file: Blob | null | undefined,
  steps: OpenProjectSteps,
  env: Pick<ProjectFileEnvironment, 'alert'> = browserProjectEnvironment,
): Promise<void> {
  if (!file) return;
  let doc: WeddingDocument;
  try {
    const tooLarge = fileSizeRefusal(file.size);
    if (tooLarge) throw new Error(tooLarge);
    doc = parseWeddingProject(await file.text());
  } catch (error) {
    env.alert(openAlertPrefix + errorText(error));
    return;
  }
  steps.open(doc);
  steps.setStatus(projectOpenedStatus);
}
