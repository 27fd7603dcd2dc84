// Which image sources a project file may bring in. The program works offline: an image is a data
// URL of an image (the user's own files, read in the page) or one of the built-in pictures under
// "/assets/", all of which the page's own lists name. Anything else in a file (another scheme, a
// path that leaves "/assets/", an asset no list names, a data URL of another type) is set aside
// when the file opens, so that nothing is ever requested for it.
import { cornerDecorations } from './cornerDecorations';
import { frameCatalog, legacyFrameSets } from './frameCatalog';

// The media type's parameters (";base64", ";charset=…") are short; bounding them keeps the test
// cheap on a data URL of many megabytes that has no comma.
const imageDataUrl = /^data:image\/[a-z0-9][a-z0-9!#$&^_.+-]*(;[^,]{0,200})?,/i;

/** The frame side's own pictures: catalogue frames, the older sets and their corner pieces. */
const framePaths: readonly string[] = [
  ...frameCatalog.map((row) => row.src),
  ...legacyFrameSets.map((row) => row.src),
  ...cornerDecorations.map((corner) => corner.src),
];

/** The built-in pictures a workspace may name: the frame side's, and the workspace's own lists. */
export function builtInImagePaths(workspacePaths: Iterable<string> = []): ReadonlySet<string> {
  return new Set([...framePaths, ...workspacePaths]);
}

export const isImageDataUrl = (source: string): boolean => imageDataUrl.test(source);

/** Whether a value read from a file is a source the page may draw: an image data URL or a listed path. */
export function isDrawableSource(source: unknown, builtIn: ReadonlySet<string>): source is string {
  return typeof source === 'string' && (isImageDataUrl(source) || builtIn.has(source));
}

// The shape of every listed path; the image cache refuses anything else before it asks the
// engine, whatever brought the source in.
const assetPath = /^\/assets\/(?:[A-Za-z0-9_-][A-Za-z0-9_.-]*\/)*[A-Za-z0-9_-][A-Za-z0-9_.-]*$/;

/** A source the engine may be asked for: an image data URL, or a plain path under "/assets/". */
export function mayRequestSource(source: string): boolean {
  return isImageDataUrl(source) || (assetPath.test(source) && !source.includes('..'));
}
