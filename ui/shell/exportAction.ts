import { errorText } from './errorText';
import { exportCanvas as defaultExportCanvas, type ExportFormat, type ExportRequest } from './exportCanvas';
import { releasePrintCanvas, takePrintCanvas } from './printCanvas';
import { mmToPrintPixels } from './printSize';

export const exportAlertPrefix = 'MESSAGE IMPORTANT : export impossible. ';

/** What an export button shows after its download icon: its idle text, or this while busy. */
export const exportBusyText = 'Préparation…';

export function exportButtonText(busy: boolean, idleText: string): string {
  return busy ? exportBusyText : idleText;
}

/** A workspace's part of the export action; everything else is the same for all three. */
export interface ExportActionSteps<Doc> {
  setBusy(busy: boolean): void;
  /** The document as it is now; edits made while the export runs do not reach the file. */
  takeDocument(): Doc;
  /** For example: wait until every image the page draws has loaded. */
  prepare?(doc: Doc): Promise<void>;
  paper(doc: Doc): { mmW: number; mmH: number };
  format: ExportFormat;
  /** Context settings of the export canvas (an alpha channel only where the format keeps it). */
  contextSettings?: CanvasRenderingContext2DSettings;
  /** Draws the page, nothing selected, after scaling from the workspace's units to the pixel size. */
  draw(ctx: CanvasRenderingContext2D, doc: Doc, size: { width: number; height: number }): void;
  /** Called when the export starts, so the date in it is taken then. */
  baseName(doc: Doc): string;
  pdfQuality: number;
  imageQuality: number;
  statusText(size: { width: number; height: number }, doc: Doc): string;
  setStatus(text: string): void;
}

export interface ExportEnvironment {
  /** The print canvas; its context is then made with `settings`. */
  createCanvas(width: number, height: number, settings?: CanvasRenderingContext2DSettings): HTMLCanvasElement;
  /**
   * The export is done with the canvas, whatever its outcome; `reusable` is false after a failure,
   * when the canvas may hold what cannot be read back (an image of another origin taints it for good).
   */
  releaseCanvas?(canvas: HTMLCanvasElement, reusable: boolean): void;
  exportCanvas(request: ExportRequest): Promise<boolean>;
  alert(text: string): void;
  /** Lets the page paint "Préparation…" before the drawing, which holds the main thread. */
  nextPaint(): Promise<void>;
}

export const browserExportEnvironment: ExportEnvironment = {
  createCanvas: takePrintCanvas,
  releaseCanvas: releasePrintCanvas,
  exportCanvas: defaultExportCanvas,
  alert: (text) => window.alert(text),
  // A hidden window gets no animation frames: the timer makes sure the export still goes on.
  nextPaint: () =>
    new Promise((resolve) => {
      const afterFrame = () => setTimeout(resolve, 0);
      requestAnimationFrame(afterFrame);
      setTimeout(resolve, 100);
    }),
};

/**
 * The export action shared by the workspaces: busy while it runs, the status only when the file
 * was saved, nothing on a cancelled dialog, the alert on any failure, never busy afterwards.
 */
export async function runExportAction<Doc>(
  steps: ExportActionSteps<Doc>,
  env: ExportEnvironment = browserExportEnvironment,
): Promise<void> {
  steps.setBusy(true);
  let canvas: HTMLCanvasElement | undefined;
  let failed = false;
  try {
    const doc = steps.takeDocument();
    await steps.prepare?.(doc);
    await env.nextPaint();
    const { mmW, mmH } = steps.paper(doc);
    const size = { width: mmToPrintPixels(mmW), height: mmToPrintPixels(mmH) };
    canvas = env.createCanvas(size.width, size.height, steps.contextSettings);
    const ctx = canvas.getContext('2d', steps.contextSettings);
    if (!ctx) throw new Error('Canvas indisponible');
    steps.draw(ctx, doc, size);
    // On an opaque canvas what stays transparent is black. WebKitGTK ignores `alpha: false`
    // (a WebP of a transparent page came out transparent), so the black goes under the page.
    if (steps.contextSettings?.alpha === false) {
      ctx.save();
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalCompositeOperation = 'destination-over';
      ctx.fillStyle = '#000';
      ctx.fillRect(0, 0, size.width, size.height);
      ctx.restore();
    }
    const saved = await env.exportCanvas({
      canvas,
      format: steps.format,
      mmW,
      mmH,
      baseName: steps.baseName(doc),
      pdfQuality: steps.pdfQuality,
      imageQuality: steps.imageQuality,
    });
    if (saved) steps.setStatus(steps.statusText(size, doc));
  } catch (error) {
    failed = true;
    env.alert(exportAlertPrefix + errorText(error));
  } finally {
    if (canvas) env.releaseCanvas?.(canvas, !failed);
    steps.setBusy(false);
  }
}
