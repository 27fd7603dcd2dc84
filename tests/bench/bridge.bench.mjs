// The bridge in the real host: one 60 MB `plugin:fs|write_file` against `dd` writing the same
// bytes to the same folder, with fsync as the write has (target <= 1.2x at load 10), and the round trip of a small admitted call
// (target p50 < 2 ms) against a request for a small page file. Run under Xvfb; never fails on timing.
import { spawnSync } from 'node:child_process';
import { copyFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { startModuleServer } from './module-server.mjs';
import { median } from './figures.mjs';

const server = await startModuleServer({ listen: false });
const { startBridgeHost } = await server.load('/tests/support/bridge-host.ts');

const RUNS = Number(process.env.BENCH_RUNS ?? 5);
const SIZE = 60 * 1024 * 1024;
const ms = (v) => `${v.toFixed(2).padStart(8)} ms`;

const host = await startBridgeHost();
try {
  await host.session.command('POST', '/timeouts', { script: 300_000 });
  const target = join(host.dir, 'bench-60mb.bin');
  host.answerDialogs(target);
  await host.session.executeAsync(
    `const [size] = args;
     const bridge = window.__KADRELLE_BRIDGE__;
     const path = await bridge.invoke('plugin:dialog|save', { options: {} });
     const bytes = new Uint8Array(size);
     let seed = 7;
     for (let i = 0; i < size; i += 4) { seed = (seed * 1103515245 + 12345) >>> 0; bytes[i] = seed >>> 24; bytes[i + 1] = seed >>> 16; }
     window.__benchWrite = { bytes, path };
     return 1;`,
    [SIZE],
  );
  // One write through the bridge, then the same body to a file never chosen: carried and read,
  // then refused before any write.
  const bridgeRun = () =>
    host.session.executeAsync(
      `const bridge = window.__KADRELLE_BRIDGE__;
       const { bytes, path } = window.__benchWrite;
       let t = performance.now();
       await bridge.invoke('plugin:fs|write_file', bytes, { headers: { path: encodeURIComponent(path), options: 'undefined' } });
       const write = performance.now() - t;
       t = performance.now();
       await bridge.invoke('plugin:fs|write_file', bytes, { headers: { path: encodeURIComponent(path + '.not-chosen') } }).catch(() => {});
       return { write, transport: performance.now() - t };`,
    );
  const w = { write: [], transport: [] };
  const first = await bridgeRun();
  if (statSync(target).size !== SIZE) throw new Error('the bridge did not write 60 MB');
  // dd reads a copy that stays in the page cache: the bridge writes past the cache, so reading
  // its file back would time the disk's reading too.
  const source = join(host.dir, 'dd-source.bin');
  copyFileSync(target, source);
  // The write ends with fsync (temporary file, fsync, rename), so the fair anchor is dd with
  // conv=fsync; plain dd (page cache only) is printed beside it.
  const dd = (extra) => {
    const t = process.hrtime.bigint();
    const out = spawnSync('dd', [`if=${source}`, `of=${join(host.dir, 'dd.bin')}`, 'bs=4M', ...extra], { stdio: 'ignore' });
    if (out.status !== 0) throw new Error('dd failed');
    return Number(process.hrtime.bigint() - t) / 1e6;
  };
  // Interleaved, so that the machine's load (shared machines) weighs on both alike.
  const plain = [];
  const synced = [];
  for (let r = 0; r < RUNS; r++) {
    const { write, transport } = r === 0 ? first : await bridgeRun();
    w.write.push(write);
    w.transport.push(transport);
    plain.push(dd([]));
    synced.push(dd(['conv=fsync']));
  }
  const [dm, df] = [median(plain), median(synced)];
  const [wm, tm] = [median(w.write), median(w.transport)];
  console.log(`bridge/write_file 60 MB: dd same bytes, same folder          ${ms(dm)}`);
  console.log(`bridge/write_file 60 MB: dd conv=fsync, same folder (anchor) ${ms(df)}`);
  console.log(`bridge/write_file 60 MB: through the bridge                  ${ms(wm)}  ratio ${(wm / df).toFixed(2)}x (target <= 1.2x at load 10; ${(wm / dm).toFixed(2)}x of plain dd)`);
  console.log(`bridge/write_file 60 MB: carried, refused before writing     ${ms(tm)}  ratio ${(tm / df).toFixed(2)}x (the transport's share)`);

  const rt = await host.session.executeAsync(
    `const bridge = window.__KADRELLE_BRIDGE__;
     // The engine's clock ticks in whole milliseconds here: each list also gets the mean of the run.
     const time = async (f, n) => { const xs = []; const t0 = performance.now(); for (let i = 0; i < n; i++) { const t = performance.now(); await f(); xs.push(performance.now() - t); } const mean = (performance.now() - t0) / n; xs.sort((a, b) => a - b); xs.mean = mean; return xs; };
     for (let i = 0; i < 20; i++) await bridge.invoke('plugin:app|version', {});
     const admitted = await time(() => bridge.invoke('plugin:app|version', {}), 400);
     const refused = await time(() => bridge.invoke('plugin:window|close', {}).catch(() => {}), 400);
     const asset = await time(() => fetch('/index.html').then((r) => r.text()), 400);
     const q = (xs, p) => xs[Math.floor(xs.length * p)];
     return { admitted: [q(admitted, 0.5), q(admitted, 0.95), admitted.mean], refused: [q(refused, 0.5), q(refused, 0.95), refused.mean], asset: [q(asset, 0.5), q(asset, 0.95), asset.mean] };`,
  );
  console.log(`bridge/round trip: page file /index.html (anchor)  p50 ${ms(rt.asset[0])}  p95 ${ms(rt.asset[1])}  mean ${ms(rt.asset[2])}`);
  console.log(`bridge/round trip: plugin:app|version (admitted)   p50 ${ms(rt.admitted[0])}  p95 ${ms(rt.admitted[1])}  mean ${ms(rt.admitted[2])}  ratio ${(rt.admitted[2] / rt.asset[2]).toFixed(2)}x of the mean (target p50 < 2 ms)`);
  console.log(`bridge/round trip: plugin:window|close (refused)   p50 ${ms(rt.refused[0])}  p95 ${ms(rt.refused[1])}  mean ${ms(rt.refused[2])}  ratio ${(rt.refused[2] / rt.asset[2]).toFixed(2)}x of the mean (no worker)`);
} finally {
  await host.close();
  await server.close();
}
