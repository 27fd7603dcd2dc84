// Image files made by the page's own canvas, so the tests carry no binary fixtures.
import type { Page } from 'playwright-core';
import type { ChosenFile } from './regions';

export interface ImageSpec {
  name: string;
  type: 'image/png' | 'image/jpeg' | 'image/webp';
  width: number;
  height: number;
  /** A frame: an opaque outer band and a transparent middle whose centre pixel has this alpha. */
  centreAlpha?: number;
}

export async function imageFile(page: Page, spec: ImageSpec): Promise<ChosenFile> {
  const data = await page.evaluate(async (s) => {
    const canvas = document.createElement('canvas');
    canvas.width = s.width;
    canvas.height = s.height;
    const ctx = canvas.getContext('2d')!;
    if (s.centreAlpha === undefined) {
      const g = ctx.createLinearGradient(0, 0, s.width, s.height);
      g.addColorStop(0, '#d0804a');
      g.addColorStop(1, '#3a6fc4');
      ctx.fillStyle = g;
      ctx.fillRect(0, 0, s.width, s.height);
    } else {
      ctx.fillStyle = '#7a3060';
      ctx.fillRect(0, 0, s.width, s.height);
      ctx.clearRect(s.width * 0.2, s.height * 0.2, s.width * 0.6, s.height * 0.6);
      // Black keeps the alpha exact through premultiplication.
      const pixel = ctx.createImageData(1, 1);
      pixel.data.set([0, 0, 0, s.centreAlpha]);
      ctx.putImageData(pixel, Math.floor(s.width / 2), Math.floor(s.height / 2));
    }
    const blob = await new Promise<Blob>((ok) => canvas.toBlob((b) => ok(b!), s.type, 0.9));
    const bytes = new Uint8Array(await blob.arrayBuffer());
    let text = '';
    for (const b of bytes) text += String.fromCharCode(b);
    return btoa(text);
  }, spec);
  return { name: spec.name, mimeType: spec.type, buffer: Buffer.from(data, 'base64') };
}

export const pdfFile: ChosenFile = {
  name: 'facture.pdf',
  mimeType: 'application/pdf',
  buffer: Buffer.from('%PDF-1.4\n%%EOF\n'),
};
