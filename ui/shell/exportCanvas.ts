import { encodeCanvas, encodeDrawingInWorkers, encodeOffMainThread } from './canvasToBlob';
import { stampPrintDpi } from './printDpi';
import { replayDrawing, type RecordedDrawing } from './recordedDrawing';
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

/** A page given as its recorded drawing, and where to draw it when the workers cannot. */
export interface DrawingExportRequest extends Omit<ExportRequest, 'canvas'> {
  drawing: RecordedDrawing;
  /** The print canvas, blank, taken only when the page is drawn here after all. */
  canvas(): HTMLCanvasElement;
}

/** The formats whose bands the workers may draw themselves (JPEG bands, alone or in a PDF). */
export const drawsInBands = (format: ExportFormat) => format === 'pdf' || format === 'jpeg';

/** As `exportCanvas`, the workers drawing the page where they can, else drawn on the print canvas. */
export async function exportDrawing(request: DrawingExportRequest): Promise<boolean> {
  const { drawing, format, baseName, mmW, mmH } = request;
  if (drawsInBands(format)) {
    const pdf = format === 'pdf';
    const off = await encodeDrawingInWorkers(drawing, pdf ? request.pdfQuality : request.imageQuality, pdf ? { mmW, mmH } : undefined, !pdf);
    if (off && pdf && off.type === 'application/pdf') return saveBytes(off.bytes, `${baseName}.pdf`, off.type);
    if (off && !pdf && off.type === 'image/jpeg') return saveBytes(stampPrintDpi(off.bytes, off.type), `${baseName}.jpg`, off.type);
    if (off) throw new Error('Export impossible');
  }
  const canvas = request.canvas();
  const ctx = canvas.getContext('2d');
  if (!ctx) throw new Error('Canvas indisponible');
  replayDrawing(ctx, drawing.calls, drawing.images);
  return exportCanvas({ ...request, canvas });
}
