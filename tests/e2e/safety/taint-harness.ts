// The export action with the real print canvas, first drawing an image of another origin (which
// taints the canvas), then a clean page of the same size; downloads are only recorded.
import { browserExportEnvironment, runExportAction, type ExportActionSteps } from '../../../ui/shell/exportAction';

export interface TaintOutcome {
  alerts: string[];
  statuses: string[];
  busy: boolean[];
  downloads: string[];
}

export async function taintedThenClean(imageUrl: string): Promise<TaintOutcome> {
  const outcome: TaintOutcome = { alerts: [], statuses: [], busy: [], downloads: [] };
  HTMLAnchorElement.prototype.click = function click(this: HTMLAnchorElement) {
    outcome.downloads.push(this.download);
  };
  const foreign = new Image();
  foreign.src = imageUrl;
  await foreign.decode();
  const steps = (withForeign: boolean): ExportActionSteps<object> => ({
    setBusy: (busy) => outcome.busy.push(busy),
    takeDocument: () => ({}),
    paper: () => ({ mmW: 100, mmH: 150 }),
    format: 'png',
    contextSettings: { alpha: true },
    draw: (ctx, _doc, size) => {
      ctx.fillStyle = '#fff';
      ctx.fillRect(0, 0, size.width, size.height);
      if (withForeign) ctx.drawImage(foreign, 0, 0, 100, 100);
    },
    baseName: () => (withForeign ? 'souillee' : 'propre'),
    pdfQuality: 0.92,
    imageQuality: 0.94,
    statusText: (size) => `prêt ${size.width} × ${size.height}`,
    setStatus: (text) => outcome.statuses.push(text),
  });
  const env = { ...browserExportEnvironment, alert: (text: string) => outcome.alerts.push(text) };
  await runExportAction(steps(true), env);
  await runExportAction(steps(false), env);
  await runExportAction(steps(false), env);
  return outcome;
}
