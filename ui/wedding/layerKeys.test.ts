import { describe, expect, it } from 'vitest';
import { LayerKeys } from './layerKeys';

const dataUrl = (n: number) => `data:image/png;base64,${'A'.repeat(300)}${n}`;
const ornaments = (count: number) => Array.from({ length: count }, (_, i) => ({ kind: 'image', src: dataUrl(i) }));

/** Keys of the values in turn; fails when one key stood for two different contents. */
function keysOf(values: unknown[]): string[] {
  const keys = new LayerKeys();
  const seen = new Map<string, string>();
  return values.map((value) => {
    const key = keys.key(value);
    const content = JSON.stringify(value);
    expect(seen.get(key) ?? content, `key ${key.slice(0, 60)}`).toBe(content);
    seen.set(key, content);
    return key;
  });
}

describe('preview layer keys', () => {
  it.each<[string, unknown[]]>([
    // A page with photo A, then ornaments imported until the table of long texts was cleared and
    // numbered again from 0: the next photo took A's number, and the page's key stayed the same.
    [
      'a new photo after the table of long texts was cleared',
      [
        { background: dataUrl(-1) },
        { background: dataUrl(-2) },
        ...Array.from({ length: 255 }, (_, i) => ({ ornament: dataUrl(i) })),
        { background: dataUrl(-3) },
        { background: dataUrl(-4) },
      ],
    ],
    ['a line that reads like a numbered text', [{ items: [{ text: '#0' }], photo: dataUrl(1) }, { items: [{ text: '#0' }], photo: '#0' }]],
    ['a short text against a long one', [[dataUrl(1)], ['#0'], ['=#0'], [dataUrl(1)]]],
  ])('never give one key to two contents: %s', (_name, values) => {
    keysOf(values);
  });

  it('give the same content the same key while its texts are kept', () => {
    const doc = { background: dataUrl(1), items: ornaments(3) };
    const [a, b, c] = keysOf([doc, structuredClone(doc), { ...doc, items: ornaments(4) }]);
    expect(a).toBe(b);
    expect(c).not.toBe(a);
  });
});
