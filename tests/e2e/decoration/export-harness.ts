// Page side of the decoration export tests: the real export action in a plain browser, where the
// file is offered as a download; alerts are collected instead of shown.
import { ImageCache } from '../../../ui/frames/imageCache';
import { browserExportEnvironment } from '../../../ui/shell/exportAction';
import type { ExportFormat } from '../../../ui/shell/exportCanvas';
import { exportDecoration } from '../../../ui/decoration/exportSteps';
import type { DecorationProject } from '../../../ui/decoration/model/project';
import { resolve } from './harness';
import { bridgeCalls, installFakeHost, removeFakeHost } from '../pages/export-harness';

export async function exportPage(format: ExportFormat, partial: Partial<DecorationProject>) {
  const doc = resolve(partial);
  const alerts: string[] = [];
  const seen = { status: 'avant', busy: [] as boolean[] };
  await exportDecoration(
    { format, images: new ImageCache(), takeDocument: () => doc, setBusy: (b) => seen.busy.push(b), setStatus: (t) => (seen.status = t) },
    { ...browserExportEnvironment, alert: (t) => alerts.push(t) },
  );
  return { ...seen, alerts, firstSource: doc.items.find((i) => i.kind === 'image')?.src.slice(0, 80) };
}

/** The same export saved through a stand-in for the host's bridge: the written bytes as base64. */
export async function exportThroughHost(format: ExportFormat, partial: Partial<DecorationProject>) {
  installFakeHost({ chosen: '/tmp/page.bin' });
  try {
    const outcome = await exportPage(format, partial);
    return { ...outcome, body: bridgeCalls().find((c) => c.cmd === 'plugin:fs|write_file')?.body };
  } finally {
    removeFakeHost();
  }
}
