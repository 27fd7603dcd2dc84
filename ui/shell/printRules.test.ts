import { afterEach, describe, expect, it, vi } from 'vitest';
import { utcDateStamp } from './dateStamp';
import { mmToPrintPixels } from './printSize';

describe('mmToPrintPixels', () => {
  it.each([
    ['A4', 210, 297, 2480, 3508],
    ['10 × 15 cm', 100, 150, 1181, 1772],
    ['A5', 148, 210, 1748, 2480],
    ['one inch', 25.4, 25.4, 300, 300],
  ])('%s → %i × %i mm gives %i × %i', (_name, w, h, pw, ph) => {
    expect([mmToPrintPixels(w), mmToPrintPixels(h)]).toEqual([pw, ph]);
  });
});

describe('utcDateStamp', () => {
  const savedTz = process.env.TZ;
  afterEach(() => {
    process.env.TZ = savedTz;
    vi.useRealTimers();
  });

  it('keeps the UTC day just after local midnight east of UTC', () => {
    process.env.TZ = 'Indian/Antananarivo'; // UTC+3, no daylight saving
    vi.useFakeTimers({ now: new Date('2026-03-01T00:05:00+03:00') });
    expect(new Date().getDate()).toBe(1); // the local day is already 1 March
    expect(utcDateStamp()).toBe('2026-02-28');
  });

  it('pads month and day', () => {
    expect(utcDateStamp(new Date(Date.UTC(2027, 0, 5, 23, 59)))).toBe('2027-01-05');
  });
});
