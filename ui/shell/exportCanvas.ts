import { jsPDF } from 'jspdf';
import { canvasToBlob } from './canvasToBlob';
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

/** One page of exactly mmW × mmH holding the JPEG that fills it; the page size fixes the print size. */
export function buildPdf(jpeg: Uint8Array, mmW: number, mmH: number): Uint8Array {
  const doc = new jsPDF({
    unit: 'mm',
    format: [mmW, mmH],
    orientation: mmW > mmH ? 'landscape' : 'portrait',
    compress: true,
  });
  doc.addImage(jpeg, 'JPEG', 0, 0, mmW, mmH);
  return new Uint8Array(doc.output('arraybuffer'));
}

/** Builds the request's file and saves it; the boolean is `saveBytes`'s. */
export async function exportCanvas(request: ExportRequest): Promise<boolean> {
  const { canvas, format, mmW, mmH, baseName } = request;
  if (format === 'pdf') {
    // The JPEG is made off the main thread like any image export, then handed over as bytes.
    const jpeg = new Uint8Array(await (await canvasToBlob(canvas, 'image/jpeg', request.pdfQuality)).arrayBuffer());
    return saveBytes(buildPdf(jpeg, mmW, mmH), `${baseName}.pdf`, 'application/pdf');
  }
  const type = `image/${format}`;
  const blob = await canvasToBlob(canvas, type, request.imageQuality);
  const bytes = stampPrintDpi(new Uint8Array(await blob.arrayBuffer()), type);
  return saveBytes(bytes, `${baseName}.${exportExtension(format)}`, type);
}
