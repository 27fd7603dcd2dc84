// The long session in the real host: 3 photos of 12 megapixels, 2,000 pointer edits, 200 undo
// and redo, 20 PNG exports of an A4 page at 300 DPI. Prints the peak resident memory of the
// program and of its web process against their memory once the page is up (the anchor), the
// web process again once left idle past the two minutes the encoders and the print canvas are
// kept (SESSION_SETTLE_S, 130 by default), the growth over the edits, the main thread's longest gaps outside the exports against the longest
// gap of the idle page, and the exports' times. Run under Xvfb; never fails on timing.
import { startModuleServer } from './module-server.mjs';
import { median as medianOf } from './figures.mjs';

const server = await startModuleServer({ listen: false });
const { startBridgeHost } = await server.load('/tests/support/bridge-host.ts');
const { runLongSession } = await server.load('/tests/support/long-session.ts');

const plan = {
  photos: Number(process.env.SESSION_PHOTOS ?? 3),
  edits: Number(process.env.SESSION_EDITS ?? 2000),
  undoRedo: Number(process.env.SESSION_UNDO_REDO ?? 200),
  exports: Number(process.env.SESSION_EXPORTS ?? 20),
  progress: (line) => console.error(`  ${line}`),
  trace: process.env.SESSION_TRACE === '1',
  // Past the two idle minutes after which the encoding workers and the print canvas are let go.
  settleMs: Number(process.env.SESSION_SETTLE_S ?? 130) * 1000,
};
const mb = (b) => `${(b / 2 ** 20).toFixed(0).padStart(5)} MB`;
const ms = (v) => `${v.toFixed(0).padStart(6)} ms`;
const ratio = (a, b) => `${(a / b).toFixed(2)}x`;
const median = (xs) => medianOf(xs) ?? 0;

/** What held the main thread in each gap (the canvas calls within it) and what the surfaces held. */
function printTrace(t) {
  const surfaces = (c) => c ? `${mb(c.bytes)} in ${c.phase}: ${Object.entries(c.bySize).map(([k, n]) => `${n} × ${k}`).join(', ')}` : 'none';
  console.log(`trace/web process highest (sampled every 50 ms): ${mb(t.webPeak?.rss ?? 0)} while ${t.webPeak?.phase}`);
  console.log(`trace/canvases and bitmaps alive at their most: ${surfaces(t.peak)}`);
  console.log(`trace/canvases and bitmaps alive at the end: ${surfaces(t.end)}`);
  for (const gap of t.gaps) {
    const inside = t.calls.filter((c) => c.at >= gap.at - gap.ms && c.at <= gap.at);
    console.log(`trace/gap ${ms(gap.ms)} while ${gap.phase}: ${inside.map((c) => `${c.name}(${c.source}${c.source ? ' ' : ''}${c.args}) on ${c.canvas} ${c.ms} ms`).join('; ') || 'no slow canvas call'}`);
  }
  const slow = t.calls.filter((c) => c.phase !== 'export');
  const byKind = new Map();
  for (const c of slow) {
    const k = `${c.phase}: ${c.name} ${c.source} on ${c.canvas}`;
    const e = byKind.get(k) ?? { n: 0, total: 0, max: 0 };
    e.n += 1; e.total += c.ms; e.max = Math.max(e.max, c.ms);
    byKind.set(k, e);
  }
  for (const [k, e] of [...byKind].sort((a, b) => b[1].total - a[1].total).slice(0, 12)) console.log(`trace/calls over 10 ms outside exports: ${k}: ${e.n}, ${e.total} ms in all, longest ${e.max} ms`);
  for (const c of t.calls.filter((c) => c.phase === 'export' && c.name === 'drawImage' && c.source.includes('img'))) console.log(`trace/export draw from a photo: ${c.source} ${c.ms} ms`);
}

const host = await startBridgeHost();
try {
  const f = await runLongSession(host, plan);
  const { start, during, end, settled, peak } = f.memory;
  const tenth = during[0];
  const last = during.at(-1);
  console.log(`session: ${plan.photos} photos 4000 × 3000, ${plan.edits} edits, ${plan.undoRedo} undo/redo, ${plan.exports} exports`);
  console.log(`session/host memory: page up (anchor) ${mb(start.host)}  peak ${mb(peak.host)} ratio ${ratio(peak.host, start.host)}  end ${mb(end.host)}`);
  console.log(`session/web process memory: page up (anchor) ${mb(start.web)}  peak ${mb(peak.web)} ratio ${ratio(peak.web, start.web)}  end ${mb(end.web)}`);
  if (settled) console.log(`session/web process memory ${plan.settleMs / 1000} s after the end, left idle: ${mb(settled.web)} ratio ${ratio(settled.web, start.web)} of the page up (host ${mb(settled.host)})`);
  console.log(`session/growth over the edits: host ${mb(tenth.host)} -> ${mb(last.host)} ratio ${ratio(last.host, tenth.host)}; web ${mb(tenth.web)} -> ${mb(last.web)} ratio ${ratio(last.web, tenth.web)} (first tenth -> last tenth)`);
  const idle = Math.max(f.idleGap, 1);
  for (const phase of ['photos', 'edits', 'undo/redo', 'export']) {
    const gaps = f.stalls[phase] ?? [];
    const worst = Math.max(0, ...gaps);
    const note = phase === 'export' ? ' (drawing and encoding: not counted)' : phase === 'photos' ? ' (reading and decoding the photos)' : '';
    console.log(`session/main-thread gaps over 200 ms while ${phase}: ${String(gaps.length).padStart(4)}, longest ${ms(worst)} ratio ${ratio(worst, idle)} of the idle page's longest gap ${ms(f.idleGap)}${note}`);
  }
  console.log(`session/edit (drag through WebDriver): median ${ms(median(f.editMs))}  longest ${ms(Math.max(...f.editMs))}`);
  console.log(`session/export PNG A4 300 DPI: first (anchor) ${ms(f.exportMs[0])}  median ${ms(median(f.exportMs))} ratio ${ratio(median(f.exportMs), f.exportMs[0])}  last ${ms(f.exportMs.at(-1))}`);
  if (f.trace) printTrace(f.trace);
  console.log(`session/outcome: ${plan.exports - f.failedExports.length}/${plan.exports} exports written, ${f.alerts.length} alerts, edits recorded: ${f.undoable}`);
} finally {
  await host.close();
  await server.close();
}
