// Every benchmark of `make bench` starts and prints its first figure: the C++ ones run to their
// end (a few seconds), each script until its first figure with its smallest counts, then it is
// stopped. What a benchmark measures is not checked here, and no timing decides anything.
import { spawn } from 'node:child_process';
import { mkdtempSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { BUILD_DIR, REPO_ROOT } from '../support/paths';

/** A line that gives a figure: a number with its unit. */
const FIGURE = /\d\s*(ns|us|µs|ms|s|kB|MB|GB)\b/;

/** The smallest counts each script takes, where it takes any. */
const fewest: Record<string, Record<string, string>> = {
  'bridge.bench.mjs': { BENCH_RUNS: '1' },
  'coldstart.bench.mjs': { COLDSTART_RUNS: '1' },
  'decoration-screen.bench.mjs': { KADRELLE_BENCH_ONLY: 'editing', DECORATION_BENCH_SCALE: '0.05' },
  'export.bench.mjs': { BENCH_RUNS: '1' },
  'long-session.bench.mjs': { SESSION_PHOTOS: '1', SESSION_EDITS: '4', SESSION_UNDO_REDO: '2', SESSION_EXPORTS: '1', SESSION_SETTLE_S: '0' },
};

interface Outcome {
  figure?: string;
  code: number | null;
  signal: NodeJS.Signals | null;
  output: string;
}

/**
 * Runs `command` in a process group of its own, with a temporary folder of its own (removed after),
 * until it ends or, with `stopAtFigure`, until it prints a figure.
 */
function run(command: string, args: string[], env: Record<string, string>, stopAtFigure: boolean): Promise<Outcome> {
  const tmp = mkdtempSync(join(tmpdir(), 'kadrelle-bench-start-'));
  const child = spawn(command, args, { cwd: REPO_ROOT, env: { ...process.env, ...env, TMPDIR: tmp }, detached: true });
  let output = '';
  let figure: string | undefined;
  const stop = () => {
    try {
      process.kill(-child.pid!, 'SIGTERM');
    } catch {
      // already gone
    }
    setTimeout(() => {
      try {
        process.kill(-child.pid!, 'SIGKILL');
      } catch {
        // gone
      }
    }, 10_000).unref();
  };
  let pending = '';
  child.stdout.on('data', (chunk: Buffer) => {
    output += chunk;
    pending += chunk;
    const lines = pending.split('\n');
    pending = lines.pop() ?? '';
    for (const line of lines) {
      if (figure === undefined && FIGURE.test(line)) {
        figure = line.trim();
        if (stopAtFigure) stop();
      }
    }
  });
  child.stderr.on('data', (chunk: Buffer) => (output += chunk));
  return new Promise((resolve) => {
    child.on('close', (code, signal) => {
      // What the group may have left behind goes with its folder.
      stop();
      rmSync(tmp, { recursive: true, force: true, maxRetries: 20, retryDelay: 100 });
      resolve({ figure, code, signal, output });
    });
  });
}

const tail = (text: string) => text.split('\n').slice(-30).join('\n');
const executables = readdirSync(BUILD_DIR).filter((f) => f.startsWith('bench_')).sort();
const scripts = readdirSync(join(REPO_ROOT, 'tests/bench')).filter((f) => f.endsWith('.bench.mjs')).sort();

describe('make bench', () => {
  it.each(executables)('%s runs to its end and prints its figures', async (name) => {
    const r = await run(join(BUILD_DIR, name), [], {}, false);
    expect({ figure: r.figure !== undefined, code: r.code, errors: r.output.match(/ERROR OCCURRED.*/g) ?? [] }, tail(r.output)).toEqual({
      figure: true,
      code: 0,
      errors: [],
    });
  }, 300_000);

  it.each(scripts)('%s starts and prints its first figure', async (name) => {
    const r = await run('node', [join('tests/bench', name)], fewest[name] ?? {}, true);
    // Ended before its first figure: it failed, whatever its exit status.
    expect(r.figure, tail(r.output)).toBeDefined();
  }, 600_000);
});
