// Page side of the preview test: the card drawn through the kept layers and drawn whole, compared
// pixel by pixel, across a sequence of edits that each touch a different layer.
import { ImageCache } from '../../../ui/frames/imageCache';
import { updateItem } from '../../../ui/wedding/commands';
import { newInvitation, type WeddingDocument } from '../../../ui/wedding/model/document';
import { preloadImages } from '../../../ui/wedding/render/images';
import { PreviewLayers } from '../../../ui/wedding/previewLayers';
import { drawPreview, PreparedItems } from '../../../ui/wedding/screenDrawing';

function image(w: number, h: number, colour: string, hollow: boolean): string {
  const c = document.createElement('canvas');
  c.width = w;
  c.height = h;
  const ctx = c.getContext('2d')!;
  ctx.fillStyle = colour;
  ctx.fillRect(0, 0, w, h);
  if (hollow) ctx.clearRect(w * 0.2, h * 0.2, w * 0.6, h * 0.6);
  return c.toDataURL('image/png');
}

/** Per step: the number of pixels whose channels differ by more than 2 between the two drawings. */
export async function compareLayered(): Promise<{ step: string; differing: number; total: number }[]> {
  const images = new ImageCache();
  let doc: WeddingDocument = { ...newInvitation(), border: 'custom', customBorder: image(100, 150, '#2a7a4a', true), backgroundImage: image(300, 200, '#d9a0b8', false), texture: 'lin' };
  doc.items.splice(2, 0, { id: 'low', kind: 'image', src: image(46, 58, '#3355cc', false), x: 100, y: 300, w: 230, h: 240, rotation: 15, opacity: 0.8 });
  doc.items.push({ id: 'high', kind: 'image', src: image(46, 58, '#cc8833', false), x: 400, y: 500, w: 230, h: 240, rotation: 0, opacity: 1, erasures: [{ x: 0.5, y: 0.5, r: 0.2 }] });
  await preloadImages(doc, images);
  const line = doc.items[4].id;
  const kept = { prepared: new PreparedItems(), layers: new PreviewLayers(), version: 0 };
  const layered = document.createElement('canvas');
  const whole = document.createElement('canvas');
  const steps: [string, string | null, (d: WeddingDocument) => WeddingDocument][] = [
    ['first drawing, a line selected', line, (d) => d],
    ['a keystroke in the selected line', line, (d) => updateItem(d, line, { text: 'Hery & Lova' })!],
    ['an item under it moved', line, (d) => updateItem(d, 'low', { x: 140 })!],
    ['an item over it rubbed', line, (d) => updateItem(d, 'high', { erasures: [{ x: 0.5, y: 0.5, r: 0.2 }, { x: 0.2, y: 0.2, r: 0.3 }] })!],
    ['the border made thinner', line, (d) => ({ ...d, borderThickness: 0.6 })],
    ['the photo darker', line, (d) => ({ ...d, backgroundBrightness: 60 })],
    ['the image over it selected', 'high', (d) => d],
    ['nothing selected', null, (d) => d],
  ];
  const out = [];
  for (const [step, selected, edit] of steps) {
    doc = edit(doc);
    drawPreview(layered, doc, selected, images, () => {}, kept);
    drawPreview(whole, doc, selected, images, () => {});
    const a = layered.getContext('2d')!.getImageData(0, 0, layered.width, layered.height).data;
    const b = whole.getContext('2d')!.getImageData(0, 0, whole.width, whole.height).data;
    let differing = 0;
    for (let i = 0; i < a.length; i += 4) {
      if (Math.abs(a[i] - b[i]) > 2 || Math.abs(a[i + 1] - b[i + 1]) > 2 || Math.abs(a[i + 2] - b[i + 2]) > 2 || Math.abs(a[i + 3] - b[i + 3]) > 2) differing += 1;
    }
    out.push({ step, differing, total: a.length / 4 });
  }
  return out;
}
