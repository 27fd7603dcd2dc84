import { deflateSync } from 'node:zlib';
import { describe, expect, it } from 'vitest';
import { isTruncatedImage } from './truncatedImage';

const url = (type: string, bytes: Buffer) => `data:${type};base64,${bytes.toString('base64')}`;

function chunk(type: string, data: Buffer): Buffer {
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  return Buffer.concat([length, Buffer.from(type, 'latin1'), data, Buffer.alloc(4)]);
}
const header = Buffer.from([0, 0, 0, 4, 0, 0, 0, 3, 8, 2, 0, 0, 0]);
const png = Buffer.concat([
  Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]),
  chunk('IHDR', header),
  chunk('IDAT', deflateSync(Buffer.alloc(3 * 13, 7))),
  chunk('IEND', Buffer.alloc(0)),
]);

const segment = (marker: number, body: Buffer) => Buffer.concat([Buffer.from([0xff, marker, (body.length + 2) >> 8, (body.length + 2) & 255]), body]);
// A thumbnail in APP1 carries its own end-of-image marker, before the scan.
const thumbnail = segment(0xe1, Buffer.from([0x45, 0x78, 0xff, 0xd8, 1, 2, 0xff, 0xd9]));
const scanData = Buffer.from([0x12, 0xff, 0x00, 0x34, 0xff, 0xd0, 0x56]);
const jpeg = Buffer.concat([Buffer.from([0xff, 0xd8]), thumbnail, segment(0xdb, Buffer.alloc(65, 1)), segment(0xda, Buffer.alloc(10, 2)), scanData, Buffer.from([0xff, 0xd9])]);

describe('isTruncatedImage', () => {
  it.each([
    ['a whole PNG', url('image/png', png), false],
    ['a PNG cut inside its data', url('image/png', png.subarray(0, 50)), true],
    ['a PNG cut before IEND', url('image/png', png.subarray(0, png.length - 12)), true],
    ['a PNG with bytes after IEND', url('image/png', Buffer.concat([png, Buffer.from('xyz')])), false],
    ['a whole JPEG', url('image/jpeg', jpeg), false],
    ['a JPEG cut in its scan, after the thumbnail’s end marker', url('image/jpeg', jpeg.subarray(0, jpeg.length - 3)), true],
    ['a JPEG cut in a header segment', url('image/jpeg', jpeg.subarray(0, 30)), true],
    ['a JPEG with data appended after its end', url('image/jpeg', Buffer.concat([jpeg, Buffer.from('ftypmp42')])), false],
    ['another format', url('image/gif', Buffer.from('GIF89a')), false],
    ['a text that is not base64', 'data:image/png;base64,@@@', false],
  ])('%s', (_, source, truncated) => {
    expect(isTruncatedImage(source)).toBe(truncated);
  });
});
