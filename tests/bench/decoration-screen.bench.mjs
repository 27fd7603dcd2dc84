// Decoration screen benchmark, in the real program (its automation build, WebKitGTK):
// - a photo dragged, an eraser stroke of 500 moves and the frame-thickness slider stepped across
//   its range, on a heavy page (10 photos, 12 frame layers) against a light one (1 photo, 1 layer):
//   for every input event, the time until the frame that shows it (the animation frame after the
//   canvas was drawn), and the main-thread work of that frame; p50 and p95;
//   and the CPU the program's processes used per event (what the load changes least);
// - the frames tab: the time until its first row of thumbnails shows, and the web process's peak
//   memory once all 404 cards have been scrolled through, against the same grid with no pictures.
// The gestures are made once untimed first: the engine compiles its compositing shaders at their
// first use in a process (with no shader cache, as here, 0.3–0.4 s held frames), which a person's
// later sessions do not pay again.
// Prints each figure with its ratio; never fails on timing.
// Run under a display: scripts/with-display.sh node tests/bench/decoration-screen.bench.mjs
// (KADRELLE_BENCH_ONLY=editing leaves out the frames tab, KADRELLE_BENCH_ONLY=frames the rest.)
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { startProgram } from './engines.mjs';
import { startModuleServer } from './module-server.mjs';
import { percentile as pct, ratio } from './figures.mjs';

const vite = await startModuleServer({ listen: false });

const ELEMENT = 'element-6066-11e4-a52e-4f735466cecf';
const work = mkdtempSync(join(tmpdir(), 'kadrelle-bench-deco-'));
const ms = (v) => `${v.toFixed(1)} ms`.padStart(9);

function photos(n) {
  return Array.from({ length: n }, (_, i) => {
    const file = join(work, `photo-${i}.jpg`);
    execFileSync('convert', ['-size', '2400x1600', `plasma:#${(i * 12 + 100).toString(16)}8060-#3060c0`, '-quality', '85', file]);
    return file;
  });
}

async function start(marker) {
  const home = join(work, `home-${marker}`);
  // No shader cache: the web process would still be writing it while the home is removed.
  const env = { XDG_DATA_HOME: join(home, 'data'), XDG_CACHE_HOME: join(home, 'cache'), KADRELLE_BENCH_MARK: marker, MESA_SHADER_CACHE_DISABLE: 'true' };
  const session = await startProgram(vite, env);
  await session.waitFor('document.querySelector(".app canvas.artboard") !== null', 60_000);
  await session.command('POST', '/timeouts', { script: 300_000 });
  const element = async (css) => (await session.command('POST', '/element', { using: 'css selector', value: css }))[ELEMENT];
  return {
    session,
    element,
    click: async (css) => session.command('POST', `/element/${await element(css)}/click`, {}),
    addPhotos: async (files) => {
      const count = await session.execute('return document.querySelectorAll(".app canvas").length');
      await session.command('POST', `/element/${await element('input[data-picker="photos"]')}/value`, { text: files.join('\n') });
      return count;
    },
    close: async () => {
      await session.close();
      try {
        rmSync(home, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
      } catch {
        // A web process still going down may write into it; the work folder goes at the end.
      }
    },
  };
}

// Page side: every input event of one kind is timed to the animation frame after its handling
// (its latency) and, for keys, to the end of its own handling (a key is handled at once).
const startTiming = `
  const [type] = arguments;
  window.__timing = { latency: [], work: [] };
  window.__timingListener = (event) => {
    const t0 = event.timeStamp;
    if (type === 'keydown') setTimeout(() => window.__timing.work.push(performance.now() - t0), 0);
    requestAnimationFrame((frame) => {
      const end = performance.now();
      window.__timing.latency.push(end - t0);
      if (type !== 'keydown') window.__timing.work.push(end - frame);
    });
  };
  window.addEventListener(type, window.__timingListener);`;
const stopTiming = `
  window.removeEventListener('pointermove', window.__timingListener);
  window.removeEventListener('keydown', window.__timingListener);
  return window.__timing;`;

async function canvasPoint(session, x, y) {
  return session.execute(
    `const c = document.querySelector('.app canvas.artboard'); const r = c.getBoundingClientRect();
     return [Math.round(r.left + arguments[0] * r.width / c.width), Math.round(r.top + arguments[1] * r.height / c.height)];`,
    [x, y],
  );
}

async function pointerPath(session, points, stepMs, press = true) {
  const [first, ...rest] = points;
  await session.command('POST', '/actions', {
    actions: [
      {
        type: 'pointer',
        id: 'bench',
        parameters: { pointerType: 'mouse' },
        actions: [
          { type: 'pointerMove', duration: 0, origin: 'viewport', x: first[0], y: first[1] },
          ...(press ? [{ type: 'pointerDown', button: 0 }] : []),
          ...rest.map(([x, y]) => ({ type: 'pointerMove', duration: stepMs, origin: 'viewport', x, y })),
          ...(press ? [{ type: 'pointerUp', button: 0 }] : []),
        ],
      },
    ],
  });
  await session.command('DELETE', '/actions');
}

/** CPU time (ms) the program's processes (the web process, the host) have used so far. */
function processCpuMs(marker) {
  const used = {};
  for (const pid of readdirSync('/proc').filter((d) => /^\d+$/.test(d))) {
    try {
      const cmd = readFileSync(`/proc/${pid}/cmdline`, 'latin1');
      const name = cmd.includes('WebKitWebProcess') ? 'web' : cmd.includes('kadrelle_automation') ? 'host' : null;
      if (!name || !readFileSync(`/proc/${pid}/environ`, 'latin1').includes(`KADRELLE_BENCH_MARK=${marker}`)) continue;
      const fields = readFileSync(`/proc/${pid}/stat`, 'latin1').split(') ')[1].split(' ');
      used[name] = (used[name] ?? 0) + ((Number(fields[11]) + Number(fields[12])) * 1000) / 100;
    } catch {
      // gone or not ours
    }
  }
  return used;
}

// Each gesture's CPU per event in the program's processes: unlike the latencies, it changes
// little with the machine's load.
const editMarker = `edit-${process.pid}`;

async function timed(session, type, action) {
  await session.execute(startTiming, [type]);
  const before = processCpuMs(editMarker);
  await action();
  await new Promise((ok) => setTimeout(ok, 200));
  const after = processCpuMs(editMarker);
  const timing = await session.execute(stopTiming);
  timing.cpu = Object.fromEntries(Object.keys(after).map((k) => [k, (after[k] - (before[k] ?? 0)) / Math.max(1, timing.latency.length)]));
  return timing;
}

/**
 * The three editing figures on whatever page is open, the top photo selected, and the anchor:
 * the same moves over the canvas with no button down, which draw nothing (the engine's floor).
 */
/** DECORATION_BENCH_SCALE (1) scales every gesture's count; `make test`'s start check takes few. */
const SCALE = Number(process.env.DECORATION_BENCH_SCALE ?? 1);
const count = (n) => Math.max(4, Math.round(n * SCALE));

async function editing(app) {
  const s = app.session;
  const centre = await canvasPoint(s, 500, 707);
  const wave = (n, amp) => Array.from({ length: n + 1 }, (_, k) => [Math.round(centre[0] + amp * Math.sin(k / 9)), Math.round(centre[1] + (k % 40) - 20)]);
  const idle = await timed(s, 'pointermove', () => pointerPath(s, wave(count(200), 60), 16, false));
  const drag = await timed(s, 'pointermove', () => pointerPath(s, wave(count(200), 60), 16));
  await app.click('.app .eraser-toggle');
  const erase = await timed(s, 'pointermove', () => pointerPath(s, wave(count(500), 90), 8));
  await app.click('.app .eraser-toggle');
  await s.execute('document.querySelector(".app .frame-stack button").click()');
  const slider = await app.element('.app .frame-style-controls input[type="range"]');
  await s.execute('const r = document.querySelector(".app .frame-style-controls input[type=range]"); r.focus();');
  // One key per command, as a person holding the key: every step is one change event and one
  // commit. From 100 % down to 30 %, up to 170 % and back to 100 %: the whole range, both ways.
  const keys = [...Array(count(70)).fill('\uE012'), ...Array(count(140)).fill('\uE014'), ...Array(count(70)).fill('\uE012')];
  const slide = await timed(s, 'keydown', async () => {
    for (const key of keys) await s.command('POST', `/element/${slider}/value`, { text: key });
  });
  return { idle, drag, erase, slide };
}

const target = 16;

/** p50 and p95 of both pages, each p95 against the 16 ms target and against the anchor's p95. */
function report(label, light, heavy, anchor, workLabel = 'work of that frame') {
  const cpu = (v) => `web ${(v.cpu.web ?? NaN).toFixed(1)} ms, host ${(v.cpu.host ?? NaN).toFixed(1)} ms`;
  console.log(
    `decoration/${label}, CPU per event: 1 photo 1 layer ${cpu(light)} (web ${ratio(light.cpu.web, anchor.cpu.web)} anchor); ` +
      `10 photos 12 layers ${cpu(heavy)} (web ${ratio(heavy.cpu.web, anchor.cpu.web)} anchor); anchor ${cpu(anchor)}`,
  );
  for (const [key, what] of [['latency', 'event to its frame'], ['work', workLabel]]) {
    const a95 = pct(anchor[key], 0.95);
    const figure = (name, v) =>
      `${name} p50 ${ms(pct(v[key], 0.5))} p95 ${ms(pct(v[key], 0.95))} max ${ms(Math.max(...v[key]))} (p95 ${(pct(v[key], 0.95) / target).toFixed(2)}x target, ${ratio(pct(v[key], 0.95), a95)} anchor)`;
    console.log(`decoration/${label}, ${what} (${heavy[key].length} events): ${figure('1 photo 1 layer', light)}; ${figure('10 photos 12 layers', heavy)}`);
  }
}

/** The peak (or, with `field` VmRSS, the current) resident memory of the program's web process (the one carrying our marker). */
function webProcessPeakKb(marker, field = 'VmHWM') {
  for (const pid of readdirSync('/proc').filter((d) => /^\d+$/.test(d))) {
    try {
      if (!readFileSync(`/proc/${pid}/cmdline`, 'latin1').includes('WebKitWebProcess')) continue;
      if (!readFileSync(`/proc/${pid}/environ`, 'latin1').includes(`KADRELLE_BENCH_MARK=${marker}`)) continue;
      return Number(new RegExp(`${field}:\\s+(\\d+)`).exec(readFileSync(`/proc/${pid}/status`, 'latin1'))[1]);
    } catch {
      // gone or not ours
    }
  }
  return NaN;
}

/** Opens the frames tab afresh, waits for its first row of pictures, then scrolls through all cards. */
async function framesTab(withPictures) {
  const marker = `${withPictures ? 'pictures' : 'none'}-${process.pid}-${Date.now()}`;
  const app = await start(marker);
  try {
    const s = app.session;
    if (!withPictures) {
      // Bench only: frame pictures are never fetched, so the grid is the same without images.
      await s.execute(`const frames = (v) => /\\/assets\\/frame(s|-thumbs)\\//.test(String(v));
        const d = Object.getOwnPropertyDescriptor(HTMLImageElement.prototype, 'src');
        Object.defineProperty(HTMLImageElement.prototype, 'src', { set(v) { if (!frames(v)) d.set.call(this, v); }, get() { return d.get.call(this); } });
        const setAttribute = Element.prototype.setAttribute;
        Element.prototype.setAttribute = function (name, v) { if (!(name === 'src' && frames(v))) setAttribute.call(this, name, v); };
        const fetch = window.fetch;
        window.fetch = function (v, ...rest) { return frames(v) ? new Promise(() => {}) : fetch.call(this, v, ...rest); };`);
    }
    // The cards lie below the frame tools: the list is scrolled to them, as a person would.
    await s.execute(`const list = document.querySelector('.app .sidebar');
      list.scrollTop = document.querySelector('.app .asset-grid').offsetTop - list.offsetTop;`);
    await app.click('.app .tabs button:nth-child(2)');
    // Timed from a settled page (the other tab drawn) to the animation frame that paints the row.
    const firstRow = await s.executeAsync(`
      const frame = () => new Promise((ok) => requestAnimationFrame(() => ok(performance.now())));
      await frame();
      await new Promise((ok) => setTimeout(ok, 500));
      await frame();
      const t0 = performance.now();
      document.querySelector('.app .tabs button').click();
      const list = document.querySelector('.app .sidebar');
      const withPictures = arguments[0];
      while (performance.now() - t0 < 30000) {
        await new Promise((ok) => setTimeout(ok, 5));
        const grid = document.querySelector('.app .asset-grid');
        if (grid) list.scrollTop = grid.offsetTop - list.offsetTop;
        const cards = [...document.querySelectorAll('.app .asset-card[data-frame]')].slice(0, 2);
        const shown = withPictures
          ? cards.length === 2 && cards.every((c) => { const i = c.querySelector('img'); return i && i.complete && i.naturalWidth > 0; })
          : cards.length === 2;
        if (shown) return (await frame()) - t0;
      }
      return NaN;`, [withPictures]);
    // Through the whole list a screen at a time, each time until the pictures in view have decoded
    // (at most 3 s a screen, 4 minutes in all, so that the bench ends on a stalled engine too).
    let loaded = 0;
    let complete = false;
    const until = Date.now() + 240_000;
    for (let step = 0; step < 300 && Date.now() < until; step += 1) {
      const more = await s.executeAsync(`
        const list = document.querySelector('.app .sidebar');
        list.scrollTop = arguments[0] * list.clientHeight;
        await new Promise((ok) => setTimeout(ok, 60));
        const pictures = [...document.querySelectorAll('.app .asset-thumb img')];
        await Promise.race([Promise.all(pictures.map((i) => i.decode().catch(() => {}))), new Promise((ok) => setTimeout(ok, 3000))]);
        return [list.scrollTop + list.clientHeight < list.scrollHeight - 1, pictures.length];`, [step]);
      loaded = Math.max(loaded, more[1]);
      if (!more[0]) {
        complete = true;
        break;
      }
    }
    return { firstRow, peakKb: webProcessPeakKb(marker), nowKb: webProcessPeakKb(marker, 'VmRSS'), loaded, complete };
  } finally {
    await app.close();
  }
}

let status = 0;
try {
  const only = process.env.KADRELLE_BENCH_ONLY;
  const files = only === 'frames' ? [] : photos(10);
  const app = only === 'frames' ? null : await start(editMarker);
  if (app) try {
    const s = app.session;
    await app.addPhotos(files.slice(0, 1));
    await s.waitFor('document.querySelector(".app .start-hint") === null', 60_000);
    await editing(app);
    const light = await editing(app);
    await app.addPhotos(files.slice(1));
    await s.waitFor('document.querySelector(".app .inspector .selection-title") !== null', 120_000);
    await new Promise((ok) => setTimeout(ok, 3000));
    const ids = ['roses-02', 'aquarelle-01', 'foret-03', 'espace-04', 'mer-01', 'automne-02', 'hiver-01', 'mariage-03', 'dentelle-01', 'vitrail-02', 'lavande-04'];
    for (const id of ids) await s.execute(`document.querySelector('.app .asset-card[data-frame="${id}"]').click()`);
    await s.waitFor('document.querySelector(".app .frame-stack b").textContent === "12"');
    // Select the top photo again (adding a layer clears the item selection).
    const centre = await canvasPoint(s, 500, 707);
    await pointerPath(s, [centre, centre], 0);
    await new Promise((ok) => setTimeout(ok, 3000));
    const heavy = await editing(app);
    const anchor = heavy.idle;
    for (const key of ['latency', 'work']) {
      console.log(
        `decoration/anchor, moves over the heavy page with no button down, ${key === 'latency' ? 'event to its frame' : 'work of that frame'}: ` +
          `p50 ${ms(pct(anchor[key], 0.5))} p95 ${ms(pct(anchor[key], 0.95))}  (target p95 <= ${target} ms for every figure below)`,
      );
    }
    report('photo drag', light.drag, heavy.drag, anchor);
    report('eraser stroke of 500 moves', light.erase, heavy.erase, anchor);
    report('thickness slider, one step per key', light.slide, heavy.slide, anchor, 'handling of the key');
  } finally {
    await app.close();
  }

  if (only !== 'editing') {
    const bare = await framesTab(false);
    const full = await framesTab(true);
    console.log(`decoration/frames tab: first row shown, cards without pictures (anchor) ${ms(bare.firstRow)}; with pictures ${ms(full.firstRow)}  ratio ${(full.firstRow / bare.firstRow).toFixed(2)}x`);
    const mb = (kb) => `${(kb / 1024).toFixed(0)} MB`;
    const through = (r) => (r.complete ? 'all 404 cards' : 'the cards reached in 4 minutes');
    console.log(
      `decoration/frames tab: web process peak after scrolling ${through(bare)}, without pictures (anchor) ${mb(bare.peakKb)}; ` +
        `after ${through(full)} with at most ${full.loaded} pictures held at once ${mb(full.peakKb)}  ratio ${(full.peakKb / bare.peakKb).toFixed(2)}x`,
    );
    console.log(
      `decoration/frames tab: web process resident at the end, without pictures (anchor) ${mb(bare.nowKb)}; with pictures ${mb(full.nowKb)}  ratio ${(full.nowKb / bare.nowKb).toFixed(2)}x`,
    );
  }
} catch (error) {
  console.error(`decoration benchmark could not run: ${error?.stack ?? error}`);
  status = 1;
} finally {
  try {
    rmSync(work, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
  } catch (error) {
    console.error(`decoration benchmark: ${work} is left behind: ${error?.message ?? error}`);
  }
  await vite.close();
}
process.exit(status);
