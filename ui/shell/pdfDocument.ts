import { jsPDF } from 'jspdf';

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
