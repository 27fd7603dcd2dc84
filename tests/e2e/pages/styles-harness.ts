// Loaded by the style tests in both engines: lays the screens' markup out with the real style
// sheet inside iframes of a given width (media queries follow the frame's width) and reads back
// computed styles.
import css from '../../../ui/shell/styles.css?inline';
import { screensMarkup } from './styles-fixture';

export interface FrameRequest {
  width: number;
  theme: 'light' | 'dark';
  /** [selector, property]; a property starting with "@" reads that element property instead. */
  probes: [string, string][];
}

function openFrame(width: number, theme: string): Promise<HTMLIFrameElement> {
  const frame = document.createElement('iframe');
  frame.style.cssText = `width:${width}px;height:800px;border:0;display:block`;
  frame.srcdoc =
    `<!DOCTYPE html><html lang="fr" data-theme="${theme}"><head><meta charset="UTF-8">` +
    `<style>${css}</style></head><body>${screensMarkup()}</body></html>`;
  return new Promise((ok) => {
    frame.addEventListener('load', () => ok(frame), { once: true });
    document.body.append(frame);
  });
}

function read(doc: Document, selector: string, property: string): string {
  const el = doc.querySelector(selector);
  if (!el) return `no element ${selector}`;
  if (property.startsWith('@')) return String((el as unknown as Record<string, unknown>)[property.slice(1)]);
  return doc.defaultView!.getComputedStyle(el).getPropertyValue(property);
}

export async function measure(requests: FrameRequest[]): Promise<string[][]> {
  const results: string[][] = [];
  for (const { width, theme, probes } of requests) {
    const frame = await openFrame(width, theme);
    const doc = frame.contentDocument!;
    results.push(probes.map(([selector, property]) => read(doc, selector, property)));
    frame.remove();
  }
  return results;
}
