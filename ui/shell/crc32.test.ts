import { describe, expect, it } from 'vitest';
import { crc32 } from './crc32';

const ascii = (s: string) => new TextEncoder().encode(s);

describe('crc32', () => {
  it.each([
    ['empty', new Uint8Array(0), 0x00000000],
    ['check string "123456789"', ascii('123456789'), 0xcbf43926],
    ['a pangram', ascii('The quick brown fox jumps over the lazy dog'), 0x414fa339],
    ['PNG "IEND" chunk type', ascii('IEND'), 0xae426082],
    ['pHYs type and data at 300 DPI', Uint8Array.of(0x70, 0x48, 0x59, 0x73, 0, 0, 0x2e, 0x23, 0, 0, 0x2e, 0x23, 1), 0x78a53f76],
    ['all ones stays unsigned', new Uint8Array(4).fill(0xff), 0xffffffff],
  ])('%s', (_name, bytes, expected) => {
    expect(crc32(bytes)).toBe(expected);
  });
});
