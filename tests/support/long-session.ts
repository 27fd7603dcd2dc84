// A long session in the real program's decoration workspace: photos of 12 megapixels added,
// then pointer drags (each one an undo step), undo and redo by the keyboard, and exports through
// the export button and the scripted save dialog; for the soak also eraser strokes, exports in
// every format and visits to the other workspaces. Kept apart so that the test (a short
// session), the bench (the measured one) and the soak (many at once) run the same steps.
import { existsSync, readFileSync, readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import type { BridgeHost } from './bridge-host';
import { pageTrace, type SessionTrace } from './session-trace';

export type ExportFormat = 'png' | 'jpeg' | 'webp' | 'pdf';

const ELEMENT = 'element-6066-11e4-a52e-4f735466cecf';
const ERASER = '.app .eraser-toggle';
const EXPORT_FORMAT = 'const l = [...document.querySelectorAll(".app .toolbar-group label")].find((e) => e.textContent.includes("Exporter en")); return l.querySelector("select")';
const EXTENSION: Record<ExportFormat, string> = { png: 'png', jpeg: 'jpg', webp: 'webp', pdf: 'pdf' };

/** Whether the file starts as a file of its format does. */
function looksLike(file: Buffer, format: ExportFormat): boolean {
  const text = (from: number, to: number) => file.subarray(from, to).toString('latin1');
  if (format === 'png') return text(1, 4) === 'PNG';
  if (format === 'jpeg') return file[0] === 0xff && file[1] === 0xd8;
  if (format === 'pdf') return text(0, 5) === '%PDF-';
  return text(0, 4) === 'RIFF' && text(8, 12) === 'WEBP';
}
const CANVAS = '.app canvas.artboard';
const EXPORT = '.app .topbar button.export';
const STATUS = '.app .stage-bottom > span:not(.status-dot)';

export interface SessionPlan {
  photos: number;
  edits: number;
  /** Undos and redos together, in rounds of undos then as many redos. */
  undoRedo: number;
  exports: number;
  /** Every this many edits, one is an eraser stroke instead of a drag (none when absent). */
  eraseEvery?: number;
  /** The exports' formats, in turn ("png" when absent). */
  formats?: ExportFormat[];
  /** Before each export, a visit to the ID-photo and the wedding workspaces. */
  visitWorkspaces?: boolean;
  /** Called now and then with what has been done. */
  progress?(line: string): void;
  /** Also find what holds the main thread and the memory (see session-trace.ts). */
  trace?: boolean;
  /** After the end, wait this long and sample again (what the program gives back when idle). */
  settleMs?: number;
}

export interface MemoryFigures {
  /** Resident memory (bytes) once the page is up, before any photo. */
  start: { host: number; web: number };
  /** After each tenth of the edits. */
  during: { host: number; web: number }[];
  end: { host: number; web: number };
  /** `settleMs` after the end, when asked for. */
  settled?: { host: number; web: number };
  /** The kernel's high-water marks (VmHWM) at the end. */
  peak: { host: number; web: number };
}

export interface SessionFigures {
  memory: MemoryFigures;
  /** Main-thread gaps over 200 ms, by phase, in ms. */
  stalls: Record<string, number[]>;
  /** The longest gap of a page left idle for two seconds at the start (the anchor). */
  idleGap: number;
  editMs: number[];
  exportMs: number[];
  alerts: string[];
  failedExports: string[];
  /** The undo button was enabled after the edits: they were recorded as steps. */
  undoable: boolean;
  trace?: SessionTrace;
}

const kb = (status: string, field: string) => Number(new RegExp(`${field}:\\s+(\\d+) kB`).exec(status)?.[1] ?? 0) * 1024;

/** Every process below `pid`. */
function descendants(pid: number): number[] {
  const children = new Map<number, number[]>();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const [, rest] = /^\d+ \(.*\) (.*)$/s.exec(readFileSync(`/proc/${entry}/stat`, 'utf8'))!;
      const parent = Number(rest.split(' ')[1]);
      children.set(parent, [...(children.get(parent) ?? []), Number(entry)]);
    } catch {
      // gone meanwhile
    }
  }
  const out: number[] = [];
  const walk = (p: number) => (children.get(p) ?? []).forEach((c) => (out.push(c), walk(c)));
  walk(pid);
  return out;
}

/** The web process drawing the page: the largest WebKitWebProcess below the program. */
export function webProcess(host: BridgeHost): number | undefined {
  let best: number | undefined;
  let bestRss = -1;
  for (const pid of descendants(host.pid())) {
    try {
      if (!readFileSync(`/proc/${pid}/comm`, 'utf8').startsWith('WebKitWebProces')) continue;
      const rss = kb(readFileSync(`/proc/${pid}/status`, 'utf8'), 'VmRSS');
      if (rss > bestRss) [best, bestRss] = [pid, rss];
    } catch {
      // gone meanwhile
    }
  }
  return best;
}

function memoryOf(pid: number | undefined): { rss: number; peak: number } {
  if (pid === undefined) return { rss: 0, peak: 0 };
  try {
    const status = readFileSync(`/proc/${pid}/status`, 'utf8');
    return { rss: kb(status, 'VmRSS'), peak: kb(status, 'VmHWM') };
  } catch {
    return { rss: 0, peak: 0 };
  }
}

/** Records main-thread gaps with the phase they fell in; photos made and chosen in the page. */
const pageHelpers = String.raw`(() => {
  const s = { phase: 'idle', gaps: {}, gapLog: [], alerts: [] };
  window.alert = (m) => s.alerts.push(String(m));
  let last = performance.now();
  const tick = () => {
    const now = performance.now();
    const gap = now - last;
    last = now;
    if (gap > 200) {
      (s.gaps[s.phase] ||= []).push(Math.round(gap));
      s.gapLog.push({ at: Math.round(now), ms: Math.round(gap), phase: s.phase });
    }
    s.longest = Math.max(s.longest || 0, s.phase === 'idle' ? gap : 0);
    setTimeout(tick, 5);
  };
  setTimeout(tick, 5);
  s.addPhotos = async (count, w, h) => {
    const files = [];
    for (let i = 0; i < count; i++) {
      const c = document.createElement('canvas');
      c.width = w; c.height = h;
      const ctx = c.getContext('2d');
      const g = ctx.createLinearGradient(0, 0, w, h);
      g.addColorStop(0, 'hsl(' + (i * 67) % 360 + ', 60%, 55%)');
      g.addColorStop(1, 'hsl(' + (i * 67 + 180) % 360 + ', 60%, 35%)');
      ctx.fillStyle = g; ctx.fillRect(0, 0, w, h);
      // Detail, so that the JPEG is of a photo's size, not of a flat gradient's.
      for (let k = 0; k < 4000; k++) { ctx.fillStyle = 'hsla(' + (k * 37) % 360 + ', 70%, 50%, 0.5)'; ctx.fillRect((k * 7919) % w, (k * 104729) % h, 40, 30); }
      const blob = await new Promise((ok) => c.toBlob(ok, 'image/jpeg', 0.9));
      files.push(new File([blob], 'photo-' + i + '.jpg', { type: 'image/jpeg' }));
      c.width = c.height = 0;
    }
    // Making them is the test's own work; choosing them is the page's.
    s.phase = 'photos';
    const input = document.querySelector('input[data-picker=photos]');
    const dt = new DataTransfer();
    for (const f of files) dt.items.add(f);
    input.files = dt.files;
    input.dispatchEvent(new Event('change', { bubbles: true }));
    return files.reduce((n, f) => n + f.size, 0);
  };
  s.key = (key, shift) => window.dispatchEvent(new KeyboardEvent('keydown', { key, ctrlKey: true, shiftKey: !!shift, bubbles: true, cancelable: true }));
  window.__session = s;
})()`;

export async function runLongSession(host: BridgeHost, plan: SessionPlan): Promise<SessionFigures> {
  const s = host.session;
  const say = plan.progress ?? (() => {});
  await s.command('POST', '/timeouts', { script: 300_000 });
  await s.waitFor(`document.querySelector(${JSON.stringify(CANVAS)}) !== null`);
  if (plan.trace) await s.execute(pageTrace);
  await s.execute(pageHelpers);
  // The web process's memory sampled often, with the phase it was in (the trace only).
  let phase = 'idle';
  let webPeak: SessionTrace['webPeak'] = null;
  const sampler = plan.trace
    ? setInterval(() => {
        const rss = memoryOf(webProcess(host)).rss;
        if (!webPeak || rss > webPeak.rss) webPeak = { rss, phase };
      }, 50)
    : undefined;
  const setPhase = async (name: string) => {
    phase = name;
    await s.execute(`window.__session.phase = ${JSON.stringify(name)}; return 1`);
  };
  const sample = () => ({ host: memoryOf(host.pid()).rss, web: memoryOf(webProcess(host)).rss });

  // The anchor: the page left alone for two seconds, once its start-up work is done.
  await new Promise((ok) => setTimeout(ok, 3000));
  await s.execute('window.__session.longest = 0; return 1');
  await new Promise((ok) => setTimeout(ok, 2000));
  const idleGap = await s.execute<number>('return window.__session.longest');
  const start = sample();

  await setPhase('making photos');
  const photoBytes = await s.executeAsync<number>('return await window.__session.addPhotos(arguments[0], 4000, 3000)', [plan.photos]);
  await s.waitFor('document.querySelector(".app .start-hint") === null', 120_000);
  // Every photo is in once the canvas has stopped changing for a second.
  let last = '';
  for (let i = 0; i < 60; i++) {
    const now = await s.execute<string>(`return String(document.querySelector(${JSON.stringify(STATUS)}).textContent) + document.querySelector(${JSON.stringify(CANVAS)}).toDataURL('image/jpeg', 0.1).length`);
    if (now === last) break;
    last = now;
    await new Promise((ok) => setTimeout(ok, 1000));
  }
  say(`${plan.photos} photos of 4000 × 3000 added (${(photoBytes / 2 ** 20).toFixed(1)} MB of JPEG)`);

  const rect = await s.execute<{ left: number; top: number; width: number; height: number }>(
    `const r = document.querySelector(${JSON.stringify(CANVAS)}).getBoundingClientRect(); return { left: r.left, top: r.top, width: r.width, height: r.height };`,
  );
  const at = (fx: number, fy: number) => [Math.round(rect.left + fx * rect.width), Math.round(rect.top + fy * rect.height)];
  const drag = (from: number[], to: number[]) =>
    s.pointerDrag([from, [Math.round((from[0] + to[0]) / 2), Math.round((from[1] + to[1]) / 2)], to]);


  await setPhase('edits');
  const during: MemoryFigures['during'] = [];
  const editMs: number[] = [];
  const centre = at(0.5, 0.5);
  const aside = at(0.5 + 40 / rect.width, 0.5);
  await drag(centre, centre); // selects the photo on top
  const erase = async (k: number) => {
    await s.execute(`document.querySelector(${JSON.stringify(ERASER)}).click(); return 1`);
    const y = 0.35 + (k % 7) * 0.05;
    await s.pointerDrag([at(0.3, y), at(0.4, y + 0.02), at(0.5, y), at(0.6, y + 0.02), at(0.7, y)]);
    await s.execute(`document.querySelector(${JSON.stringify(ERASER)}).click(); return 1`);
  };
  for (let i = 0; i < plan.edits; i++) {
    const t = performance.now();
    if (plan.eraseEvery && i % plan.eraseEvery === plan.eraseEvery - 1) await erase(i);
    else if (i % 2 === 0) await drag(centre, aside);
    else await drag(aside, centre);
    editMs.push(performance.now() - t);
    if ((i + 1) % Math.max(1, Math.floor(plan.edits / 10)) === 0) {
      during.push(sample());
      say(`${i + 1} edits`);
    }
  }
  await s.command('DELETE', '/actions');
  const undoable = await s.execute<boolean>('return !document.querySelector(\'.toolbar button[title="Annuler (Ctrl+Z)"]\').disabled');

  await setPhase('undo/redo');
  for (let left = plan.undoRedo; left > 0; ) {
    const undos = Math.min(50, Math.ceil(left / 2));
    for (let k = 0; k < undos; k++) await s.execute('window.__session.key("z"); return 1');
    left -= undos;
    const redos = Math.min(undos, left);
    for (let k = 0; k < redos; k++) await s.execute('window.__session.key("y"); return 1');
    left -= redos;
  }
  say(`${plan.undoRedo} undo/redo`);

  const exportMs: number[] = [];
  const failedExports: string[] = [];
  const formats = plan.formats ?? ['png'];
  for (let i = 0; i < plan.exports; i++) {
    if (plan.visitWorkspaces) {
      await setPhase('workspaces');
      // The top bar's entries: the ID sheet, then the wedding card; each workspace's own back to here.
      await s.execute('document.querySelectorAll(".app .topbar button.identity-entry")[0].click(); return 1');
      await s.waitFor('document.querySelector(".identity-header").offsetParent !== null');
      await s.execute('document.querySelectorAll(".identity-header .identity-back")[1].click(); return 1');
      await s.waitFor('document.querySelector(".wedding-header").offsetParent !== null');
      await new Promise((ok) => setTimeout(ok, 500));
      await s.execute('document.querySelector(".wedding-header nav button").click(); return 1');
      await s.waitFor(`document.querySelector(${JSON.stringify(CANVAS)}).offsetParent !== null`);
    }
    const format = formats[i % formats.length];
    await s.execute(
      `const select = (() => { ${EXPORT_FORMAT} })();
       Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, 'value').set.call(select, arguments[0]);
       select.dispatchEvent(new Event('change', { bubbles: true }));
       return 1`,
      [format],
    );
    await setPhase('export');
    const path = join(host.dir, `session-${i}.${EXTENSION[format]}`);
    host.answerDialogs(path);
    const t = performance.now();
    const found = await s.command<Record<string, string>>('POST', '/element', { using: 'css selector', value: EXPORT });
    await s.command('POST', `/element/${found[ELEMENT]}/click`, {});
    await s.waitFor(`document.querySelector(${JSON.stringify(EXPORT)}).disabled`, 10_000).catch(() => undefined);
    await s.waitFor(`!document.querySelector(${JSON.stringify(EXPORT)}).disabled`, 120_000);
    exportMs.push(performance.now() - t);
    const ok = existsSync(path) && statSync(path).size > 0 && looksLike(readFileSync(path), format);
    if (!ok) failedExports.push(path);
    // An edit between exports, so that each one draws a changed page.
    await setPhase('edits');
    await drag(centre, i % 2 ? centre : aside);
  }
  say(`${plan.exports} exports`);

  const end = sample();
  const web = webProcess(host);
  clearInterval(sampler);
  let settled: MemoryFigures['settled'];
  if (plan.settleMs) {
    await new Promise((ok) => setTimeout(ok, plan.settleMs));
    settled = sample();
  }
  const result = await s.execute<{ gaps: Record<string, number[]>; gapLog: SessionTrace['gaps']; alerts: string[] }>('return window.__session');
  const trace = plan.trace
    ? { ...(await s.execute<Pick<SessionTrace, 'calls' | 'peak'>>('return { calls: window.__trace.calls, peak: window.__trace.peak }')), end: await s.execute<SessionTrace['end']>('return window.__trace.count()'), webPeak, gaps: result.gapLog }
    : undefined;
  return {
    memory: { start, during, end, settled, peak: { host: memoryOf(host.pid()).peak, web: memoryOf(web).peak } },
    stalls: result.gaps,
    idleGap,
    editMs,
    exportMs,
    alerts: result.alerts,
    failedExports,
    undoable,
    trace,
  };
}
