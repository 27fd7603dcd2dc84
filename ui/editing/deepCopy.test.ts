import { describe, expect, it } from 'vitest';
import { deepCopy } from './deepCopy';

const viaJson = (v: unknown) => {
  const text = JSON.stringify(v);
  return text === undefined ? undefined : JSON.parse(text);
};

/** Same value, same key order at every level, same prototypes (plain records and lists). */
function sameAsJson(copy: unknown, reference: unknown): void {
  expect(JSON.stringify(copy)).toBe(JSON.stringify(reference));
  expect(copy).toStrictEqual(reference);
  const walk = (a: unknown, b: unknown) => {
    if (a && typeof a === 'object') {
      expect(Object.getPrototypeOf(a)).toBe(Object.getPrototypeOf(b));
      expect(Reflect.ownKeys(a)).toEqual(Reflect.ownKeys(b as object));
      for (const k of Object.keys(a)) walk((a as never)[k], (b as never)[k]);
    } else {
      expect(Object.is(a, b)).toBe(true);
    }
  };
  walk(copy, reference);
}

class Point {
  constructor(public x: number, public y: number) {}
  get sum() {
    return this.x + this.y;
  }
}

const tricky: [string, unknown][] = [
  ['absent values, functions and symbols leave records', { a: undefined, b: () => 1, c: Symbol('s'), d: 1 }],
  ['... and become null in lists', [undefined, () => 1, Symbol('s'), 2]],
  ['holes in lists', [1, , 3]], // eslint-disable-line no-sparse-arrays
  ['non-finite numbers and -0', { n: NaN, p: Infinity, m: -Infinity, z: -0, l: [NaN, -0] }],
  ['key order, integer-like keys first as objects keep them', { b: 1, 2: 'x', a: { z: 1, y: 2 }, 1: 'y' }],
  ['toJSON and dates', { when: new Date(Date.UTC(2026, 11, 14)), custom: { toJSON: (k: string) => `key ${k}` } }],
  ['boxed primitives', { n: new Number(3), s: new String('t'), b: new Boolean(false) }],
  ['class instances become plain records with own fields', { p: new Point(1, 2) }],
  ['maps, sets and typed arrays', { m: new Map([[1, 2]]), s: new Set([1]), t: new Uint8Array([5, 6]) }],
  ['"__proto__" as an own key', JSON.parse('{"__proto__": {"polluted": true}, "x": 1}')],
  ['nested empties and null', { a: [], b: {}, c: null, d: [[], [{}]] }],
  ['strings with line breaks and non-ASCII', { t: 'Mon image\n« été » ×', u: '\u2028' }],
  ['a top-level string', 'texte'],
  ['a top-level absent value', undefined],
];

describe('deepCopy', () => {
  it.each(tricky)('gives what a JSON round trip gives: %s', (_name, value) => {
    sameAsJson(deepCopy(value), viaJson(value));
  });

  it('makes new records and lists but shares the strings', () => {
    const photo = 'data:image/jpeg;base64,' + 'A'.repeat(1000);
    const doc = { items: [{ src: photo, erasures: [{ x: 0.1, y: 0.2, r: 0.06 }] }] };
    const copy = deepCopy(doc);
    expect(copy).not.toBe(doc);
    expect(copy.items).not.toBe(doc.items);
    expect(copy.items[0].erasures[0]).not.toBe(doc.items[0].erasures[0]);
    copy.items[0].erasures[0].x = 0.9;
    expect(doc.items[0].erasures[0].x).toBe(0.1);
    expect(copy.items[0].src).toBe(photo);
  });

  it.each([
    ['a cycle', () => {
      const a: Record<string, unknown> = {};
      a.self = a;
      return a;
    }],
    ['a BigInt', () => ({ n: 1n })],
  ])('throws a TypeError as the JSON writer does for %s', (_name, make) => {
    const value = make();
    expect(() => JSON.stringify(value)).toThrow(TypeError);
    expect(() => deepCopy(value)).toThrow(TypeError);
  });

  it('copies a record met twice (no cycle) twice, as JSON does', () => {
    const shared = { k: 1 };
    const copy = deepCopy({ a: shared, b: shared });
    expect(copy.a).toEqual({ k: 1 });
    expect(copy.a).not.toBe(copy.b);
  });
});
