import { chromium, type Browser } from 'playwright-core';
import { onPath } from './programs';

export const CHROMIUM_PATH = process.env.CHROMIUM_PATH || onPath('chromium');

// Root, no network: these flags keep Chromium from reaching out at start. Playwright gives
// every launch a fresh, empty profile of its own.
const FLAGS = [
  '--headless',
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

export async function launchChromium(): Promise<Browser> {
  return chromium.launch({
    executablePath: CHROMIUM_PATH,
    headless: true,
    args: FLAGS,
  });
}
