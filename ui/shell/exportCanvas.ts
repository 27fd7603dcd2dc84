import { encodeCanvas, encodeOffMainThread } from './canvasToBlob';
import { stampPrintDpi } from './printDpi';
import { saveBytes } from './saveBytes';

export type ExportFormat = 'pdf' | 'png' | 'jpeg' | 'webp';

export interface ExportRequest {
  /** Already drawn at print size. */
  canvas: HTMLCanvasElement;
  format: ExportFormat;
  /** The paper after orientation, in millimetres. */
  mmW: number;
  mmH: number;
  /** The file name without "." and extension. */
  baseName: string;
  pdfQuality: number;
  imageQuality: number;
}

export function exportExtension(format: ExportFormat): string {
  return format === 'jpeg' ? 'jpg' : format;
}

/** The PDF is put together in the worker too where it can, so the page never waits on it. */
async function pdfBytes({ canvas, mmW, mmH, pdfQuality }: ExportRequest): Promise<Uint8Array> {
  const off = await encodeOffMainThread(canvas, 'image/jpeg', pdfQuality, { mmW, mmH });
  if (off?.type === 'application/pdf') return off.bytes;
  if (off) throw new Error('Export impossible');
  // Loaded only here: the PDF writer is large, and the worker carries its own copy.
  const { buildPdf } = await import('./pdfDocument');
  return buildPdf(await encodeCanvas(canvas, 'image/jpeg', pdfQuality), mmW, mmH);
}

/** Builds the request's file and saves it; the boolean is `saveBytes`'s. */
export async function exportCanvas(request: ExportRequest): Promise<boolean> {
  const { canvas, format, baseName } = request;
  if (format === 'pdf') return saveBytes(await pdfBytes(request), `${baseName}.pdf`, 'application/pdf');
  const type = `image/${format}`;
  const bytes = stampPrintDpi(await encodeCanvas(canvas, type, request.imageQuality, true), type);
  return saveBytes(bytes, `${baseName}.${exportExtension(format)}`, type);
}
