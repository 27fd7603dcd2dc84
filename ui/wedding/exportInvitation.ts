// The card's part of the shared export action: its images first, a canvas with an alpha channel
// whatever the format, the page drawn at 300 DPI without selection, and its own status text.
import type { ImageCache } from '../frames/imageCache';
import { utcDateStamp } from '../shell/dateStamp';
import { runExportAction, type ExportEnvironment } from '../shell/exportAction';
import type { ExportFormat } from '../shell/exportCanvas';
import type { WeddingDocument } from './model/document';
import { pageGeometry } from './model/geometry';
import { preloadImages } from './render/images';
import type { ImageItemPainter } from './render/items';
import { renderExportPage } from './render/renderPage';
import { exportBaseName, exportedStatus, exportQuality } from './texts';

export interface InvitationExport {
  format: ExportFormat;
  images: ImageCache;
  drawImageItem: ImageItemPainter;
  takeDocument(): WeddingDocument;
  setBusy(busy: boolean): void;
  setStatus(text: string): void;
}

export function exportInvitation(options: InvitationExport, env?: ExportEnvironment): Promise<void> {
  return runExportAction<WeddingDocument>(
    {
      setBusy: options.setBusy,
      takeDocument: options.takeDocument,
      prepare: (doc) => preloadImages(doc, options.images),
      paper: (doc) => pageGeometry(doc),
      format: options.format,
      contextSettings: { alpha: true },
      draw: (ctx, doc, size) => renderExportPage(ctx, doc, size, { images: options.images, drawImageItem: options.drawImageItem }),
      baseName: () => exportBaseName + utcDateStamp(),
      pdfQuality: exportQuality,
      imageQuality: exportQuality,
      statusText: (size, doc) => exportedStatus(size, pageGeometry(doc)),
      setStatus: options.setStatus,
    },
    env,
  );
}
