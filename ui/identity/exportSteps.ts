// What the ID sheet adds to the shared export action: its file name, its drawing, its status text.
import type { ExportActionSteps, ExportFormat } from '../shell/exportService';
import { utcDateStamp } from '../shell/exportService';
import type { PhotoAdjustments, PhotoOutline } from './model/adjustments';
import type { SheetSlot } from './model/layout';
import { drawAdjustedPhoto, type SheetPhoto } from './render/adjustedPhoto';
import { drawIdSheetOn, lastRenderingCache, type RenderPhoto } from './render/sheet';

/** Everything the file shows, taken when the button is pressed. */
export interface SheetExport {
  paperLabel: string;
  pageW: number;
  pageH: number;
  slots: readonly SheetSlot[];
  photo: SheetPhoto;
  adjustments: PhotoAdjustments;
  outline: PhotoOutline;
  count: number;
}

/** The paper's label, whatever the orientation, with every character but A–Z, a–z, 0–9 as "-". */
export function sheetBaseName(paperLabel: string, date: string): string {
  return `photos-identite-${paperLabel.replace(/[^A-Za-z0-9]/g, '-')}-${date}`;
}

export const plural = (n: number) => (n > 1 ? 's' : '');

export function sheetSavedText(count: number, width: number, height: number): string {
  return `Feuille prête : ${count} photo${plural(count)}, ${width} × ${height} pixels. Impression à 100 % sans ajuster à la page.`;
}

// Each photo's last print-size rendering: exporting again with nothing changed (in another format,
// say) skips the resampling and the pixel pass. Held no longer than the photo itself.
const exportRenderings = new WeakMap<SheetPhoto, RenderPhoto>();

const exportRendering: RenderPhoto = (photo, width, height, adjustments) => {
  let render = exportRenderings.get(photo);
  if (!render) exportRenderings.set(photo, (render = lastRenderingCache(drawAdjustedPhoto)));
  return render(photo, width, height, adjustments);
};

export function sheetExportSteps(
  sheet: SheetExport,
  format: ExportFormat,
  setBusy: (busy: boolean) => void,
  setStatus: (text: string) => void,
): ExportActionSteps<SheetExport> {
  return {
    setBusy,
    takeDocument: () => sheet,
    paper: (s) => ({ mmW: s.pageW, mmH: s.pageH }),
    format,
    draw: (ctx, s, size) =>
      drawIdSheetOn(ctx, size.width, size.height, s.pageW, s.pageH, s.slots, s.photo, s.adjustments, s.outline, exportRendering),
    baseName: (s) => sheetBaseName(s.paperLabel, utcDateStamp()),
    pdfQuality: 0.96,
    imageQuality: 0.96,
    statusText: (size, s) => sheetSavedText(s.count, size.width, size.height),
    setStatus,
  };
}
