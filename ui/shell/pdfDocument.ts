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

/** Bytes of the stand-in's data after the JPEG's header: enough to look like an image stream. */
const STAND_IN_DATA = 16;

/** The whole stand-in's way: the writer lays out the document around zeros of the JPEG's length. */
function fullStandInPdf(jpeg: Uint8Array, head: string, mmW: number, mmH: number): Uint8Array {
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

/**
 * The document laid out around a short stand-in (the JPEG's header and a few zeros), then the
 * JPEG put in its place: its stream length, and the offsets of everything after it in the
 * cross-reference table and at "startxref", moved by what it adds. Null where the document is not
 * laid out as expected.
 */
function shortStandInPdf(jpeg: Uint8Array, head: string, mmW: number, mmH: number): Uint8Array | null {
  const standIn = head + '\0'.repeat(STAND_IN_DATA);
  const doc = newDocument(mmW, mmH);
  doc.addImage(standIn, 'JPEG', 0, 0, mmW, mmH, 'page');
  const text = doc.output();
  const mark = head.slice(0, MARK_LENGTH);
  const at = text.indexOf(mark);
  if (at < 0 || text.indexOf(mark, at + 1) >= 0 || !text.startsWith('\nendstream', at + standIn.length)) return null;
  const oldLength = `\n/Length ${standIn.length}\n`;
  const lengthAt = text.lastIndexOf(oldLength, at);
  if (lengthAt < 0 || text.lastIndexOf('endobj', at) > lengthAt || text.lastIndexOf('stream\n', at) < lengthAt) return null;
  const newLength = `\n/Length ${jpeg.length}\n`;
  const delta = jpeg.length - standIn.length + newLength.length - oldLength.length;
  const xrefAt = text.lastIndexOf('\nxref\n');
  const trailerAt = text.indexOf('\ntrailer\n', xrefAt);
  const tail = /\nstartxref\n(\d+)\n%%EOF$/.exec(text);
  if (xrefAt < at || trailerAt < 0 || !tail || Number(tail[1]) !== xrefAt + 1) return null;
  const entries = text.slice(xrefAt + 1, trailerAt).split('\n');
  // "xref", "0 n", then fixed-width entries: "0000000015 00000 n ".
  for (let i = 2; i < entries.length; i++) {
    const entry = /^(\d{10})( \d{5} [nf] )$/.exec(entries[i]);
    if (!entry) return null;
    const offset = Number(entry[1]);
    if (entry[2].endsWith('n ') && offset > at) entries[i] = String(offset + delta).padStart(10, '0') + entry[2];
  }
  const before = text.slice(0, lengthAt) + newLength + text.slice(lengthAt + oldLength.length, at);
  const after =
    text.slice(at + standIn.length, xrefAt + 1) +
    entries.join('\n') +
    text.slice(trailerAt, tail.index) +
    `\nstartxref\n${xrefAt + 1 + delta}\n%%EOF`;
  const out = new Uint8Array(before.length + jpeg.length + after.length);
  latin1(before, out, 0);
  out.set(jpeg, before.length);
  latin1(after, out, before.length + jpeg.length);
  return out;
}

/**
 * One page of exactly mmW × mmH holding the JPEG that fills it; the page size fixes the print size.
 * The writer keeps a document as text, and turning a print-size JPEG into text and the document
 * back into bytes costs about as much as encoding the JPEG. So the writer lays out the document
 * around a stand-in (the JPEG's real header, which it reads), and the JPEG's bytes are then copied
 * into their place in the file: the same file the writer makes of the whole JPEG.
 */
export function buildPdf(jpeg: Uint8Array, mmW: number, mmH: number): Uint8Array {
  const scan = scanStart(jpeg);
  if (scan < MARK_LENGTH || scan > 1 << 16 || jpeg[0] !== 0xff || jpeg[1] !== 0xd8) return plainPdf(jpeg, mmW, mmH);
  let head = '';
  for (let i = 0; i < scan; i++) head += String.fromCharCode(jpeg[i]);
  if (jpeg.length > head.length + STAND_IN_DATA) {
    const pdf = shortStandInPdf(jpeg, head, mmW, mmH);
    if (pdf) return pdf;
  }
  return fullStandInPdf(jpeg, head, mmW, mmH);
}
