// The decoration's part of the shared export action: its formats and qualities, an alpha channel
// only for PNG, every image of the page decoded first, the page drawn at print size unselected.
import {
  runExportAction,
  type ExportActionSteps,
  type ExportEnvironment,
} from '../shell/exportAction';
import type { ExportFormat } from '../shell/exportCanvas';
import { utcDateStamp } from '../shell/dateStamp';
import type { ImageCache } from '../frames/imageCache';
import { pageGeometry } from '../frames/pageGeometry';
import type { DecorationProject } from './model/project';
import { renderPage } from './render/renderPage';

/** The "Exporter en " list, in order. */
export const decorationExportFormats: readonly { value: ExportFormat; label: string }[] = [
  { value: 'png', label: 'PNG' },
  { value: 'jpeg', label: 'JPEG' },
  { value: 'webp', label: 'WebP' },
  { value: 'pdf', label: 'PDF' },
];

export const defaultExportFormat: ExportFormat = 'png';
/** JPEG inside a PDF. */
export const decorationPdfQuality = 0.92;
/** JPEG and WebP files. */
export const decorationImageQuality = 0.94;

export function decorationExportBaseName(now: Date = new Date()): string {
  return `lumivet-image-${utcDateStamp(now)}`;
}

export function decorationExportStatus(format: ExportFormat, size: { width: number; height: number }): string {
  return `Export ${format.toUpperCase()} prêt : ${size.width} × ${size.height} pixels, 300 DPI.`;
}

/** Draws the page onto a print canvas of `size` pixels: page units scaled per axis, nothing selected. */
export function drawExportPage(
  ctx: CanvasRenderingContext2D,
  doc: DecorationProject,
  size: { width: number; height: number },
  images: ImageCache,
): void {
  const { w, h } = pageGeometry(doc);
  ctx.scale(size.width / w, size.height / h);
  // Every image was decoded before: nothing has to be drawn again later.
  renderPage(ctx, doc, () => {}, null, { images });
}

export interface DecorationExportOptions {
  format: ExportFormat;
  /** The workspace's image cache. */
  images: ImageCache;
  /** The current document when the button is pressed. */
  takeDocument(): DecorationProject;
  /** Also disables the frame-cutting buttons while set. */
  setBusy(busy: boolean): void;
  setStatus(text: string): void;
  /** The clock of the file name (tests). */
  now?: () => Date;
}

export function decorationExportSteps(options: DecorationExportOptions): ExportActionSteps<DecorationProject> {
  const { format, images } = options;
  return {
    setBusy: options.setBusy,
    takeDocument: options.takeDocument,
    prepare: (doc) => images.preloadImages(doc),
    paper: (doc) => {
      const { mmW, mmH } = pageGeometry(doc);
      return { mmW, mmH };
    },
    format,
    contextSettings: { alpha: format === 'png' },
    draw: (ctx, doc, size) => drawExportPage(ctx, doc, size, images),
    baseName: () => decorationExportBaseName(options.now?.() ?? new Date()),
    pdfQuality: decorationPdfQuality,
    imageQuality: decorationImageQuality,
    statusText: (size) => decorationExportStatus(format, size),
    setStatus: options.setStatus,
  };
}

/** "Exporter": the shared action with the decoration's steps. */
export function exportDecoration(options: DecorationExportOptions, env?: ExportEnvironment): Promise<void> {
  return runExportAction(decorationExportSteps(options), env);
}
