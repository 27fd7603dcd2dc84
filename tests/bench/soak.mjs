// Soak: long sessions of the real program side by side, half with the engine's own drawing
// defaults (its GL paths; WEBKIT_SKIA_ENABLE_CPU_RENDERING=0 WEBKIT_DISABLE_COMPOSITING_MODE=0,
// which the program leaves alone) and half with the program's choice for this machine. Each
// session adds photos of 12 megapixels, makes hundreds of drags and eraser strokes, undoes and
// redoes, exports in every format and visits the other workspaces. Counts the web processes that
// ended (the kernel log, attributed to a session by thread id, and the program's own line on its
// error stream) and the sessions that could not finish. Exits non-zero when a web process ended
// under the program's choice. `make soak`; SOAK_ROUNDS, SOAK_SESSIONS (per setting and round),
// SOAK_EDITS and SOAK_EXPORTS set its size.
import { execFileSync } from 'node:child_process';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { loadavg } from 'node:os';
import { startModuleServer } from './module-server.mjs';

const ROUNDS = Number(process.env.SOAK_ROUNDS ?? 2);
const SESSIONS = Number(process.env.SOAK_SESSIONS ?? 4);
const plan = {
  photos: 2,
  edits: Number(process.env.SOAK_EDITS ?? 400),
  eraseEvery: 4,
  undoRedo: 120,
  exports: Number(process.env.SOAK_EXPORTS ?? 8),
  formats: ['png', 'jpeg', 'pdf', 'webp'],
  visitWorkspaces: true,
};
const SETTINGS = [
  ['engine defaults (GL)', { WEBKIT_SKIA_ENABLE_CPU_RENDERING: '0', WEBKIT_DISABLE_COMPOSITING_MODE: '0' }],
  ['program’s choice', {}],
];

const server = await startModuleServer({ listen: false });
const { startBridgeHost } = await server.load('/tests/support/bridge-host.ts');
const { runLongSession } = await server.load('/tests/support/long-session.ts');

const load = () => loadavg().map((v) => v.toFixed(1)).join(' ');

function kernelLog() {
  try {
    return execFileSync('dmesg', [], { encoding: 'utf8', maxBuffer: 64 * 2 ** 20 }).split('\n');
  } catch {
    return null;
  }
}

/** Every process below `pid`. */
function descendants(pid) {
  const children = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const [, rest] = /^\d+ \(.*\) (.*)$/s.exec(readFileSync(`/proc/${entry}/stat`, 'utf8'));
      const parent = Number(rest.split(' ')[1]);
      children.set(parent, [...(children.get(parent) ?? []), Number(entry)]);
    } catch {
      // gone meanwhile
    }
  }
  const out = [];
  const walk = (p) => (children.get(p) ?? []).forEach((c) => (out.push(c), walk(c)));
  walk(pid);
  return out;
}

/** Thread ids of the session's web processes, gathered while it runs. */
function watchThreads(hostPid, into) {
  const look = () => {
    for (const pid of descendants(hostPid)) {
      try {
        if (!readFileSync(`/proc/${pid}/comm`, 'utf8').startsWith('WebKitWebProces')) continue;
        into.webProcesses.add(pid);
        // With its name: a thread id is given again to another thread once this one ends.
        for (const tid of readdirSync(`/proc/${pid}/task`)) into.tids.set(Number(tid), readFileSync(`/proc/${pid}/task/${tid}/comm`, 'utf8').trim());
      } catch {
        // gone meanwhile
      }
    }
  };
  look();
  return setInterval(look, 1000);
}

async function session(label, env, index) {
  const record = { label, index, tids: new Map(), webProcesses: new Set(), ended: 0, error: null, exports: 0, failedExports: 0, alerts: 0, hostAlive: false, minutes: 0 };
  const t0 = Date.now();
  let host;
  let timer;
  try {
    host = await startBridgeHost(undefined, env);
    timer = watchThreads(host.pid(), record);
    const f = await runLongSession(host, plan);
    record.exports = plan.exports - f.failedExports.length;
    record.failedExports = f.failedExports.length;
    record.alerts = f.alerts.length;
  } catch (error) {
    record.error = String(error?.message ?? error).split('\n')[0].slice(0, 160);
  } finally {
    clearInterval(timer);
    if (host) {
      record.hostAlive = existsSync(`/proc/${host.pid()}`);
      record.ended = (host.stderr().match(/^web process ended/gm) ?? []).length;
      await host.close().catch(() => undefined);
    }
    record.minutes = (Date.now() - t0) / 60000;
  }
  return record;
}

const before = kernelLog();
console.log(`soak: ${ROUNDS} rounds of ${SESSIONS} + ${SESSIONS} sessions side by side; each ${plan.photos} photos, ${plan.edits} edits (every ${plan.eraseEvery}th an eraser stroke), ${plan.undoRedo} undo/redo, ${plan.exports} exports (${plan.formats.join(', ')}), workspaces visited before each export`);
console.log(`soak: load average at start ${load()}`);
const records = [];
for (let round = 0; round < ROUNDS; round++) {
  const runs = [];
  for (let i = 0; i < SESSIONS; i++) {
    for (const [label, env] of SETTINGS) {
      runs.push(session(label, env, round * SESSIONS + i));
      // Started a little apart: start-up is the heaviest moment.
      await new Promise((ok) => setTimeout(ok, 3000));
    }
  }
  records.push(...(await Promise.all(runs)));
  console.log(`soak: round ${round + 1} done, load average ${load()}`);
}

const after = kernelLog();
const crashLines = after ? after.slice(before ? before.length : 0).filter((l) => /segfault|trap/.test(l)) : [];
const crashes = crashLines.map((line) => {
  const tid = Number(/\[(\d+)\]/.exec(line)?.[1]);
  const library = /\bin ([^\s[]+)/.exec(line)?.[1] ?? '?';
  const thread = /(?:traps: )?([^\s[]+)\[\d+\]/.exec(line)?.[1] ?? '?';
  const owner = records.find((r) => r.tids.get(tid) === thread);
  return { owner, library, thread, line };
});

let status = 0;
for (const [label] of SETTINGS) {
  const mine = records.filter((r) => r.label === label);
  const kernel = crashes.filter((c) => c.owner?.label === label);
  const ended = mine.reduce((n, r) => n + r.ended, 0);
  const failed = mine.filter((r) => r.error);
  const exports = mine.reduce((n, r) => n + r.exports, 0);
  const minutes = mine.reduce((n, r) => n + r.minutes, 0);
  console.log(
    `soak/${label}: ${mine.length} sessions, ${minutes.toFixed(0)} session-minutes; web processes ended: ${ended} (program's count), ${kernel.length} in the kernel log; ` +
      `sessions not finished: ${failed.length}; exports written ${exports}/${mine.length * plan.exports}; alerts ${mine.reduce((n, r) => n + r.alerts, 0)}; host alive at the end: ${mine.filter((r) => r.hostAlive).length}/${mine.length}`,
  );
  for (const c of kernel) console.log(`  crash: thread ${c.thread} in ${c.library} (session ${c.owner.index})`);
  for (const r of failed) console.log(`  session ${r.index} not finished: ${r.error}`);
  if (label === SETTINGS[1][0] && (ended > 0 || kernel.length > 0)) status = 1;
}
const stray = crashes.filter((c) => !c.owner);
if (stray.length) console.log(`soak: ${stray.length} crashes in the kernel log of other processes: ${stray.map((c) => `${c.thread} in ${c.library}`).join('; ')}`);
if (!after) console.log('soak: the kernel log could not be read (dmesg needs root here): only the program’s own count is given');
console.log(`soak: load average at the end ${load()}`);
await server.close();
process.exit(status);
