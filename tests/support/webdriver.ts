// A small W3C WebDriver client for WebKitWebDriver, which drives WebKitGTK: MiniBrowser for plain
// pages, or our own program's test build. Needs a display (scripts/with-display.sh).
import { spawn, type ChildProcess } from 'node:child_process';
import { createServer } from 'node:net';
import { join } from 'node:path';
import { onPath, pkgConfigVariable } from './programs';

// KADRELLE_WEBKIT_DRIVER and KADRELLE_MINIBROWSER override; else the driver on PATH, and
// MiniBrowser in the folder of the WebKitGTK libraries that pkg-config names.
export const WEBKIT_DRIVER = process.env.KADRELLE_WEBKIT_DRIVER || onPath('WebKitWebDriver');
const webkitLibraries = pkgConfigVariable('webkit2gtk-4.1', 'libdir');
export const MINIBROWSER =
  process.env.KADRELLE_MINIBROWSER || (webkitLibraries ? join(webkitLibraries, 'webkit2gtk-4.1', 'MiniBrowser') : 'MiniBrowser');

async function freePort(): Promise<number> {
  return new Promise((ok, fail) => {
    const s = createServer();
    s.once('error', fail);
    s.listen(0, '127.0.0.1', () => {
      const a = s.address();
      const port = typeof a === 'object' && a ? a.port : 0;
      s.close(() => ok(port));
    });
  });
}

/**
 * The driver's answer when the page's web process ended during a call (a crash, or a kill): the
 * reply it waited for arrives empty ("Could not parse script result"), and every later call is
 * refused ("session deleted because of page crash or hang").
 */
export class PageLostError extends Error {
  override name = 'PageLostError';
}

const lostPage = (message: string | undefined) =>
  message !== undefined && /Could not parse script result|page crash or hang/.test(message);

export interface SessionOptions {
  binary: string;
  args?: string[];
  browserName?: string;
  env?: NodeJS.ProcessEnv;
}

export class WebDriverSession {
  private constructor(
    private readonly base: string,
    private readonly driver: ChildProcess,
    readonly id: string,
  ) {}

  static async start(options: SessionOptions): Promise<WebDriverSession> {
    const port = await freePort();
    const driver = spawn(WEBKIT_DRIVER, [`--port=${port}`], {
      stdio: ['ignore', 'ignore', 'pipe'],
      env: { GSETTINGS_BACKEND: 'memory', ...process.env, ...options.env },
    });
    const base = `http://127.0.0.1:${port}`;
    const deadline = Date.now() + 20_000;
    for (;;) {
      try {
        const r = await fetch(`${base}/status`);
        if (r.ok) break;
      } catch {
        // not listening yet
      }
      if (Date.now() > deadline || driver.exitCode !== null) {
        driver.kill();
        throw new Error('WebKitWebDriver did not start');
      }
      await new Promise((ok) => setTimeout(ok, 100));
    }
    const alwaysMatch: Record<string, unknown> = {
      'webkitgtk:browserOptions': { binary: options.binary, args: options.args ?? [] },
    };
    if (options.browserName) alwaysMatch.browserName = options.browserName;
    const r = await fetch(`${base}/session`, {
      method: 'POST',
      body: JSON.stringify({ capabilities: { alwaysMatch } }),
    });
    const body = (await r.json()) as { value: { sessionId?: string; message?: string } };
    if (!r.ok || !body.value.sessionId) {
      driver.kill();
      throw new Error(`no WebDriver session: ${body.value.message ?? r.status}`);
    }
    return new WebDriverSession(base, driver, body.value.sessionId);
  }

  /** MiniBrowser, for plain pages served on 127.0.0.1. */
  static miniBrowser(): Promise<WebDriverSession> {
    return WebDriverSession.start({ binary: MINIBROWSER, args: ['--automation'] });
  }

  /** The driver's process id; the program it drives is its child. */
  get driverPid(): number | undefined {
    return this.driver.pid;
  }

  async command<T = unknown>(method: string, path: string, payload?: unknown): Promise<T> {
    const r = await fetch(`${this.base}/session/${this.id}${path}`, {
      method,
      body: payload === undefined ? undefined : JSON.stringify(payload),
    });
    const body = (await r.json()) as { value: T & { error?: string; message?: string } };
    if (!r.ok) {
      const message = `${method} ${path}: ${body.value?.error}: ${body.value?.message}`;
      throw lostPage(body.value?.message) ? new PageLostError(message) : new Error(message);
    }
    return body.value;
  }

  /** A real mouse press at the first point, moves through the others (each taking `stepMs`), and a release. */
  pointerDrag(points: readonly (readonly number[])[], stepMs = 0) {
    const [first, ...rest] = points;
    const move = (p: readonly number[], duration: number) => ({ type: 'pointerMove', duration, origin: 'viewport', x: p[0], y: p[1] });
    return this.command('POST', '/actions', {
      actions: [
        {
          type: 'pointer',
          id: 'mouse',
          parameters: { pointerType: 'mouse' },
          actions: [move(first, 0), { type: 'pointerDown', button: 0 }, ...rest.map((p) => move(p, stepMs)), { type: 'pointerUp', button: 0 }],
        },
      ],
    });
  }

  navigate(url: string) {
    return this.command('POST', '/url', { url });
  }

  /** Runs a function body in the page; `arguments[i]` are the args. */
  execute<T>(script: string, args: unknown[] = []): Promise<T> {
    return this.command<T>('POST', '/execute/sync', { script, args });
  }

  /**
   * Runs an async function body in the page and waits for its promise:
   * executeAsync('return await f(arguments[0])', [x]).
   */
  executeAsync<T>(body: string, args: unknown[] = []): Promise<T> {
    const script = `const done = arguments[arguments.length - 1];
      (async (...args) => { ${body} })(...Array.prototype.slice.call(arguments, 0, -1))
        .then((v) => done({ ok: true, v }), (e) => done({ ok: false, e: String(e && e.stack || e) }));`;
    return this.command<{ ok: boolean; v: T; e: string }>('POST', '/execute/async', { script, args }).then((r) => {
      if (!r.ok) throw new Error(r.e);
      return r.v;
    });
  }

  /** Polls a page expression until it is truthy (no fixed sleeps). */
  async waitFor<T>(expression: string, timeoutMs = 20_000): Promise<T> {
    const deadline = Date.now() + timeoutMs;
    for (;;) {
      const v = await this.execute<T>(`return (${expression});`).catch(() => undefined);
      if (v) return v;
      if (Date.now() > deadline) throw new Error(`timed out waiting for ${expression}`);
      await new Promise((ok) => setTimeout(ok, 50));
    }
  }

  async close(): Promise<void> {
    await fetch(`${this.base}/session/${this.id}`, { method: 'DELETE' }).catch(() => undefined);
    this.driver.kill();
  }
}
