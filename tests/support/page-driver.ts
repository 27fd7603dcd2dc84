// One page of the built app in either engine, with a helper script run after each load.
import type { Browser, Page } from 'playwright-core';
import { launchChromium } from './chromium';
import { WebDriverSession } from './webdriver';

export interface Driver {
  run<T>(expression: string): Promise<T>;
  load(): Promise<void>;
  close(): Promise<void>;
}

export type OpenDriver = (url: string) => Promise<Driver>;

function chromium(helpers: string): OpenDriver {
  return async (url) => {
    const browser: Browser = await launchChromium();
    const page: Page = await browser.newPage({ viewport: { width: 1440, height: 900 } });
    return {
      run: (e) => page.evaluate(e) as Promise<never>,
      async load() {
        await page.goto(url);
        await page.evaluate(helpers);
      },
      close: () => browser.close(),
    };
  };
}

function webkitgtk(helpers: string): OpenDriver {
  return async (url) => {
    const session = await WebDriverSession.miniBrowser();
    await session.command('POST', '/timeouts', { script: 120_000 });
    return {
      run: (e) => session.executeAsync(`return await (${e});`),
      async load() {
        await session.navigate(url);
        await session.execute(helpers);
      },
      close: () => session.close(),
    };
  };
}

/** Both engines, for `describe.each`. */
export function pageDrivers(helpers: string): [string, OpenDriver][] {
  return [
    ['chromium', chromium(helpers)],
    ['webkitgtk', webkitgtk(helpers)],
  ];
}
