import { jsPDF } from 'jspdf';

/** The JPEG's first bytes, by which its place in the writer's output is found again. */
const MARK_LENGTH = 64;

function newDocument(mmW: number, mmH: number): jsPDF {
  return new jsPDF({
    unit: 'mm',
    format: [mmW, mmH],
    orientation: mmW > mmH ? 'landscape' : 'portrait',
    compress: true,
  });
}

/** The writer's own way: the whole JPEG through its text form and back. */
function plainPdf(jpeg: Uint8Array, mmW: number, mmH: number): Uint8Array {
  const doc = newDocument(mmW, mmH);
  doc.addImage(jpeg, 'JPEG', 0, 0, mmW, mmH, 'page');
  return new Uint8Array(doc.output('arraybuffer'));
}

/** Where the scan data begins: every segment before it (the writer reads the frame header there). */
function scanStart(jpeg: Uint8Array): number {
  for (let p = 2; p + 4 <= jpeg.length && jpeg[p] === 0xff; ) {
    if (jpeg[p + 1] === 0xda) return p;
    p += 2 + ((jpeg[p + 2] << 8) | jpeg[p + 3]);
  }
  return -1;
}

/** Latin-1 text as bytes, the way the writer turns its output into bytes. */
function latin1(text: string, into: Uint8Array, at: number): void {
  for (let i = 0; i < text.length; i++) into[at + i] = text.charCodeAt(i);
}

/**
 * One page of exactly mmW × mmH holding the JPEG that fills it; the page size fixes the print size.
 * The writer keeps a document as text, and turning a print-size JPEG into text and the document
 * back into bytes costs about as much as encoding the JPEG. So the writer lays out the document
 * around a stand-in of the JPEG's exact length (its real header, which the writer reads, and
 * zeros), and the JPEG's bytes are then copied into their place in the file.
 */
export function buildPdf(jpeg: Uint8Array, mmW: number, mmH: number): Uint8Array {
  const scan = scanStart(jpeg);
  if (scan < MARK_LENGTH || scan > 1 << 16 || jpeg[0] !== 0xff || jpeg[1] !== 0xd8) return plainPdf(jpeg, mmW, mmH);
  let head = '';
  for (let i = 0; i < scan; i++) head += String.fromCharCode(jpeg[i]);
  const doc = newDocument(mmW, mmH);
  // A text image is taken as it is; the alias spares the writer a hash over the whole of it.
  doc.addImage(head + '\0'.repeat(jpeg.length - head.length), 'JPEG', 0, 0, mmW, mmH, 'page');
  const text = doc.output();
  const at = text.indexOf(head.slice(0, MARK_LENGTH));
  // The stand-in must stand once, whole, and be followed by the end of its stream.
  if (at < 0 || text.indexOf(head.slice(0, MARK_LENGTH), at + 1) >= 0 || !text.startsWith('\nendstream', at + jpeg.length)) {
    return plainPdf(jpeg, mmW, mmH);
  }
  const out = new Uint8Array(text.length);
  latin1(text.slice(0, at), out, 0);
  out.set(jpeg, at);
  latin1(text.slice(at + jpeg.length), out, at + jpeg.length);
  return out;
}
