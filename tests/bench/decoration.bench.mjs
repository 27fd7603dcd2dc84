// Decoration benchmark. History: one commit of a document holding two 8 MB photos with the
// history's copy against a plain JSON round trip (anchor), in both engines, and the memory of 60
// history steps against one document (node, the same V8 as Chromium). Redraw: the heavy page on
// the screen canvas in Chromium and WebKitGTK, against the drawing with no cache (anchor).
// Prints each figure with its ratio; never fails on timing.
// Run under a display: scripts/with-display.sh node tests/bench/decoration.bench.mjs
import { setFlagsFromString } from 'node:v8';
import { runInNewContext } from 'node:vm';
import { openEngineOn } from './engines.mjs';
import { startModuleServer } from './module-server.mjs';

setFlagsFromString('--expose-gc');
const gc = runInNewContext('gc');

const page = '/tests/bench/decoration-bench-page.ts';
const server = await startModuleServer();
const { engineNames } = await server.load('/tests/support/engines.ts');
const ms = (v) => `${v.toFixed(2)} ms`.padStart(10);
let status = 0;

async function historyMemory() {
  const { deepCopy } = await server.load('/ui/editing/deepCopy.ts');
  const { History } = await server.load('/ui/editing/history.ts');
  const { blankDocument } = await server.load('/ui/decoration/model/project.ts');
  const heap = () => {
    gc();
    gc();
    return process.memoryUsage().heapUsed;
  };
  // Flat strings, as a file read gives them (a repeated character would be a few shared pieces).
  // Node keeps large base64 results outside the heap; JSON.parse makes an ordinary heap string.
  const photo = (seed) =>
    JSON.parse(JSON.stringify('data:image/jpeg;base64,' + Buffer.from(Array.from({ length: 6 * 1024 * 1024 }, (_, i) => (i * seed) & 255)).toString('base64')));
  const start = heap();
  let doc = blankDocument();
  doc.items.push(
    { id: 'a', kind: 'image', role: 'photo', src: photo(7), x: 0, y: 0, w: 10, h: 10, rotation: 0, opacity: 1 },
    { id: 'b', kind: 'image', role: 'photo', src: photo(13), x: 0, y: 0, w: 10, h: 10, rotation: 0, opacity: 1 },
  );
  const history = new History(doc);
  const one = heap() - start;
  for (let i = 0; i < 60; i += 1) {
    const next = deepCopy(history.current);
    next.frameThickness = 1 + i / 100;
    history.commit(next);
  }
  const sixty = heap() - start;
  console.log(`history/node: one document with two 8 MB photos (anchor) ${(one / 1048576).toFixed(1)} MB`);
  console.log(`history/node: it and 60 history steps ${(sixty / 1048576).toFixed(1).padStart(17)} MB  ratio ${(sixty / one).toFixed(3)}x  (target <= 1.2x)`);
  doc = null;
}

try {
  await historyMemory();
  for (const name of engineNames) {
    const engine = await openEngineOn(server, name);
    try {
      const commit = await engine.call(page, 'timeCommit');
      console.log(`history/${name}: plain JSON copy of the document (anchor) ${ms(commit.plain)}`);
      console.log(`history/${name}: one commit with the history's copy  ${ms(commit.ours)}  ratio ${(commit.ours / commit.plain).toFixed(4)}x  (target <= 0.05x)`);
      await engine.call(page, 'prepare');
      for (const [label, options] of [['default canvas', {}], ['willReadFrequently canvas', { willReadFrequently: true }]]) {
        const anchor = await engine.call(page, 'timeRedraw', 'uncached', options);
        console.log(`redraw/${name}, ${label}: heavy page, no cache (anchor) p50 ${ms(anchor.p50)}  p95 ${ms(anchor.p95)}`);
        for (const [scenario, text, note] of [
          ['unchanged', 'with nothing changed', 'every copy reused'],
          ['move', 'after a move of one photo', 'its placed copy made again'],
          ['drag', 'at each move of a photo dragged', 'target p95 <= 16 ms'],
          ['erase', 'while a stroke adds 10 discs', 'new discs cut only'],
          ['layer', 'after each layer change', 'frame stack rebuilt each time'],
        ]) {
          const r = await engine.call(page, 'timeRedraw', scenario, options);
          console.log(
            `redraw/${name}, ${label}: ${text.padEnd(30)} p50 ${ms(r.p50)}  p95 ${ms(r.p95)}  ratio ${(r.p95 / anchor.p95).toFixed(2)}x  (${note})`,
          );
        }
      }
    } finally {
      await engine.close();
    }
  }
} catch (error) {
  console.error(`decoration benchmark could not run: ${error?.stack ?? error}`);
  status = 1;
} finally {
  await server.close();
}
process.exit(status);
