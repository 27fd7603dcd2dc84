// Runs the same page-side function in Chromium and in WebKitGTK (MiniBrowser): each engine opens
// a page of the module server and calls an export of a module it imports there.
import type { Browser, Page } from 'playwright-core';
import { launchChromium } from './chromium';
import type { ModuleServer } from './vite-server';
import { WebDriverSession } from './webdriver';

export interface Engine {
  readonly name: 'chromium' | 'webkitgtk';
  /** `(await import(modulePath))[fn](...args)` in the page; results travel as JSON. */
  call<T>(modulePath: string, fn: string, ...args: unknown[]): Promise<T>;
  close(): Promise<void>;
}

export const engineNames = ['chromium', 'webkitgtk'] as const;

export async function openEngine(
  name: Engine['name'],
  server: ModuleServer,
  pagePath = '/tests/e2e/pages/blank.html',
): Promise<Engine> {
  if (name === 'chromium') {
    const browser: Browser = await launchChromium();
    const page: Page = await browser.newPage();
    await page.goto(`${server.url}${pagePath}`);
    return {
      name,
      // A script text, not a function: the test runner would rewrite an import() in a function.
      call: <T>(modulePath: string, fn: string, ...args: unknown[]) =>
        page.evaluate(
          `(async () => (await import(${JSON.stringify(modulePath)}))[${JSON.stringify(fn)}](...${JSON.stringify(args)}))()`,
        ) as Promise<T>,
      close: () => browser.close(),
    };
  }
  const session = await WebDriverSession.miniBrowser();
  // The driver's own limit is 30 s a call, which a print-size export passes on a loaded machine;
  // Chromium's calls have none.
  await session.command('POST', '/timeouts', { script: 600_000 });
  await session.navigate(`${server.url}${pagePath}`);
  return {
    name,
    call: <T>(modulePath: string, fn: string, ...args: unknown[]) =>
      session.executeAsync<T>('const [m, f, a] = args; return await (await import(m))[f](...a);', [
        modulePath,
        fn,
        args,
      ]),
    close: () => session.close(),
  };
}
